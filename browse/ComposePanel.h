#pragma once
// Composes the person panel: what each control of a window shows for one
// person (see PanelContent). Reads the model and the settings (hovers,
// "UpperDsp" for surnames); changes nothing.
// User-interface thread, like the model.

#include <span>
#include <string>

#include "browse/PanelContent.h"
#include "browse/order/WindowTarget.h"
#include "model/JColorCode.h"

namespace kx {

class JInd;
class JSourCite;
class Model;
class Settings;

struct PanelOptions {
  // The alternate window has no user comment.
  WindowTarget Target = WindowTarget::Main;
  // The colour-code definitions, index 0 = none; empty: no colours.
  std::span<const JColorCode> ColorCodes;
};

// The panel for person: name, birth and death for everybody; for anyone
// but the placeholder also parents, spouses with their marriages, children,
// notes, sources, other events, attachments and to-do items. Each spouse is
// paired with the family that links the two.
PanelContent ComposePanel(JInd& person, const Model& model, const Settings& settings,
                          const PanelOptions& options = {});

// The text of memSources for a citation: the source's title (empty when the
// source is unknown), the citation and source IDs, context, page, quality,
// text and the citation's notes.
std::string CitationDetailsText(const JSourCite& citation, const Model& model);

// The number of the n-th child line: "  1" to "  9", then the last two
// digits ("10", "99", "00" for 100).
std::string ChildNumberText(int n);

} // namespace kx
