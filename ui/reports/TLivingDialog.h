#pragma once
// TLivingDialog: "Living people in reports and exports" (Tools, "Living
// People..."): include them as they are, make them private or leave them
// out, and the years after which a person without a death is taken for
// dead. Reads and writes the settings "LivingInOutput" and "LivingYears"
// (privacy/LivingChoice.h), which the Reports and Export pages of the
// preferences may show later. On screen nothing changes: the choice is
// about what leaves the program. User-interface thread only.
#include <QDialog>

class QRadioButton;
class QSpinBox;

namespace kx {
class Settings;
}

namespace kx::ui {

class TLivingDialog : public QDialog {
  Q_OBJECT
public:
  TLivingDialog(Settings& settings, QWidget* parent = nullptr);

  // Shows the dialog modally; OK writes the choice into the settings and
  // returns true.
  bool Run();

private:
  void Take();

  Settings& settings_;
  QRadioButton* choices_[3] = {};
  QSpinBox* years_ = nullptr;
};

} // namespace kx::ui
