#pragma once
// TPrefs: the preferences dialog ("Kinvex Preferences"). Its pages read the
// settings when the dialog is made and write them back on "OK"; the dialog
// also remembers the page shown ("PrefsLastTab": a main page's index, or
// 20 + the sub-page's index on the "Reports" page) and opens on it again.
// The caller applies what takes effect at once and saves the settings file.
//
// Pages so far: "Reports" with its "Register" sub-page. Further pages are
// PrefsPage objects added in the constructor under their fixed index.
//
// In register-report mode (before the register report) only the
// "Register" sub-page shows.
//
// Modal; the settings and the front end must outlive it. User-interface
// thread only.

#include <QDialog>

#include <vector>

class QTabWidget;

namespace kx {
class FrontEnd;
class Settings;
} // namespace kx

namespace kx::ui {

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
  // Shows the dialog modally; true when it was closed with "OK" (the
  // settings are written then).
  bool Run();
  bool Confirmed() const { return confirmed_; }

  // The "PrefsLastTab" value of the page shown now.
  int ShownPage() const;

private:
  struct Page {
    PrefsPage* page;
    int main;
    int sub; // -1: a main page
  };
  void AddReportPage(PrefsPage* page, int sub, const QString& caption);
  void ShowPage(int code);
  void Ok();

  Settings& settings_;
  FrontEnd& frontEnd_;
  QTabWidget* pages_ = nullptr;
  QTabWidget* reportPages_ = nullptr;
  std::vector<Page> all_;
  bool registerOnly_ = false;
  bool confirmed_ = false;
};

} // namespace kx::ui
