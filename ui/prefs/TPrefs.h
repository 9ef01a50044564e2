#pragma once
// TPrefs: the preferences dialog ("Kinvex Preferences"). Its pages read the
// settings when the dialog is made and write them back on "OK", after every
// page has agreed (a page that refuses shows its message and is shown, and
// the dialog stays open). "Cancel", or closing the window, writes nothing,
// not even the editor or a colour code chosen meanwhile. The dialog also
// remembers the page shown ("PrefsLastTab": a main page's index, or 20 +
// the sub-page's index on the "Reports" page) and opens on it again.
//
// The caller applies what takes effect at once (see the flags below) and
// saves the settings file; the ".ged" association goes through
// OnAssociate, which the dialog calls on "OK" when "AssocGED" changed.
//
// In register-report mode (before the register report) only the
// "Register" sub-page shows, and only it is written.
//
// Modal; the settings, the front end and the colour-code table must
// outlive it. User-interface thread only.

#include <QDialog>

#include <functional>
#include <vector>

#include "model/JColorCode.h"

class QTabWidget;

namespace kx {
class FrontEnd;
class Settings;
} // namespace kx

namespace kx::ui {

class PrefsColorCodesPage;
class PrefsPage;

class TPrefs : public QDialog {
  Q_OBJECT
public:
  // The main pages and the "Reports" sub-pages by their fixed index.
  enum MainPage { StartUp = 0, General = 1, Reports = 2, Export = 3, Display = 4, ColorCodes = 5 };
  enum ReportPage {
    Individual = 0,
    FamilyGroup = 1,
    Descendant = 2,
    Ahnentafel = 3,
    Register = 4,
    NameList = 5
  };

  TPrefs(Settings& settings, FrontEnd& frontEnd, QWidget* parent = nullptr);

  // Set before the dialog is shown.
  void SetRegisterOnly(bool registerOnly);
  // The program's colour-code table, updated on "OK" for the codes edited.
  void SetColorCodes(std::vector<JColorCode>* codes);
  // Shows the dialog modally; true when it was closed with "OK" (the
  // settings are written then).
  bool Run();
  bool Confirmed() const { return confirmed_; }

  // "Show Results in last Tab" was clicked.
  bool ResultsTabClicked() const { return resultsTab_; }
  // The results-view columns or a hover box were changed: the results view
  // rebuilds its columns, the views their hover information.
  bool DisplayChanged() const { return display_; }
  // A colour code was changed: the views draw people anew.
  bool ColorCodesChanged() const;

  // The "PrefsLastTab" value of the page shown now.
  int ShownPage() const;
  // The help context of the page shown now (0: none).
  int HelpContext() const;

  // Called on "OK" with the new "AssocGED" value when it differs from the
  // one the dialog opened with. Unset: nothing is done.
  std::function<void(bool associate)> OnAssociate;
  // "Help" with the page's context. Unset: says it is not there yet.
  std::function<void(int context)> OnHelp;

private:
  struct Page {
    PrefsPage* page;
    int main;
    int sub; // -1: a main page
  };
  void AddMainPage(PrefsPage* page, int main, const QString& caption);
  void AddReportPage(PrefsPage* page, int sub, const QString& caption);
  void ShowPage(int code);
  void Help();
  void Ok();

  Settings& settings_;
  FrontEnd& frontEnd_;
  QTabWidget* pages_ = nullptr;
  QTabWidget* reportPages_ = nullptr;
  PrefsColorCodesPage* colorCodes_ = nullptr;
  std::vector<Page> all_;
  bool registerOnly_ = false;
  bool confirmed_ = false;
  bool resultsTab_ = false;
  bool display_ = false;
};

} // namespace kx::ui
