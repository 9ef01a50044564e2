#pragma once
// The person pop-up menu (pmuPerson), shared by both windows: which person
// it acts on and which of its items show, by the control it was opened on.
// Pure; user-interface thread like the model.

#include <string>

#include "browse/order/WindowTarget.h"

namespace kx {

class JInd;
class Model;
struct PanelContent;

enum class PopupField { Name, Father, Mother, Spouses, Children };

struct PersonPopupMenu {
  // The person the items act on; nullptr or the placeholder: no menu.
  JInd* Person = nullptr;
  bool Show = false;
  bool MakeCurrentVisible = true;
  bool ShowAsAlternateVisible = true;
  bool ToggleBookmarkVisible = true;
  // "Bookmark This Person" or "Reset Bookmark".
  std::string BookmarkCaption;
};

// panel and window ('M' or 'A') are those of the window owning the
// control. itemIndex: for Spouses the top (visible) line, for Children the
// line under the click point or -1.
PersonPopupMenu PreparePersonPopup(const PanelContent& panel, WindowTarget window, PopupField field,
                                   int itemIndex, const Model& model);

} // namespace kx
