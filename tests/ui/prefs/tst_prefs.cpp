// The preferences dialog on a settings file of its own: every page shows
// its settings, its enabling rules and its refusals, and "OK" writes what
// the pages hold while "Cancel" writes nothing at all.

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>
#include <string>
#include <vector>

#include "markers/ColorCodes.h"
#include "services/base/SettingKeys.h"
#include "services/base/Settings.h"
#include "tests/support/RecordingFrontEnd.h"
#include "tests/ui/support/DialogScript.h"
#include "ui/markers/TfrmColorCode.h"
#include "ui/prefs/TPrefs.h"

using kx::test::Control;
using kx::ui::TPrefs;

namespace {

// Brings the page of widget to the front, so that it is laid out and can
// be clicked as a user would.
void Reveal(QWidget& widget) {
  // Each ancestor is tested against its grandparent as a tab widget, and indexOf confirms that the
  // ancestor is really one of that widget's pages. Because the walk goes all the way up, nested
  // tab widgets are switched together. For example, a report sub-page is brought forward inside
  // pgcReports, and the Reports page is brought forward inside pgcPrefs.
  for (QWidget* child = &widget; child->parentWidget(); child = child->parentWidget())
    if (auto* tabs = qobject_cast<QTabWidget*>(child->parentWidget()->parentWidget()))
      if (tabs->indexOf(child) >= 0) tabs->setCurrentWidget(child);
}

// Reveals the control's page before handing the click on, so the click lands on a control that is
// laid out and visible.
void Click(QWidget& dialog, const char* name) {
  Reveal(*Control<QWidget>(dialog, name));
  kx::test::Click(dialog, name);
}

// Texts of every row, in the list's own order.
QStringList Items(const QListWidget& list) {
  QStringList items;
  for (int k = 0; k < list.count(); ++k)
    items << list.item(k)->text();
  return items;
}

// Texts of the selected rows, in list order rather than the order they were selected, so
// comparisons do not depend on how the marks were made.
QStringList Marked(const QListWidget& list) {
  QStringList items;
  for (int k = 0; k < list.count(); ++k)
    if (list.item(k)->isSelected()) items << list.item(k)->text();
  return items;
}

// Tests compare captions rather than indexes, so a failure names the page that was shown.
QString ShownTab(const QTabWidget& tabs) {
  return tabs.tabText(tabs.currentIndex());
}

} // namespace

// Each test function and data row gets a fresh temporary directory, a recording front end and a
// Settings object on a Kinvex.ini inside that directory. The dialog d is built on top of them by
// Open. front->messages collects what the dialog reports, and front->inputs queues answers to the
// file choices the dialog asks for.
class TestPrefs : public QObject {
  Q_OBJECT

  std::unique_ptr<QTemporaryDir> dir;
  // Owned before settings and the dialog, because both are constructed with a reference to it.
  std::unique_ptr<kx::test::RecordingFrontEnd> front;
  // The dialog under test reads from and writes to this object. The tests check its SettingsLines,
  // DisplayColumns and values directly.
  std::unique_ptr<kx::Settings> settings;
  // Null until Open is called. Replacing it destroys the previous dialog.
  std::unique_ptr<TPrefs> d;

  // A new dialog on settings of these lines, shown without waiting.
  TPrefs& Open(const std::vector<std::string>& lines = {}) {
    // The old dialog goes first, so that no dialog still bound to the settings sees its lines
    // replaced.
    d.reset();
    // The whole line list is replaced, so anything from an earlier Open is dropped.
    // Open(settings->SettingsLines) assigns the vector to itself, which leaves it as it is. This
    // reopens the dialog on exactly what the last "OK" wrote.
    settings->SettingsLines = lines;
    // Built after the lines are set, because the dialog loads its controls from them when it is
    // constructed.
    d = std::make_unique<TPrefs>(*settings, *front);
    // show rather than Run, so the test can drive the controls itself. Only lastPageIsRemembered
    // takes the Run path.
    d->show();
    // Returned for convenience; every test uses d directly.
    return *d;
  }
  // Finds a named control of the current dialog, so Open must have been called first.
  template <class T> T* C(const char* name) { return Control<T>(*d, name); }
  // Clicks the button without Reveal, so the page shown at "OK" is the one the test left. The
  // refusal and last-page tests depend on that.
  void Ok() { C<QPushButton>("btnOK")->click(); }
  // A key the dialog never wrote reads back as an empty string, as registerOnlyWritesItsPage
  // checks for ShowSplash.
  std::string Value(const char* key) const { return settings->GetSetting(key); }

private slots:
  // Runs before every test function and every data row. A new directory means no Kinvex.ini exists
  // at the start of a test.
  void init() {
    dir = std::make_unique<QTemporaryDir>();
    front = std::make_unique<kx::test::RecordingFrontEnd>();
    // The file lives in the temporary directory, so the cancel test can check that it is never
    // created.
    settings = std::make_unique<kx::Settings>(
        *front, std::filesystem::path(dir->filePath("Kinvex.ini").toStdString()));
  }
  // Torn down in dependency order. The dialog holds references to the settings and the front end,
  // and the settings hold the front end. The directory goes last, after everything that could
  // write into it.
  void cleanup() {
    d.reset();
    settings.reset();
    front.reset();
    dir.reset();
  }

