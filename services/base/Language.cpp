/*
 * Keeps the window's texts for one language as "key=value" lines, sorted without regard to case. A
 * load reads a file into loaded_. ApplyLanguage then moves those lines into merged_, adds the
 * English default line of every key whose value is missing or empty, sorts again, runs the applier
 * and announces the language in the status line. Text and Entries look keys up in merged_ without
 * regard to case, and the first matching line wins. The "Language" setting holds kEnglish or the
 * file's absolute path for ApplyAtStart to read back; failures there are only logged, while
 * interactive loads show them.
 */
#include "services/base/Language.h"

#include "services/base/FileBytes.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

#include "search/match/TextRoutines.h"

namespace kx {

namespace {

// A language file holds some thousand short lines.
constexpr std::uint64_t kLanguageFileBound = 16U << 20;

// Every key the window knows, with its English text. "Children" stands twice
// as it always has; the merge takes the first.
constexpr std::array<std::string_view, 117> kDefaultTable = {
    "Language=English",
    "Name=Name",
    "Born=Born",
    "Died=Died",
    "Father=Father",
    "Mother=Mother",
    "Spouses=Spouses",
    "Children=Children",
    "Children=Children",
    "Navigation=Navigation",
    "Browsing=&Browsing By",
    "History=History",
    "Siblings=Siblings",
    "UserComments=&User Comments",
    "TreeType=Tree T&ype",
    "Descendant=Descendant",
    "Pedigree=Pedigree",
    "Marriages=Marriages",
    "Notes=Notes",
    "Sources=Sources",
    "Other=Other",
    "Attachments=Attachments",
    "Results=Results",
    "Filemenu=&File",
    "Viewmenu=&View",
    "Findmenu=F&ind",
    "Tagmenu=&Tag",
    "Reportmenu=&Reports",
    "Toolsmenu=T&ools",
    "Treemenu=Tr&ee",
    "Tree2menu=Tree &2",
    "Helpmenu=&Help",
    "ID=ID",
    "FileOpen=&Open GEDCOM file",
    "FileRecent=&Recent Files",
    "FileClose=&Close",
    "FileLanguage=&Language",
    "FilePreferences=&Preferences...",
    "FileExit=E&xit",
    "ViewMaxResults=Ma&ximize Results View",
    "ViewMaxTabs=Maximize Ta&bs Area",
    "ViewDefaultSplit=Reset to &Default Split",
    "ViewNameList=&Name List",
    "ViewPartNameList=&Partial Name List",
    "ViewSearchResults=Search &Results",
    "ViewTextResults=T&ext Search Results",
    "ViewWatchList=&Watch List",
    "ViewTagList=&Tag List",
    "ViewUntagged=&UnTagged",
    "ViewNoteViewer=Note &Viewer",
    "ViewCiteViewer=&Citation Viewer",
    "ViewSourceViewer=&Source Viewer",
    "ViewRefresh=Re&fresh Display",
    "ViewStats=St&atistics",
    "ViewSurnameDist=Surna&me Distribution",
    "FindPeople=&Find People...",
    "FindID=Find by &ID...",
    "FindText=Find Te&xt...",
    "FindRoots=Find &Roots...",
    "FindSearchIn=&Search for Text in...",
    "FindLocateResults=&Locate Text in Results view",
    "TagTagAll=Tag &All",
    "TagUnTagAll=&Untag All",
    "TagInvert=&Invert Tag List",
    "TagWatchOff=&Turn Off All Watches",
    "TagTagResults=Tag &Search Results",
    "TagUntagResults=Untag Search &Results",
    "TagTagFamily=Tag &Family",
    "TagUntagFamily=Untag Fa&mily",
    "TagTagFamParents=Tag Family + &Parents",
    "TagUnTagFamParents=U&ntag Family + Parents",
    "TagSaveList=Save Tag &List...",
    "TagLoadList=L&oad Tag List...",
    "RptIndividual=&Individual Report",
    "RptFamily=&Family Group Sheet",
    "RptDescendant=&Descendant/Pedigree Tree",
    "RptAhnentafel=&Ahnentafel Report",
    "RptRegister=&Register Report",
    "RptNameList=Print &Name List",
    "RptPartNameList=&Partial Name List",
    "RptTagList=Print &Tag List",
    "RptResults=Print &Search Results",
    "RptBlankFamily=&Blank Family Group Sheet",
    "ToolRelFinder=&Relationship Finder",
    "ToolInLawFinder=&In-Law Finder",
    "ToolExportResults=E&xport Results View",
    "ToolExportAll=Export &All",
    "ToolExportTreePad=Export to &TreePad...",
    "ToolCreateGED=Create &New GEDCOM file from Tag List",
    "ToolEditGEDCOM=&Edit the current GEDCOM file",
    "ToolCalculator=&Calculator",
    "Tree1ExpandAll=E&xpand All",
    "Tree1CollapseAll=&Collapse All",
    "Tree1TagTree=&Tag Tree",
    "Tree1UntagTree=&Untag Tree",
    "Tree1TagTreeSpouse=Tag Tree + &Spouses",
    "Tree1UntagTreeSpouse=Untag Tree + Sp&ouses",
    "Tree2ShowTree=Sho&w Tree 2",
    "Tree2ExpandAll=E&xpand All",
    "Tree2CollapseAll=&Collapse All",
    "Tree2TagTree=&Tag Tree 2",
    "Tree2UntagTree=&Untag Tree 2",
    "Tree2TagTreeSpouse=Tag Tree 2 + &Spouses",
    "Tree2UntagTreeSpouse=Untag Tree 2 + Sp&ouses",
    "HelpTopics=&Help Topics",
    "HelpWeb=&Kinvex Website",
    "HelpAbout=&About...",
    "PCMMakeCurrent=Make Current",
    "PCMTree1=Make Root of Tree",
    "PCMTree2=Make Root of Tree 2",
    "PCMTag=Tag/Untag this Person",
    "PCMWatch=Watch/UnWatch this Person",
    "PCMHiliteTree=Hilite in Tree",
    "PCMHiliteTree2=Hilite in Tree 2",
    "PCMCopy=Copy",
    "PCMFindRel=Find Relationship to Current",
    "MsgNewLang=Language has been changed to %s",
};

// Pairs each key with a control name. Name appears twice, for edtName and for an item of
// cmbSortOrder, while Language and MsgNewLang have no entry.
constexpr std::array<LanguageCaption, 115> kCaptions = {{
    {"Name", "edtName"},
    {"Name", "cmbSortOrder", 1},
    {"Born", "lblBorn"},
    {"Died", "lblDied"},
    {"Father", "edtFather"},
    {"Mother", "edtMother"},
    {"Spouses", "lblSpouses"},
    {"Children", "lblChildren"},
    {"Navigation", "gbxNav"},
    {"Browsing", "lblBrowse"},
    {"History", "gbxHistory"},
    {"Siblings", "gbxSiblings"},
    {"UserComments", "edtUser"},
    {"TreeType", "gbxTreeType"},
    {"Descendant", "radTreeDesc"},
    {"Pedigree", "radTreePed"},
    {"Marriages", "TabSheetMar"},
    {"Notes", "TabSheetNotes"},
    {"Sources", "TabSheetSour"},
    {"Other", "TabSheetOther"},
    {"Attachments", "TabSheetAtt"},
    {"Results", "TabSheetSR"},
    {"Filemenu", "mnFile"},
    {"Viewmenu", "mnView"},
    {"Findmenu", "mnFind"},
    {"Tagmenu", "mnTag"},
    {"Reportmenu", "mnReports"},
    {"Toolsmenu", "mnTools"},
    {"Treemenu", "mnTree"},
    {"Tree2menu", "mnTree2"},
    {"Helpmenu", "mnHelp"},
    {"ID", "cmbSortOrder", 0},
    {"FileOpen", "mnOpen"},
    {"FileRecent", "mnMRU"},
    {"FileClose", "mnClose"},
    {"FileLanguage", "mnLang"},
    {"FilePreferences", "mnPrefs"},
    {"FileExit", "mnExit"},
    {"ViewMaxResults", "mnMaxSRV"},
    {"ViewMaxTabs", "mnMaxTabs"},
    {"ViewDefaultSplit", "mnResetSplit"},
    {"ViewNameList", "mnNameList"},
    {"ViewPartNameList", "mnPartNameList"},
    {"ViewSearchResults", "mnShowSR"},
    {"ViewTextResults", "mnViewTextSR"},
    {"ViewWatchList", "mnWatchList"},
    {"ViewTagList", "mnShowTagList"},
    {"ViewUntagged", "mnShowUntagged"},
    {"ViewNoteViewer", "mnNoteViewer"},
    {"ViewCiteViewer", "mnCiteViewer"},
    {"ViewSourceViewer", "mnSourceViewer"},
    {"ViewRefresh", "mnRefreshSR"},
    {"ViewStats", "mnStats"},
    {"ViewSurnameDist", "mnViewSurnameDist"},
    {"FindPeople", "mnFind2"},
    {"FindID", "mnFindbyID1"},
    {"FindText", "mnFindText"},
    {"FindRoots", "mnFindRoots"},
    {"FindSearchIn", "mnFindSearch"},
    {"FindLocateResults", "mnFindLocate"},
    {"TagTagAll", "mnTagAll"},
    {"TagUnTagAll", "mnUnTagAll"},
    {"TagInvert", "mnInvertTags"},
    {"TagWatchOff", "mnResetWatch"},
    {"TagTagResults", "mnTagSR"},
    {"TagUntagResults", "mnUnTagSR"},
    {"TagTagFamily", "mnTagFam"},
    {"TagUntagFamily", "mnUnTagFam"},
    {"TagTagFamParents", "mnTagFP"},
    {"TagUnTagFamParents", "mnUnTagFP"},
    {"TagSaveList", "mnSaveTL"},
    {"TagLoadList", "mnLoadTL"},
    {"RptIndividual", "mnIndRp"},
    {"RptFamily", "mnFGSrp"},
    {"RptDescendant", "mnDescRp"},
    {"RptAhnentafel", "mnAntRp"},
    {"RptRegister", "mnRegRp"},
    {"RptNameList", "mnPrtNameList"},
    {"RptPartNameList", "mnPrtPartNameList"},
    {"RptTagList", "mnPrtTagList"},
    {"RptResults", "mnPrintSR"},
    {"RptBlankFamily", "mnPrintBlankFGS"},
    {"ToolRelFinder", "mnToolsRelationship"},
    {"ToolInLawFinder", "mnToolsInLaw"},
    {"ToolExportResults", "mnExportSR"},
    {"ToolExportAll", "mnExportAll"},
    {"ToolExportTreePad", "mnExportTPD"},
    {"ToolCreateGED", "mnToolsSplit"},
    {"ToolEditGEDCOM", "mnToolsEdit"},
    {"ToolCalculator", "mnCalc"},
    {"Tree1ExpandAll", "mnExpandTree"},
    {"Tree1CollapseAll", "mnCollapseTree"},
    {"Tree1TagTree", "mnTagTree"},
    {"Tree1UntagTree", "mnUnTagTree"},
    {"Tree1TagTreeSpouse", "mnTagTS"},
    {"Tree1UntagTreeSpouse", "mnUnTagTS"},
    {"Tree2ShowTree", "mnShowTree2"},
    {"Tree2ExpandAll", "mnExpandTree2"},
    {"Tree2CollapseAll", "mnCollapseTree2"},
    {"Tree2TagTree", "mnTagTree2"},
    {"Tree2UntagTree", "mnUnTagTree2"},
    {"Tree2TagTreeSpouse", "mnTagTS2"},
    {"Tree2UntagTreeSpouse", "mnUnTagTS2"},
    {"HelpTopics", "mnHelpTopics"},
    {"HelpWeb", "mnKXweb"},
    {"HelpAbout", "mnAbout"},
    {"PCMMakeCurrent", "pmiPersonMakeCurrent"},
    {"PCMTree1", "pmiPersonTree1"},
    {"PCMTree2", "pmiPersonTree2"},
    {"PCMTag", "pmiPersonTag"},
    {"PCMWatch", "pmiPersonWatch"},
    {"PCMHiliteTree", "pmiPersonHiliteTree"},
    {"PCMHiliteTree2", "pmiPersonHiliteTree2"},
    {"PCMCopy", "pmiPersonCopy"},
    {"PCMFindRel", "pmiPersonFindRel"},
}};

// Checked case-sensitively with starts_with, unlike keys, which are compared without regard to
// case.
constexpr std::string_view kFirstLinePrefix = "Language=";

// Lines without their CR LF or LF; no empty line after a final line end.
std::vector<std::string> SplitLines(std::string_view bytes) {
  // Example: "a\r\nb\n" gives "a" and "b", while "a\n\nb" gives "a", an empty line and "b".
  std::vector<std::string> lines;
  while (!bytes.empty()) {
    const std::size_t end = bytes.find('\n');
    std::string_view line = bytes.substr(0, end);
    // Without a further LF, the rest is the last line.
    bytes.remove_prefix(end == std::string_view::npos ? bytes.size() : end + 1);
    // Only one trailing CR is dropped.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines.emplace_back(line);
  }
  return lines;
}

// A line without "=" has no key.
bool SplitLine(std::string_view line, std::string_view& key, std::string_view& value) {
  // The first "=" splits the line, so "Msg=a=b" gives key "Msg" and value "a=b".
  const std::size_t equals = line.find('=');
  if (equals == std::string_view::npos) return false;
  key = line.substr(0, equals);
  value = line.substr(equals + 1);
  return true;
}

const std::string* FindKey(const std::vector<std::string>& lines, std::string_view key) {
  std::string_view name, value;
  // A linear scan in the lines' order; the returned pointer stays valid only until the vector
  // changes.
  for (const std::string& line : lines)
    if (SplitLine(line, name, value) && SameText(name, key)) return &line;
  return nullptr;
}

// A null pointer, from a key that was not found, gives an empty view.
std::string_view ValueOf(const std::string* line) {
  if (!line) return {};
  // A line found by FindKey holds "=", so the value starts just after the first one.
  return std::string_view(*line).substr(line->find('=') + 1);
}

// Whole lines without regard to case, so an empty value ("Born=") comes
// before the default line of its key and is the one found.
void SortLines(std::vector<std::string>& lines) {
  // Stable, so lines that compare equal keep their order.
  std::stable_sort(lines.begin(), lines.end(), [](const std::string& a, const std::string& b) {
    return CompareText(a, b) < 0;
  });
}

// The message text comes from a language file: only the first "%s" is
// replaced, and no other "%" sequence is interpreted.
std::string ChangeMessage(std::string_view pattern, std::string_view name) {
  std::string text(pattern);
  // Example: "Changed to %s" with "Deutsch" gives "Changed to Deutsch"; a second "%s" stays as
  // written.
  if (const std::size_t at = text.find("%s"); at != std::string::npos) text.replace(at, 2, name);
  return text;
}

} // namespace

// Keeps references, so the front end, settings and log must outlive this object.
Language::Language(FrontEnd& frontEnd, Settings& settings, DebugLog& log)
    : frontEnd_(frontEnd), settings_(settings), log_(log) {}

// Spans over the constant tables, valid for the whole run of the program.
std::span<const std::string_view> Language::DefaultTable() {
  return kDefaultTable;
}

std::span<const LanguageCaption> Language::Captions() {
  return kCaptions;
}

void Language::ApplyLanguage() {
  // The move leaves loaded_ in an unspecified state; clear makes it empty for the next load.
  merged_ = std::move(loaded_);
  loaded_.clear();
  // Sorted first so that, of duplicate loaded keys, the check below looks at the line that sorts
  // first.
  SortLines(merged_);
  for (std::string_view line : kDefaultTable) {
    std::string_view key, value;
    SplitLine(line, key, value);
    // A key missing from the file, or found with an empty value, gets its English line: with no
    // "Died" line, "Died=Died" is added.
    if (ValueOf(FindKey(merged_, key)).empty()) merged_.emplace_back(line);
  }
  // Sorting again puts the added default lines among the loaded ones.
  SortLines(merged_);
  // The applier, when set, runs only once merged_ is complete.
  if (applier_) applier_(*this);
  // With English this shows "Language has been changed to English".
  frontEnd_.ShowStatus(StatusKind::Status, ChangeMessage(Text("MsgNewLang"), Text("Language")));
}

bool Language::LoadLanguageFile(const std::string& path) {
  std::string bytes;
  // A read failure shows a message and leaves the current texts and the setting as they were.
  if (const int error = ReadWholeFile(path, bytes, kLanguageFileBound); error != 0)
    return ReportOpenFailure(path, error);
  // Lines are kept as read; a line without "=" stays in the list but is never found as a key.
  std::vector<std::string> lines = SplitLines(bytes);
  // An empty file, or one whose first line lacks the prefix, is refused before loaded_ is touched.
  if (lines.empty() || !lines.front().starts_with(kFirstLinePrefix)) {
    frontEnd_.Message("Not a valid Kinvex Language File.");
    return false;
  }
  loaded_ = std::move(lines);
  ApplyLanguage();
  // The setting must find the file again whatever the working folder is then.
  std::error_code ec;
  // The error_code overload does not throw; on failure the path is stored as given.
  const std::filesystem::path full = std::filesystem::absolute(path, ec);
  // Example: "lang/../de.lng" with /home/u as the working folder is stored as "/home/u/de.lng".
  settings_.SetSetting("Language", ec ? path : full.lexically_normal().string());
  return true;
}

void Language::UseEnglish() {
  // With loaded_ empty, the merge yields only the English defaults.
  loaded_.clear();
  ApplyLanguage();
  settings_.SetSetting("Language", kEnglish);
}

bool Language::ChooseLanguageFile(std::string_view folder) {
  // A cancelled chooser returns false without any message.
  const std::optional<std::string> path = frontEnd_.ChooseOpenFile("", kFileFilter, folder);
  return path && LoadLanguageFile(*path);
}

void Language::ApplyAtStart() {
  std::string choice = settings_.GetSetting("Language");
  // A missing setting is stored as kEnglish, so the next start finds a choice.
  if (choice.empty()) {
    choice = kEnglish;
    settings_.SetSetting("Language", choice);
  }
  loaded_.clear();
  // Unlike LoadLanguageFile, this path does not check the first line.
  if (choice != kEnglish) {
    std::string bytes;
    // A failure is only logged, at level 1, and the English defaults are used.
    if (const int error = ReadWholeFile(choice, bytes, kLanguageFileBound); error != 0)
      LogOpenFailure(choice, error);
    else
      loaded_ = SplitLines(bytes);
  }
  // Applied in every case, so merged_ afterwards holds at least every default key.
  ApplyLanguage();
}

std::string Language::Text(std::string_view key) const {
  // An unknown key gives an empty string.
  return std::string(ValueOf(FindKey(merged_, key)));
}

std::vector<Language::Entry> Language::Entries() const {
  std::vector<Entry> entries;
  std::string_view key, value;
  for (const std::string& line : merged_) {
    if (!SplitLine(line, key, value)) continue;
    // A case-insensitive duplicate check over the entries so far: quadratic, about half a million
    // comparisons for a thousand keys.
    const bool seen = std::any_of(entries.begin(), entries.end(),
                                  [key](const Entry& entry) { return SameText(entry.first, key); });
    // Only the first line of each key, in sorted order, becomes an entry.
    if (!seen) entries.emplace_back(key, value);
  }
  return entries;
}

// Always false, so callers can return it.
bool Language::ReportOpenFailure(const std::string& path, int error) {
  // A missing file, or a missing folder on its path, gets a short message and is not logged.
  if (error == ENOENT || error == ENOTDIR) {
    frontEnd_.Message("Language File does not exist");
    return false;
  }
  // Any other error is shown with its text and logged at level 1.
  frontEnd_.Message("Cannot open Language file: \r\n" + FileReadErrorText(error, path));
  LogOpenFailure(path, error);
  return false;
}

void Language::LogOpenFailure(const std::string& path, int error) {
  // Written only when the log is open and its level is at least 1.
  log_.Log(1, "Error Opening Language File for input: " + path + " ->" +
                  FileReadErrorText(error, path));
}

} // namespace kx
