/*
 * Builds the key table once, in the order of the calls below: pref rows are flagged for the
 * preferences dialog, other rows are not. FindSettingKey walks that table front to back, comparing
 * names without regard to case, so the first row that matches is returned.
 */
#include "services/base/SettingKeys.h"

#include "search/match/TextRoutines.h"

namespace kx {

namespace {

// Short aliases keep each table row on one line.
constexpr auto B = SettingType::Boolean;
constexpr auto I = SettingType::Integer;
constexpr auto T = SettingType::Text;
constexpr auto F = SettingType::Float;

std::vector<SettingKey> BuildTable() {
  std::vector<SettingKey> keys;
  auto pref = [&](const char* name, SettingType type, const char* def) {
    keys.push_back({name, type, def, true});
  };
  auto other = [&](const char* name, SettingType type, const char* def) {
    keys.push_back({name, type, def, false});
  };
  // The file texts of true and false, as SetBool writes them.
  const char* yes = "-1";
  const char* no = "0";

  pref("ShowSplash", B, yes);
  pref("InitAction", I, "5");
  for (const char* k : {"UseLastFile", "UseLastPerson", "UseLastTree"})
    pref(k, B, no);
  pref("USA", B, yes);
  for (const char* k : {"CONCSpace", "CONTSpace", "AdopFam", "AdopPar", "AllowMultInst", "AssocGED",
                        "ResultTab", "ResetTags"})
    pref(k, B, no);
  pref("PromptSaveTags", B, yes);
  for (const char* k :
       {"AutoSaveTags", "SpouseWatch", "SRMouseOver", "SRInfoBox", "TreeMouseOver", "TreeInfoBox",
        "LBXMouseOver", "LBXInfoBox", "UpperDsp", "UpperRpt", "UpperExp"})
    pref(k, B, no);
  pref("Editor", T, "");
  // What to do when the open file changes on disk: "ask", "always", "never".
  pref("ReloadOnChange", T, "ask");
  for (const char* k : {"RptFGSNotes", "RptFGSSources", "RptFGSToDoPar", "RptFGSToDoChil",
                        "RptTafDetail", "RptTafColor", "RptTafSymbol"})
    pref(k, B, no);
  for (const char* k : {"RptTafPGFColor", "RptTafPGMColor", "RptTafMGFColor", "RptTafMGMColor"})
    pref(k, I, "0");
  pref("RptTafPGFSymbol", T, "A");
  pref("RptTafPGMSymbol", T, "B");
  pref("RptTafMGFSymbol", T, "C");
  pref("RptTafMGMSymbol", T, "D");
  pref("RptRegNotes", B, no);
  pref("RptRegNoIssueNotes", B, no);
  pref("RptRegBurial", B, yes);
  pref("RptRegBullet", B, no);
  pref("RptRegGen", T, "9999");
  for (const char* k : {"RptRegDetail", "RptRegCustomStart", "RptRegOmitTagBranch", "RptRegPrtID"})
    pref(k, B, no);
  pref("RptRegPrtSrc", I, "2");
  for (const char* k :
       {"RptRegShowPrefs", "RptRegLineage", "RptRegSmallCaps", "RptRegIndexMarried"})
    pref(k, B, yes);
  pref("RptRegConsecFtN", B, no);
  for (const char* k : {"RptNLNotes", "RptNLSources", "RptNLCkBox", "RptNLToDos", "RptNLUserCmts",
                        "RptNLBlank", "ExpSpltNotes", "ExpSpltSour", "ExpExtXLS"})
    pref(k, B, no);
  pref("ExpExtCSV", B, yes);
  pref("ExpDelimTab", B, yes);
  pref("ExpDelimOther", B, no);
  pref("ExpDelimOtherVal", T, "");
  pref("ExpOpen", B, no);
  pref("MaxTreeDepth", I, "9999");
  pref("DisDatesOnTrees", B, no);
  pref("PrefsLastTab", I, "0");
  // Four keys for each of the numbers 1 to 6, such as ColorCodeNM1, ColorCodeFG1, ColorCodeBG1 and
  // ColorCodeBold1, so 24 rows in all.
  for (int n = 1; n <= 6; ++n) {
    const std::string number = std::to_string(n);
    for (const char* k : {"ColorCodeNM", "ColorCodeFG", "ColorCodeBG"})
      keys.push_back({k + number, T, "", true});
    keys.push_back({"ColorCodeBold" + number, B, no, true});
  }

  // From here on the rows are kept by the program and not shown by the preferences dialog.
  other("Language", T, "English");
  other("LastFile", T, "");
  other("LastPerson", T, "");
  other("LastTree", T, "");
  other("InitSort", I, "1");
  other("MaxTree2Depth", I, "9999");
  // Window placement has an empty default, so the caller supplies its own value.
  for (const char* k :
       {"WindowState", "Top", "Left", "Height", "Width", "TabsWidth", "SourceLbxHeight"})
    other(k, I, "");
  other("vSplit", F, "");
  other("hSplit", F, "");
  return keys;
}

} // namespace

const std::vector<SettingKey>& SettingKeys() {
  // Built once, on the first call; C++ runs this initialisation only once even when several
  // threads call together.
  static const std::vector<SettingKey> keys = BuildTable();
  return keys;
}

const SettingKey* FindSettingKey(std::string_view name) {
  for (const SettingKey& key : SettingKeys())
    if (SameText(key.name, name)) return &key;
  // nullptr for a name not in the table; the one-argument GetBool and GetInt in Settings throw on
  // that.
  return nullptr;
}

} // namespace kx