  // Every box shows its setting's default, and one click then "OK" stores
  // the other value. A box that depends on another is tried with that one on.
  void everyBoxStoresItsSetting_data() {
    // The name of the check box.
    QTest::addColumn<QString>("box");
    // The settings key that the box writes.
    QTest::addColumn<QString>("key");
    // A switch key that must be on for the box to be enabled, or empty if the box has no switch.
    QTest::addColumn<QString>("needs");
    // Three columns per row: box, key, needs. A dependent box names its switch in the third
    // column.
    const char* rows[][3] = {
        {"cbShowSplash", "ShowSplash", ""},
        {"cbUSA", "USA", ""},
        {"cbUseLastFile", "UseLastFile", ""},
        {"cbLastPerson", "UseLastPerson", "UseLastFile"},
        {"cbUseLastTree", "UseLastTree", "UseLastFile"},
        {"cbCONCspace", "CONCSpace", ""},
        {"cbCONTspace", "CONTSpace", ""},
        {"cbLinkAdopFam", "AdopFam", ""},
        {"cbNaturalParents", "AdopPar", ""},
        {"cbAllowMultInst", "AllowMultInst", ""},
        {"cbAssocGED", "AssocGED", ""},
        {"cbResultsLastTab", "ResultTab", ""},
        {"cbResetTags", "ResetTags", ""},
        {"cbPromptSaveTag", "PromptSaveTags", ""},
        {"cbAutoSaveTags", "AutoSaveTags", ""},
        {"cbSpouseWatch", "SpouseWatch", ""},
        {"cbSRMouseOver", "SRMouseOver", ""},
        {"cbShowSRInfoBox", "SRInfoBox", "SRMouseOver"},
        {"cbTreeMouseOver", "TreeMouseOver", ""},
        {"cbShowTreeInfoBox", "TreeInfoBox", "TreeMouseOver"},
        {"cbLBXMouseOver", "LBXMouseOver", ""},
        {"cbShowLBXInfoBox", "LBXInfoBox", "LBXMouseOver"},
        {"cbUpperDsp", "UpperDsp", ""},
        {"cbUpperRpt", "UpperRpt", ""},
        {"cbUpperExp", "UpperExp", ""},
        {"cbFGSNotes", "RptFGSNotes", ""},
        {"cbFGSSources", "RptFGSSources", ""},
        {"cbFGSToDoPar", "RptFGSToDoPar", ""},
        {"cbFGSToDoChil", "RptFGSToDoChil", ""},
        {"cbTafDetails", "RptTafDetail", ""},
        {"cbTafColor", "RptTafColor", ""},
        {"cbTafSymbol", "RptTafSymbol", ""},
        {"cbRptRegShowPrefs", "RptRegShowPrefs", ""},
        {"cbRptRegNotes", "RptRegNotes", ""},
        {"cbRptRegNoIssueNotes", "RptRegNoIssueNotes", ""},
        {"cbRptRegBurial", "RptRegBurial", ""},
        {"cbRptRegBullet", "RptRegBullet", ""},
        {"cbRptRegExtraDtl", "RptRegDetail", ""},
        {"cbRptRegCustomStart", "RptRegCustomStart", ""},
        {"cbRptRegOmitTagBr", "RptRegOmitTagBranch", ""},
        {"cbRptRegPrtID", "RptRegPrtID", ""},
        {"cbRptRegLineage", "RptRegLineage", ""},
        {"cbRptRegSmallCaps", "RptRegSmallCaps", ""},
        {"cbRptRegIndexMarried", "RptRegIndexMarried", ""},
        {"cbRptRegConsecFtN", "RptRegConsecFtN", ""},
        {"cbNameListNotes", "RptNLNotes", ""},
        {"cbNameListSources", "RptNLSources", ""},
        {"cbNLCheckBoxes", "RptNLCkBox", ""},
        {"cbNLToDos", "RptNLToDos", ""},
        {"cbNLUserCmts", "RptNLUserCmts", ""},
        {"cbNLBlank", "RptNLBlank", ""},
        {"cbExportSplitNotes", "ExpSpltNotes", ""},
        {"cbExportSplitSour", "ExpSpltSour", ""},
        {"cbExportOpen", "ExpOpen", ""},
        {"cbDatesOnTrees", "DisDatesOnTrees", ""},
    };
    // Each row is named after its box, so a failure names the control.
    for (const auto& row : rows)
      QTest::newRow(row[0]) << row[0] << row[1] << row[2];
  }
  void everyBoxStoresItsSetting() {
    QFETCH(QString, box);
    QFETCH(QString, key);
    QFETCH(QString, needs);
    std::vector<std::string> lines;
    // A dependent box is disabled while its switch is stored off, so its switch is stored on
    // first. For example, cbLastPerson opens on the line "UseLastFile=-1".
    if (!needs.isEmpty()) lines.push_back(needs.toStdString() + "=-1");
    Open(lines);
    // "-1" is the stored form of a checked box and "0" of an unchecked one. A key whose default is
    // "-1" must therefore open checked.
    const bool byDefault = kx::FindSettingKey(key.toStdString())->defaultValue == "-1";
    auto* check = C<QCheckBox>(qPrintable(box));
    QCOMPARE(check->isChecked(), byDefault);
    // Also proves that the needs line took effect for dependent boxes.
    QVERIFY(check->isEnabled());
    Click(*d, qPrintable(box));
    Ok();
    QVERIFY(d->Confirmed());
    // One click flips the default. A default of "-1" must be written back as "0", and any other
    // default as "-1".
    QCOMPARE(Value(qPrintable(key)), std::string(byDefault ? "0" : "-1"));
  }

