#pragma once
// The "Register" sub-page of the preferences' "Reports" page: the options
// of the register report, also shown alone before that report when
// "RptRegShowPrefs" asks for it.
//
// A child of the dialog; user-interface thread only.

#include <vector>

#include "ui/prefs/PrefsPage.h"

class QButtonGroup;
class QCheckBox;
class QLineEdit;

namespace kx::ui {

class PrefsRegisterPage : public PrefsPage {
  Q_OBJECT
public:
  explicit PrefsRegisterPage(QWidget* parent = nullptr);

  void Load(const Settings& settings) override;
  void Store(Settings& settings) const override;

private:
  struct Box {
    QCheckBox* box;
    const char* key;
  };
  QLineEdit* generations_ = nullptr;
  QButtonGroup* sources_ = nullptr;
  std::vector<Box> boxes_;
};

} // namespace kx::ui
