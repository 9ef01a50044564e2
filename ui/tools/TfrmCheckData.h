#pragma once
// TfrmCheckData: the dialog of "Check the Data...": every rule of the data
// check with its switch and, where it has one, its threshold, grouped as
// the rules are; how far "about" dates reach; Soundex for duplicates. The
// choice is read from and written to the settings (in memory; the window
// saves them at exit). User-interface thread.

#include <QDialog>

#include <array>

#include "checks/CheckOptions.h"

class QCheckBox;
class QSpinBox;

namespace kx {
class Settings;
}

namespace kx::ui {

class TfrmCheckData : public QDialog {
  Q_OBJECT
public:
  explicit TfrmCheckData(QWidget* parent = nullptr);

  void SetOptions(const CheckOptions& options);
  CheckOptions Options() const;

  // Shows the dialog with the options of the settings; on OK stores the
  // choice there and returns true.
  bool Ask(Settings& settings);

private:
  std::array<QCheckBox*, CheckRuleCount> switches_{};
  std::array<QSpinBox*, CheckRuleCount> thresholds_{};
  QSpinBox* aboutYears_ = nullptr;
  QCheckBox* soundex_ = nullptr;
};

} // namespace kx::ui