  // The last person and tree are choices only with the last file; each
  // full info box only with its hover box; the other delimiter only with
  // "&Other". Turning the switch off unchecks what depends on it.
  void dependentControlsFollowTheirSwitch_data() {
    // The switch box.
    QTest::addColumn<QString>("sw");
    // The boxes that depend on the switch.
    QTest::addColumn<QStringList>("dependents");
    // The keys of those boxes, in the same order as dependents.
    QTest::addColumn<QStringList>("keys");
    QTest::newRow("last file") << "cbUseLastFile" << QStringList{"cbLastPerson", "cbUseLastTree"}
                               << QStringList{"UseLastPerson", "UseLastTree"};
    QTest::newRow("results hover")
        << "cbSRMouseOver" << QStringList{"cbShowSRInfoBox"} << QStringList{"SRInfoBox"};
    QTest::newRow("tree hover") << "cbTreeMouseOver" << QStringList{"cbShowTreeInfoBox"}
                                << QStringList{"TreeInfoBox"};
    QTest::newRow("list hover") << "cbLBXMouseOver" << QStringList{"cbShowLBXInfoBox"}
                                << QStringList{"LBXInfoBox"};
  }
  void dependentControlsFollowTheirSwitch() {
    QFETCH(QString, sw);
    QFETCH(QStringList, dependents);
    QFETCH(QStringList, keys);
    // Stored on, but their switch is off: shown off and disabled.
    std::vector<std::string> lines;
    for (const QString& key : keys)
      lines.push_back(key.toStdString() + "=-1");
    Open(lines);
    for (const QString& name : dependents) {
      QVERIFY(!C<QCheckBox>(qPrintable(name))->isEnabled());
      QVERIFY(!C<QCheckBox>(qPrintable(name))->isChecked());
    }
    // Switching on enables the dependents but does not bring back their stored "-1". They are
    // still unchecked, so one click each checks them.
    Click(*d, qPrintable(sw));
    for (const QString& name : dependents) {
      QVERIFY(C<QCheckBox>(qPrintable(name))->isEnabled());
      Click(*d, qPrintable(name));
      QVERIFY(C<QCheckBox>(qPrintable(name))->isChecked());
    }
    // Switching off again must both disable and uncheck the dependents, even though they were just
    // checked by hand.
    Click(*d, qPrintable(sw));
    for (const QString& name : dependents) {
      QVERIFY(!C<QCheckBox>(qPrintable(name))->isEnabled());
      QVERIFY(!C<QCheckBox>(qPrintable(name))->isChecked());
    }
    // The dependents were stored "-1" and checked by hand, yet "OK" writes "0" for each, because
    // their switch ended off.
    Ok();
    for (const QString& key : keys)
      QCOMPARE(Value(qPrintable(key)), std::string("0"));
  }

  void otherDelimiterIsTypedOnlyWhenChosen() {
    // Only the value is stored, so the delimiter choice falls to its default, the tab button.
    Open({"ExpDelimOtherVal=;"});
    QVERIFY(C<QRadioButton>("rbExportDelimTab")->isChecked());
    QVERIFY(!C<QLineEdit>("edExportDelimOther")->isEnabled());
    // The stored value is shown even while the field is disabled.
    QCOMPARE(C<QLineEdit>("edExportDelimOther")->text(), QString(";"));
    Click(*d, "rbExportDelimOther");
    QVERIFY(C<QLineEdit>("edExportDelimOther")->isEnabled());
    // The stored result below is "|" alone, so the typed text replaces the ";".
    kx::test::Type(*d, "edExportDelimOther", "|");
    // The extension buttons form a separate group, so choosing XLS leaves the delimiter choice
    // alone.
    Click(*d, "rbExportExtXLS");
    Ok();
    // Each radio button has its own key, written "-1" for the chosen button and "0" for the others
    // in its group.
    QCOMPARE(Value("ExpDelimOther"), std::string("-1"));
    QCOMPARE(Value("ExpDelimTab"), std::string("0"));
    QCOMPARE(Value("ExpDelimOtherVal"), std::string("|"));
    QCOMPARE(Value("ExpExtXLS"), std::string("-1"));
    QCOMPARE(Value("ExpExtCSV"), std::string("0"));
    // Reopened with "Other" stored as chosen: the field must be enabled straight from loading, not
    // only after a click.
    Open({"ExpDelimOther=-1", "ExpDelimTab=0", "ExpExtXLS=-1"});
    QVERIFY(C<QLineEdit>("edExportDelimOther")->isEnabled());
    QVERIFY(C<QRadioButton>("rbExportExtXLS")->isChecked());
    Click(*d, "rbExportDelimTab");
    QVERIFY(!C<QLineEdit>("edExportDelimOther")->isEnabled());
  }

