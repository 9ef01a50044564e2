#pragma once
// The colour-code dialog ("Kinvex Color Code"): the name, the boldness and
// the two colours of one colour code (1 to 6), with a sample. The colour
// buttons open a colour chooser; a colour equal to the control's own (the
// button face behind, the window text in front) is kept as "DEFAULT".
// "OK" stores the code and writes its four settings (ApplyDialogValues).
//
// Modal; the colour-code table and the settings must outlive it.
// User-interface thread only.

#include <QDialog>

#include <functional>
#include <optional>
#include <vector>

#include "markers/ColorCodes.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace kx {
class Settings;
}

namespace kx::ui {

class TfrmColorCode : public QDialog {
  Q_OBJECT
public:
  TfrmColorCode(std::vector<JColorCode>& codes, int n, Settings& settings,
                QWidget* parent = nullptr);

  // Opens the dialog for code n; true when it was closed with "OK".
  static bool Run(QWidget* parent, std::vector<JColorCode>& codes, int n, Settings& settings);

  // What the controls hold now.
  ColorCodeDialogValues Values() const;

  // The colour chooser: the colour picked from initial, nullopt when
  // cancelled. Default: QColorDialog.
  std::function<std::optional<QColor>(const QColor& initial, const QString& title)> ChooseColor;

private:
  void Build();
  void Show(const ColorCodeDialogValues& values);
  void PickBack();
  void PickFore();
  // OK: the values go to the colour code and its settings.
  void Confirm();
  void UpdateSample();
  QColor ButtonFace() const;
  QColor WindowText() const;

  std::vector<JColorCode>& codes_;
  const int n_;
  Settings& settings_;
  std::optional<Rgb> back_, fore_;
  QLineEdit* edtName_ = nullptr;
  QCheckBox* cbxBold_ = nullptr;
  QPushButton* pnlBtnBack_ = nullptr;
  QPushButton* pnlBtnFore_ = nullptr;
  QLabel* pnlSample_ = nullptr;
};

} // namespace kx::ui
