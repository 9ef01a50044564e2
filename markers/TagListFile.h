#pragma once
// Tag lists (".TGL", any name the user chooses): the GEDCOM path
// upper-cased on the first line, then the ID of every tagged person in the
// order of Individuals, the placeholder "0" included; lines end with CR LF.
// Also the two Tag menu commands around them, "L&oad Tag List..." and
// "Save Tag &List...", and the save offered when a file with unsaved tags
// is closed.
//
// Holds references to the MarkerCommands (the model, TagListChanged,
// RefreshAllViews), the settings, the front end and the log, which must
// outlive it. User-interface thread only.

#include <optional>
#include <string>
#include <vector>

namespace kx {

class DebugLog;
class FrontEnd;
class MarkerCommands;
class Settings;

class TagListFile {
public:
  TagListFile(MarkerCommands& markers, const Settings& settings, FrontEnd& frontEnd, DebugLog& log)
      : markers_(markers), settings_(settings), frontEnd_(frontEnd), log_(log) {}
  TagListFile(const TagListFile&) = delete;
  TagListFile& operator=(const TagListFile&) = delete;

  // The IDs of a tag list, once it is read and accepted: nothing when the
  // file is missing or unreadable (reported), or when the user declined a
  // list saved from another GEDCOM file ("Tag list not loaded.").
  std::optional<std::vector<std::string>> ReadTagList(const std::string& gedcomPath,
                                                      const std::string& file);
  // Tags the people named (IDs not found are skipped); TagListChanged stays.
  void ApplyTagList(const std::vector<std::string>& ids);
  // Writes the tag list; reported failures give false and leave any older
  // file whole. Success clears TagListChanged.
  bool SaveTagList(const std::string& gedcomPath, const std::string& file);

  // "L&oad Tag List...": asks for the file, then LoadTagListFrom.
  bool LoadTagListCommand(const std::string& gedcomPath);
  // Reads the list; only once it is accepted are the tags cleared
  // ("ResetTags") and, when nobody is left tagged, TagListChanged; then the
  // list's people are tagged, "Tag list loaded." and RefreshAllViews. A
  // missing or declined list changes nothing.
  bool LoadTagListFrom(const std::string& gedcomPath, const std::string& file);
  // "Save Tag &List...": the save dialog in the GEDCOM file's folder, the
  // overwrite question, SaveTagList. False when cancelled or failed.
  bool SaveTagListCommand(const std::string& gedcomPath);
  // At close: with "PromptSaveTags", somebody tagged and TagListChanged,
  // "There are unsaved Tags currently set.  Save a Tag list?". False ends
  // the close: Cancel, or Yes and the save was cancelled or failed.
  bool AskSaveTagsAtClose(const std::string& gedcomPath);

private:
  MarkerCommands& markers_;
  const Settings& settings_;
  FrontEnd& frontEnd_;
  DebugLog& log_;
};

} // namespace kx