  // Choices, numbers and texts: what is shown for odd settings, and what
  // "OK" writes back.
  void choicesNumbersAndTexts() {
    // Deliberately odd values: an out-of-range action, a colour that is not a number, an empty and
    // a lowercase symbol, a depth that is not a number, an empty generation count, a word for the
    // reload choice, and a numeric living choice.
    Open({"InitAction=7", "RptTafPGFColor=abc", "RptTafMGMColor=3",
          "RptTafPGMSymbol=", "RptTafMGFSymbol=x", "MaxTreeDepth=deep",
          "RptRegGen=", "ReloadOnChange=never", "LivingInOutput=1"});
    // InitAction 7 has no button of its own and shows as rbStartupAction5.
    QVERIFY(C<QRadioButton>("rbStartupAction5")->isChecked());
    // "abc" shows as Black, while the numeric "3" shows as Blue.
    QCOMPARE(C<QComboBox>("cmbTafPGFColor")->currentText(), QString("Black"));
    QCOMPARE(C<QComboBox>("cmbTafMGMColor")->currentText(), QString("Blue"));
    QCOMPARE(C<QComboBox>("cmbTafPGMColor")->count(), 5);
    // Absent symbols show A and D, the empty PGM symbol shows B, and the stored "x" shows in upper
    // case.
    QCOMPARE(C<QLineEdit>("edTafPGFSymbol")->text(), QString("A"));
    QCOMPARE(C<QLineEdit>("edTafPGMSymbol")->text(), QString("B"));
    QCOMPARE(C<QLineEdit>("edTafMGFSymbol")->text(), QString("X"));
    QCOMPARE(C<QLineEdit>("edTafMGMSymbol")->text(), QString("D"));
    // A depth that is not a number, and an empty generation count, both show as 9999.
    QCOMPARE(C<QLineEdit>("edtMaxTree")->text(), QString("9999"));
    QCOMPARE(C<QLineEdit>("edRptRegGen")->text(), QString("9999"));
    // "never" selects index 2. The writes below show that index 1 is stored as "always".
    QCOMPARE(C<QComboBox>("cmbReloadOnChange")->currentIndex(), 2);
    QCOMPARE(C<QComboBox>("cmbLivingInOutput")->currentIndex(), 1);

    // Moves the start-up action from the stored out-of-range value to button 1, written below as
    // "1".
    Click(*d, "rbStartupAction1");
    // Pink is written as "4", its index among the five colours.
    kx::test::Choose(*d, "cmbTafPGFColor", "Pink");
    // kx::test::Type is called directly here, so the field's page is brought forward first, as
    // Click does for buttons.
    Reveal(*C<QLineEdit>("edTafMGMSymbol"));
    kx::test::Type(*d, "edTafMGMSymbol", "q");
    // A lowercase letter is upper-cased in the field as soon as it is typed.
    QCOMPARE(C<QLineEdit>("edTafMGMSymbol")->text(), QString("Q"));
    Reveal(*C<QLineEdit>("edtMaxTree"));
    kx::test::Type(*d, "edtMaxTree", "12");
    // Combo boxes are set by index rather than clicked.
    C<QComboBox>("cmbReloadOnChange")->setCurrentIndex(1);
    C<QComboBox>("cmbLivingInOutput")->setCurrentIndex(2);
    Ok();
    QCOMPARE(Value("InitAction"), std::string("1"));
    QCOMPARE(Value("RptTafPGFColor"), std::string("4"));
    QCOMPARE(Value("RptTafMGMSymbol"), std::string("Q"));
    // Written in upper case although the stored line held "x", so loading normalises the symbol
    // and "OK" writes the normalised form.
    QCOMPARE(Value("RptTafMGFSymbol"), std::string("X"));
    QCOMPARE(Value("MaxTreeDepth"), std::string("12"));
    QCOMPARE(Value("ReloadOnChange"), std::string("always"));
    QCOMPARE(Value("LivingInOutput"), std::string("2"));

    // Reopens on exactly what the previous "OK" wrote.
    Open(settings->SettingsLines);
    Reveal(*C<QLineEdit>("edtMaxTree"));
    // Text that is not a number in the depth field is written as 9999, not kept.
    kx::test::Type(*d, "edtMaxTree", "abc");
    Ok();
    QCOMPARE(Value("MaxTreeDepth"), std::string("9999"));
  }

  // A refusal names what is wrong, shows its page and keeps the dialog
  // open with nothing written; the delimiter is checked first.
  void refusalsKeepTheDialogOpen() {
    // Three faults at once: a delimiter of spaces only, and, by the two clicks below, every
    // display column removed. The USA box is also changed, so it can be seen whether anything was
    // written.
    Open({"ExpDelimOther=-1", "ExpDelimTab=0", "ExpDelimOtherVal=   "});
    Click(*d, "cbUSA");
    Click(*d, "ExcAllBtn");
    // Start Up is shown, so the switch to another page on refusal can be seen.
    C<QTabWidget>("pgcPrefs")->setCurrentIndex(TPrefs::StartUp);
    // Snapshot of the lines, for checking that nothing was written.
    const std::vector<std::string> before = settings->SettingsLines;
    Ok();
    // Exactly one message: the delimiter is checked first, and the column check is not reached on
    // this "OK".
    QCOMPARE(front->messages, std::vector<std::string>{"Export Delimiter cannot be blank"});
    QCOMPARE(ShownTab(*C<QTabWidget>("pgcPrefs")), QString("Export"));
    QVERIFY(d->isVisible());
    QVERIFY(!d->Confirmed());
    // Even the USA change is not written while any refusal stands.
    QCOMPARE(settings->SettingsLines, before);

    // A comma gets past the delimiter check, so the next "OK" reaches the column check.
    kx::test::Type(*d, "edExportDelimOther", ",");
    Ok();
    // back(), because messages pile up across the attempts.
    QCOMPARE(front->messages.back(), std::string("You must select at least one Display column."));
    QCOMPARE(ShownTab(*C<QTabWidget>("pgcPrefs")), QString("Display"));
    QVERIFY(d->isVisible());
    QCOMPARE(settings->SettingsLines, before);
    // The display columns are not touched either.
    QVERIFY(settings->DisplayColumns.empty());

    Click(*d, "btnColsDflt");
    Ok();
    QVERIFY(d->Confirmed());
    QCOMPARE(Value("USA"), std::string("0"));
    // The stored list starts with "Tag" although the selector never lists it, so "Tag" is put in
    // front when the columns are written.
    QCOMPARE(settings->DisplayColumns,
             (std::vector<std::string>{"Tag", "Last Name", "First Name", "ID", "Birth Year",
                                       "Birth State", "Death Year", "Death State", "Comments"}));
  }

