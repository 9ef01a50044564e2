#pragma once
// The two TreePad exports, each an outline file beside the GEDCOM file:
//
// ExportTreePad ("Export to &TreePad..."): a root node, then every family
// tree (the roots deepest first, each tree as the descendant tree list
// gives it), one node per person nested like the tree, a "click here" link
// node where a person already has a node elsewhere, then the index: a node
// per initial letter listing everyone written or named, each entry a link
// to the person's node with "see also" links to the places that mention
// them. Afterwards InPartial marks exactly the people who got a node.
// It reads each root's TreeDepth: the statistics must be ready.
//
// ExportNotesTreePad ("Export Notes to TreePad"): for every person of the
// navigation list that the tag choice keeps, a node of the person's notes
// and under it a node of the person's sources.
//
// Names, IDs and texts inside RTF content go through RtfText in the file's
// character set; text nodes and titles carry the file's bytes. The file
// goes through SafeFile and never replaces the open GEDCOM file.
// Reads the model (InPartial and OutlineNode excepted); user-interface thread.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "export/ResultsExport.h"
#include "gedcom/FileCharacterSet.h"
#include "services/base/DebugLog.h"
#include "services/base/FrontEnd.h"
#include "services/base/Settings.h"

namespace kx {

class Model;

// The program's version text, as the About box shows it.
inline constexpr std::string_view kVersionText = "v0.9c alpha (Nx), with G3 technology";

// The choice of the export options dialog, by its items' captions.
enum class TagChoice { All = 0, TaggedOnly = 1, ExcludeTagged = 2 };

struct TreePadContext {
  Model& model;
  const Settings& settings;
  FrontEnd& frontEnd;
  std::filesystem::path gedcomPath;
  DebugLog& log = DebugLog::Instance();
  // Where the file goes; empty: the GEDCOM file's folder.
  std::filesystem::path folder{};
  // The date of the root node's line; empty: today in the short format.
  std::string date{};
  // The file's character set; nullopt: told from the file.
  std::optional<FileCharacterSet> characterSet{};
  // Opens the finished file with its program; silent.
  std::function<void(const std::string&)> open{};
};

// The file each export writes: folder + SafeFileName(name without its
// extension + ".HJT", or + "_Notes.HJT").
std::filesystem::path TreePadFile(const TreePadContext& context, bool notes);

// Both ask before replacing a file, show their status messages ("TreePad
// Export File Generated.", "TreePad Export Cancelled." and the notes'
// counterparts) and open the file when written.
ExportOutcome ExportTreePad(const TreePadContext& context,
                            std::filesystem::path* written = nullptr);
ExportOutcome ExportNotesTreePad(const TreePadContext& context, TagChoice choice,
                                 std::filesystem::path* written = nullptr);

// Today's date in the user's short date format.
std::string ShortDateToday();

} // namespace kx
