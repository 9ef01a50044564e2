#pragma once
// TfrmSpouseSelect: the spouse choice dialog (caption "Kinvex"): a radio
// group "Select a Spouse" with one button per spouse, the first checked,
// and "OK" / "Cancel". Used by the in-law finder and the family group
// sheets.

#include <QDialog>
#include <QStringList>

class QButtonGroup;
class QGroupBox;

namespace kx::ui {

class TfrmSpouseSelect : public QDialog {
  Q_OBJECT
public:
  explicit TfrmSpouseSelect(QWidget* parent = nullptr);

  // Shows the dialog modally with items; the chosen index when confirmed
  // with "OK", else -1.
  int Choose(const QStringList& items);
  // The checked item (-1 none).
  int Selected() const;

private:
  QGroupBox* group_ = nullptr;
  QButtonGroup* buttons_ = nullptr;
};

} // namespace kx::ui