  // Cancel after changing every kind of thing, the editor and a colour
  // code among them: the settings, the file and the colour table stay.
  // The same changes with OK are all written.
  void cancelChangesNothingOkWritesEverything() {
    // An empty file with the owner's execute bit counts as a program, which editorMustBeAProgram
    // shows is needed.
    const QString editor = dir->filePath("myeditor");
    {
      QFile file(editor);
      QVERIFY(file.open(QIODevice::WriteOnly));
      file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    // The live colour table handed to the dialog. It must keep name "3" at index 3 after Cancel
    // and take the edit after "OK".
    std::vector<kx::JColorCode> live = kx::MakeColorCodes();
    // The same changes twice: the first pass is cancelled and checked for no effect, and the
    // second is confirmed and checked for full effect.
    for (const bool confirm : {false, true}) {
      // Each pass starts from the same single line. This holds because the cancelled pass wrote
      // nothing.
      Open({"Editor=/usr/bin/vi"});
      d->SetColorCodes(&live);
      // The button shows only the program's file name, not its path.
      QCOMPARE(C<QPushButton>("btnPrefEditor")->text(), QString("vi"));
      const std::vector<std::string> before = settings->SettingsLines;
      // Queued answer for the file choice that the button asks the front end for.
      front->inputs.push_back(editor.toStdString());
      Click(*d, "btnPrefEditor");
      QCOMPARE(C<QPushButton>("btnPrefEditor")->text(), QString("myeditor"));
      // Registered before the click: it fills in and confirms the colour-code dialog that the
      // click on pnlClrBtn3 opens.
      kx::test::WhenShows<kx::ui::TfrmColorCode>([](kx::ui::TfrmColorCode& code) {
        kx::test::Type(code, "edtName", "Cousins");
        kx::test::Click(code, "cbxBold");
        Control<QPushButton>(code, "btnOK")->click();
      });
      Click(*d, "pnlClrBtn3");
      // The button takes the new name and bold at once, although nothing is stored until "OK".
      QCOMPARE(C<QPushButton>("pnlClrBtn3")->text(), QString("Cousins"));
      QVERIFY(C<QPushButton>("pnlClrBtn3")->font().bold());
      Click(*d, "cbRptRegNotes");
      Click(*d, "btnColsDflt");
      // Cancel pass: the settings lines, the columns, the live table and the file on disk must all
      // be as before.
      if (!confirm) {
        C<QPushButton>("btnCancel")->click();
        QVERIFY(!d->Confirmed());
        QCOMPARE(settings->SettingsLines, before);
        QVERIFY(settings->DisplayColumns.empty());
        QCOMPARE(live[3].Name.str(), std::string("3"));
        // Kinvex.ini never existed in this directory, so its absence shows that nothing was saved.
        QVERIFY(!QFile::exists(dir->filePath("Kinvex.ini")));
        // Skips the "OK" checks for the cancelled pass.
        continue;
      }
      Ok();
      // Set only when a colour code was edited and confirmed; colorButtonsShowTheirCodes shows it
      // stays off after a cancelled edit.
      QVERIFY(d->ColorCodesChanged());
      QCOMPARE(Value("Editor"), editor.toStdString());
      // Button 3 writes the ColorCode...3 keys and edits live[3].
      QCOMPARE(Value("ColorCodeNM3"), std::string("Cousins"));
      QCOMPARE(Value("ColorCodeBold3"), std::string("-1"));
      QCOMPARE(Value("RptRegNotes"), std::string("-1"));
      QCOMPARE(live[3].Name.str(), std::string("Cousins"));
      QVERIFY(live[3].Bold);
      // Nine columns: "Tag" followed by the eight defaults.
      QCOMPARE(settings->DisplayColumns.size(), std::size_t(9));
    }
  }

  // A chosen file that is not a program is refused and changes nothing;
  // "Default" goes back to the desktop's editor.
  void editorMustBeAProgram() {
    // A plain file without execute permission, so it must be refused as a program.
    const QString text = dir->filePath("notes.txt");
    {
      QFile file(text);
      QVERIFY(file.open(QIODevice::WriteOnly));
    }
    Open({"Editor=/usr/bin/vi"});
    // A path that does not exist and a file that is not a program give the same message, and the
    // button keeps "vi".
    for (const QString& chosen : {dir->filePath("missing"), text}) {
      front->inputs.push_back(chosen.toStdString());
      Click(*d, "btnPrefEditor");
      QCOMPARE(front->messages.back(), std::string("Program does not exist"));
      QCOMPARE(C<QPushButton>("btnPrefEditor")->text(), QString("vi"));
    }
    // An empty answer stands for the file choice being dismissed.
    front->inputs.push_back(std::nullopt);
    Click(*d, "btnPrefEditor");
    // Still two messages, so dismissing the choice reports nothing.
    QCOMPARE(front->messages.size(), std::size_t(2));
    Click(*d, "btnPrefEditorDflt");
    QCOMPARE(C<QPushButton>("btnPrefEditor")->text(), QString("Default Text Editor"));
    Ok();
    // The default editor is stored as an empty value.
    QCOMPARE(Value("Editor"), std::string());
  }

  // The six colour buttons show their codes as the views draw them.
  void colorButtonsShowTheirCodes() {
    // Only code 2 is set. Code 1 stays at its defaults for comparison.
    Open({"ColorCodeNM2=Brick", "ColorCodeBG2=clRed", "ColorCodeFG2=clWhite", "ColorCodeBold2=-1"});
    for (int n = 1; n <= 6; ++n)
      QVERIFY(d->findChild<QPushButton*>(QString("pnlClrBtn%1").arg(n)));
    auto* plain = C<QPushButton>("pnlClrBtn1");
    auto* brick = C<QPushButton>("pnlClrBtn2");
    QCOMPARE(plain->text(), QString("1"));
    QVERIFY(!plain->font().bold());
    // An unset code uses the dialog's own button colour.
    QCOMPARE(plain->palette().color(QPalette::Button), d->palette().color(QPalette::Button));
    QCOMPARE(brick->text(), QString("Brick"));
    QVERIFY(brick->font().bold());
    // clRed shows as pure red and clWhite as white text.
    QCOMPARE(brick->palette().color(QPalette::Button), QColor(255, 0, 0));
    QCOMPARE(brick->palette().color(QPalette::ButtonText), QColor(255, 255, 255));
    // Cancelled in its own dialog: nothing to write.
    kx::test::WhenShows<kx::ui::TfrmColorCode>([](kx::ui::TfrmColorCode& code) {
      kx::test::Type(code, "edtName", "Other");
      Control<QPushButton>(code, "btnCancel")->click();
    });
    // The registered handler types a new name and then cancels.
    Click(*d, "pnlClrBtn2");
    QCOMPARE(brick->text(), QString("Brick"));
    Ok();
    // Because the edit was cancelled, "OK" leaves the codes marked unchanged and the stored
    // background as it was.
    QVERIFY(!d->ColorCodesChanged());
    QCOMPARE(Value("ColorCodeBG2"), std::string("clRed"));
  }

  // The column selector: what it offers, moving marked and all columns,
  // the marks after a move, the enabling of its buttons, up and down, and
  // dragging a shown column onto another.
  void columnSelector() {
    Open();
    // Fills the selected list with the defaults, without "Tag".
    Click(*d, "btnColsDflt");
    // Away and back: the page comes into view again.
    C<QTabWidget>("pgcPrefs")->setCurrentIndex(TPrefs::StartUp);
    C<QTabWidget>("pgcPrefs")->setCurrentIndex(TPrefs::Display);
    auto* avail = C<QListWidget>("lbxColsAvail");
    auto* sel = C<QListWidget>("lbxColsSel");
    const QStringList defaults{"Last Name",   "First Name", "ID",          "Birth Year",
                               "Birth State", "Death Year", "Death State", "Comments"};
    QCOMPARE(Items(*sel), defaults);
    // Twenty-seven columns are offered in all, not counting "Tag". The eight defaults are taken,
    // leaving nineteen.
    QCOMPARE(avail->count(), 27 - 8);
    QStringList sorted = Items(*avail);
    sorted.sort();
    // The offered list is kept alphabetical.
    QCOMPARE(Items(*avail), sorted);
    QVERIFY(!Items(*avail).contains("Tag"));
    // Showing the page marks the first offered column only.
    QCOMPARE(Marked(*avail), QStringList{Items(*avail).first()});
    QVERIFY(Marked(*sel).isEmpty());
    QVERIFY(!C<QPushButton>("btnMoveUp")->isEnabled());
    QVERIFY(!C<QPushButton>("btnMoveDn")->isEnabled());

    // Two marked go over last first; the one now in the first's place is
    // marked.
    avail->clearSelection();
    // Marks rows 1 and 3 only.
    avail->item(1)->setSelected(true);
    avail->item(3)->setSelected(true);
    // Texts are taken before the move, because the rows shift once marked items leave.
    const QString second = avail->item(1)->text(), fourth = avail->item(3)->text();
    const QString next = avail->item(2)->text();
    // The two marked items are appended after the eight defaults, last first. Original row 2 then
    // drops into row 1 and becomes the marked item.
    Click(*d, "IncludeBtn");
    QCOMPARE(Items(*sel).mid(8), (QStringList{fourth, second}));
    QCOMPARE(Marked(*avail), QStringList{next});

    // Up and down: enabled by the mark's place.
    sel->setCurrentRow(0, QItemSelectionModel::ClearAndSelect);
    QVERIFY(!C<QPushButton>("btnMoveUp")->isEnabled());
    QVERIFY(C<QPushButton>("btnMoveDn")->isEnabled());
    // Down swaps rows 0 and 1, and the mark follows the moved item.
    Click(*d, "btnMoveDn");
    QCOMPARE(Items(*sel).mid(0, 2), (QStringList{"First Name", "Last Name"}));
    QCOMPARE(Marked(*sel), QStringList{"Last Name"});
    // With the last row marked, Up is enabled and Down is disabled.
    sel->setCurrentRow(sel->count() - 1, QItemSelectionModel::ClearAndSelect);
    QVERIFY(C<QPushButton>("btnMoveUp")->isEnabled());
    QVERIFY(!C<QPushButton>("btnMoveDn")->isEnabled());
    Click(*d, "btnMoveUp");
    // Up swaps the last two rows back, so they read second, then fourth.
    QCOMPARE(Items(*sel).mid(8), (QStringList{second, fourth}));

    // Dragging "ID" (row 2) onto "First Name" (row 0).
    QWidget* viewport = sel->viewport();
    const QPoint from = sel->visualItemRect(sel->item(2)).center();
    const QPoint onto = sel->visualItemRect(sel->item(0)).center();
    QTest::mousePress(viewport, Qt::LeftButton, {}, from);
    // The move event carries the held left button between the press and the release.
    QMouseEvent move(QEvent::MouseMove, onto, viewport->mapToGlobal(onto), Qt::NoButton,
                     Qt::LeftButton, {});
    QApplication::sendEvent(viewport, &move);
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, onto);
    // Dropping onto row 0 puts ID ahead of First Name, giving ID, First Name, Last Name.
    QCOMPARE(Items(*sel).mid(0, 3), (QStringList{"ID", "First Name", "Last Name"}));

    // All back, then all over again: buttons follow the lists.
    Click(*d, "ExcAllBtn");
    QCOMPARE(sel->count(), 0);
    QVERIFY(!C<QPushButton>("ExcludeBtn")->isEnabled());
    QVERIFY(!C<QPushButton>("ExcAllBtn")->isEnabled());
    QVERIFY(C<QPushButton>("IncAllBtn")->isEnabled());
    Click(*d, "IncAllBtn");
    QCOMPARE(avail->count(), 0);
    // Including all gives every column in alphabetical order, not the order the items had before.
    QStringList all = sorted + defaults;
    all.sort();
    QCOMPARE(Items(*sel), all);
    QVERIFY(!C<QPushButton>("IncludeBtn")->isEnabled());
    QVERIFY(!C<QPushButton>("IncAllBtn")->isEnabled());
    // Column moves count as a display change.
    QVERIFY(d->DisplayChanged());
    Ok();
    QCOMPARE(settings->DisplayColumns.front(), std::string("Tag"));
    // Twenty-eight columns: "Tag" followed by all twenty-seven offered.
    QCOMPARE(settings->DisplayColumns.size(), std::size_t(28));
  }

