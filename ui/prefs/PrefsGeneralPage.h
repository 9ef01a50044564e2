#pragma once
// The "General" page of the preferences: where the results list sits, tag
// lists, spouse watches, the hover information of the results view, the
// trees and the parent, spouse and child lists (each "Show full Info Box"
// a choice only while its hover box is on), upper-case surnames, what to
// do when the open file changes on disk, and the GEDCOM editor.
//
// The editor chosen with its button is kept by the page and written only
// with the others on "OK", so "Cancel" leaves the setting as it was.
//
// A child of the dialog; the front end must outlive it. User-interface
// thread only.

#include <string>

#include "ui/prefs/PrefsCheckBoxes.h"
#include "ui/prefs/PrefsPage.h"

class QCheckBox;
class QComboBox;
class QPushButton;

namespace kx {
class FrontEnd;
}

namespace kx::ui {

class PrefsGeneralPage : public PrefsPage {
  Q_OBJECT
public:
  explicit PrefsGeneralPage(FrontEnd& frontEnd, QWidget* parent = nullptr);

  void Load(const Settings& settings) override;
  void Store(Settings& settings) const override;

  // The editor that "OK" would write (empty: the default one).
  const std::string& Editor() const { return editor_; }

signals:
  // A hover box or its "Show full Info Box" was clicked.
  void displayTouched();
  // "Show Results in last Tab" was clicked.
  void resultsTabClicked();

private:
  struct Hover {
    QCheckBox* mouseOver;
    QCheckBox* infoBox;
  };
  void HoverChanged(const Hover& hover);
  void ChooseEditor();
  void ShowEditor();

  FrontEnd& frontEnd_;
  PrefsCheckBoxes boxes_;
  Hover hovers_[3] = {};
  QComboBox* reload_ = nullptr;
  QPushButton* editorButton_ = nullptr;
  std::string editor_;
};

} // namespace kx::ui
