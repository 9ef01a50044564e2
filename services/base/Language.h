#pragma once
// The captions of the main window in the chosen language: the built-in
// English table, the lines of a ".KXL" language file (key=value, the first
// line "Language=" + the language's name) and the merged, sorted list that
// is applied. The choice is kept in the setting "Language": the word
// "English" or the full path of the language file.
//
// The core knows no controls: the window registers a CaptionApplier that
// sets each caption of Captions() from Text(key); ApplyLanguage calls it.
//
// Holds references to the front end, the settings and the log, which must
// outlive it. User-interface thread only; not locked.

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "services/base/DebugLog.h"
#include "services/base/FrontEnd.h"
#include "services/base/Settings.h"

namespace kx {

// One caption the window sets from the merged list: the key, the control's
// object name and, for a combo box entry, the item index (-1: the control's
// own caption; for a labelled edit box, its label).
struct LanguageCaption {
  std::string_view key;
  std::string_view control;
  int item = -1;
};

class Language {
public:
  using CaptionApplier = std::function<void(const Language&)>;
  using Entry = std::pair<std::string, std::string>;

  // The open dialog's filters for "&Other...", "Language Files" first so that
  // a chooser without a filter index starts on it.
  static constexpr std::string_view kFileFilter =
      "Language Files|*.KXL|GEDCOM files|*.GED|Tag List|*.TGL|Executable Files|*.exe|"
      "All Files|*.*";
  static constexpr std::string_view kEnglish = "English";

  Language(FrontEnd& frontEnd, Settings& settings, DebugLog& log = DebugLog::Instance());

  // The built-in English lines (117, "Children" twice) and the captions they
  // set; static data.
  static std::span<const std::string_view> DefaultTable();
  static std::span<const LanguageCaption> Captions();

  void SetCaptionApplier(CaptionApplier applier) { applier_ = std::move(applier); }

  // Merges the loaded lines (then forgets them) with the defaults, sorts,
  // runs the caption applier and shows "MsgNewLang" on the status bar.
  void ApplyLanguage();
  // Checks, loads and applies a language file and stores its full path as
  // the setting "Language". On a reported failure nothing changes and the
  // result is false.
  bool LoadLanguageFile(const std::string& path);
  // Menu "&English" (mnLangEnglishClick).
  void UseEnglish();
  // Menu "&Other..." (mnLangOtherClick): the open-file chooser starting in
  // folder, then LoadLanguageFile. False when cancelled or refused.
  bool ChooseLanguageFile(std::string_view folder = {});
  // At start, after the settings are read: an empty "Language" becomes
  // "English"; a named file is loaded without the first-line check. A file
  // that cannot be read is logged and English applies; the setting is kept,
  // so the language returns once the file is back.
  void ApplyAtStart();

  // The value that counts for key (the first merged line with that key,
  // compared without regard to case); "" when absent.
  std::string Text(std::string_view key) const;
  // The merged lines as applied, sorted without regard to case.
  const std::vector<std::string>& MergedLines() const { return merged_; }
  // One (key, value) per key of the merged list, with the value that counts,
  // in the list's order; lines without "=" are left out.
  std::vector<Entry> Entries() const;

private:
  bool ReportOpenFailure(const std::string& path, int error);
  void LogOpenFailure(const std::string& path, int error);

  FrontEnd& frontEnd_;
  Settings& settings_;
  DebugLog& log_;
  CaptionApplier applier_;
  std::vector<std::string> loaded_;
  std::vector<std::string> merged_;
};

} // namespace kx