  // Columns the settings name are shown in their order; unknown names are
  // dropped and the rest offered. Loading alone changes nothing to apply.
  void columnsComeFromTheSettings() {
    // Set before Open, since the dialog loads its columns when it is built.
    settings->DisplayColumns = {"Tag", "Sex", "bogus", "Last Name"};
    Open();
    // "Tag" is never shown and "bogus" is dropped. The known names keep their stored order.
    QCOMPARE(Items(*C<QListWidget>("lbxColsSel")), (QStringList{"Sex", "Last Name"}));
    // Twenty-seven offered columns minus the two shown leaves twenty-five.
    QCOMPARE(C<QListWidget>("lbxColsAvail")->count(), 25);
    QVERIFY(!d->DisplayChanged());
    QVERIFY(!d->ResultsTabClicked());
    // The splash option is not a display setting, but tree hover is.
    Click(*d, "cbShowSplash");
    QVERIFY(!d->DisplayChanged());
    Click(*d, "cbTreeMouseOver");
    QVERIFY(d->DisplayChanged());
    Click(*d, "cbResultsLastTab");
    QVERIFY(d->ResultsTabClicked());
  }

  // The page shown on "OK" is remembered, sub-pages as 20 + their index,
  // and the next dialog opens on it.
  void lastPageIsRemembered_data() {
    // The top-level page.
    QTest::addColumn<QString>("page");
    // The report sub-page caption, or empty for other pages.
    QTest::addColumn<QString>("sub");
    // The value expected in PrefsLastTab.
    QTest::addColumn<int>("code");
    // Top-level pages store their own index, 0, 1, 3, 4 and 5. Reports, between General and
    // Export, stores 20 plus the sub-page's index instead, so Individual gives 20.
    QTest::newRow("start up") << "Start Up"
                              << "" << 0;
    QTest::newRow("general") << "General"
                             << "" << 1;
    QTest::newRow("export") << "Export"
                            << "" << 3;
    QTest::newRow("display") << "Display"
                             << "" << 4;
    QTest::newRow("color codes") << "Color Codes"
                                 << "" << 5;
    QTest::newRow("individual") << "Reports"
                                << "Individual" << 20;
    QTest::newRow("family group") << "Reports"
                                  << "Family Group" << 21;
    QTest::newRow("descendant") << "Reports"
                                << "Descendant" << 22;
    QTest::newRow("ahnentafel") << "Reports"
                                << "Ahnentafel" << 23;
    QTest::newRow("register") << "Reports"
                              << "Register" << 24;
    QTest::newRow("name list") << "Reports"
                               << "Name List" << 25;
  }
  void lastPageIsRemembered() {
    QFETCH(QString, page);
    QFETCH(QString, sub);
    QFETCH(int, code);
    Open();
    // Both tab widgets are set by caption. An empty sub caption is expected to match no tab,
    // leaving pgcReports alone.
    for (auto [tabs, caption] :
         {std::pair{C<QTabWidget>("pgcPrefs"), page}, std::pair{C<QTabWidget>("pgcReports"), sub}})
      for (int k = 0; k < tabs->count(); ++k)
        if (tabs->tabText(k) == caption) tabs->setCurrentIndex(k);
    // Clicked directly, so the chosen pages stay shown at "OK".
    Ok();
    // -1 tells an unwritten key apart from page 0.
    QCOMPARE(settings->GetInt("PrefsLastTab", -1), code);

    // Replacing d destroys the confirmed dialog. The new one is run modally instead of shown.
    d = std::make_unique<TPrefs>(*settings, *front);
    QString shown, shownSub;
    // Registered before Run: it records both shown pages and cancels, so Run returns false.
    kx::test::WhenShows<TPrefs>([&](TPrefs& again) {
      shown = ShownTab(*Control<QTabWidget>(again, "pgcPrefs"));
      shownSub = ShownTab(*Control<QTabWidget>(again, "pgcReports"));
      Control<QPushButton>(again, "btnCancel")->click();
    });
    QVERIFY(!d->Run());
    QCOMPARE(shown, page);
    // The sub-page is checked only for report rows.
    if (!sub.isEmpty()) QCOMPARE(shownSub, sub);
  }

