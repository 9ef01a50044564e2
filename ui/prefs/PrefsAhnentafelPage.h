#pragma once
// The "Ahnentafel" sub-page of the preferences' "Reports" page: details,
// and the colour and symbol of each grandparent's line (A to D).
//
// A child of the dialog; user-interface thread only.

#include "ui/prefs/PrefsCheckBoxes.h"
#include "ui/prefs/PrefsPage.h"

class QComboBox;
class QLineEdit;

namespace kx::ui {

class PrefsAhnentafelPage : public PrefsPage {
  Q_OBJECT
public:
  explicit PrefsAhnentafelPage(QWidget* parent = nullptr);

  void Load(const Settings& settings) override;
  void Store(Settings& settings) const override;

private:
  struct Line {
    QComboBox* color;
    QLineEdit* symbol;
  };
  PrefsCheckBoxes boxes_;
  Line lines_[4] = {};
};

} // namespace kx::ui