  // The two reports without options say so.
  void reportsWithoutOptions() {
    Open();
    // Each page has its own lblNoOptions, so the label is searched for inside that page.
    for (const char* page : {"tsRptIndividual", "tsRptDescendant"})
      QCOMPARE(Control<QLabel>(*C<QWidget>(page), "lblNoOptions")->text(),
               QString("(there are currently no options available for this report)"));
  }

  // Help asks for the page's context; the association is asked for only
  // when "AssocGED" changed, and never on Cancel.
  void helpAndAssociation() {
    Open();
    QList<int> contexts;
    // Collects every context the dialog asks help for.
    d->OnHelp = [&](int context) { contexts << context; };
    // Pages 0 to 5 in pgcPrefs order, from Start Up to Color Codes.
    for (int page = 0; page < 6; ++page) {
      C<QTabWidget>("pgcPrefs")->setCurrentIndex(page);
      C<QPushButton>("btnHelp")->click();
    }
    // Color Codes, at index 5, asks for context 0.
    QCOMPARE(contexts, (QList<int>{490, 570, 580, 590, 550, 0}));

    QList<bool> asked;
    // Records each request and whether association was asked on or off. It is copied into each
    // dialog but appends to the same list.
    auto seam = [&](bool on) { asked << on; };
    Open();
    d->OnAssociate = seam;
    // "OK" with AssocGED unchanged asks nothing.
    Ok();
    QVERIFY(asked.isEmpty());
    Open();
    d->OnAssociate = seam;
    Click(*d, "cbAssocGED");
    // A changed AssocGED that is cancelled asks nothing.
    C<QPushButton>("btnCancel")->click();
    QVERIFY(asked.isEmpty());
    Open();
    d->OnAssociate = seam;
    Click(*d, "cbAssocGED");
    Ok();
    // Switched on and confirmed: one request, asking association on.
    QCOMPARE(asked, QList<bool>{true});
    // Reopened with AssocGED stored on, so the click switches it off and the request asks for
    // false.
    Open(settings->SettingsLines);
    d->OnAssociate = seam;
    Click(*d, "cbAssocGED");
    Ok();
    QCOMPARE(asked, (QList<bool>{true, false}));
  }

  // Before the register report only its page shows and only it is
  // written, whatever the hidden pages hold.
  void registerOnlyWritesItsPage() {
    // Only "Tag" is stored, so no display column is selected. Together with an Other delimiter
    // left blank, a full "OK" would refuse twice.
    settings->DisplayColumns = {"Tag"};
    Open({"ExpDelimOther=-1", "ExpDelimTab=0"});
    // Set after Open, on the dialog that is already shown.
    d->SetRegisterOnly(true);
    Click(*d, "cbRptRegNotes");
    Ok();
    // No refusal: the delimiter and column checks of the hidden pages are skipped.
    QVERIFY(front->messages.empty());
    QVERIFY(d->Confirmed());
    QCOMPARE(Value("RptRegNotes"), std::string("-1"));
    // Other pages' keys are not written at all and read back empty.
    QCOMPARE(Value("ShowSplash"), std::string());
    // 24 is the Register sub-page, 20 plus its index.
    QCOMPARE(Value("PrefsLastTab"), std::string("24"));
  }
};

// Creates the application and runs each private slot, with init and cleanup around each function
// and data row. The moc include is needed because the Q_OBJECT class is declared in this file.
QTEST_MAIN(TestPrefs)
#include "tst_prefs.moc"
