#pragma once
// The "Export" page of the preferences: the split GEDCOM files' notes and
// source, the delimited export's file extension and delimiter, and opening
// the exported file, and what becomes of living people in every report and
// export ("LivingInOutput": one choice for all outputs, so that it is set in
// one place). The other delimiter may be typed only while "&Other"
// is chosen, and "OK" refuses it blank.
//
// A child of the dialog; user-interface thread only.

#include "ui/prefs/PrefsCheckBoxes.h"
#include "ui/prefs/PrefsPage.h"

class QComboBox;
class QLineEdit;
class QRadioButton;

namespace kx::ui {

class PrefsExportPage : public PrefsPage {
  Q_OBJECT
public:
  explicit PrefsExportPage(QWidget* parent = nullptr);

  void Load(const Settings& settings) override;
  std::string Refusal() const override;
  void Store(Settings& settings) const override;

private:
  void DelimiterChanged();

  PrefsCheckBoxes boxes_;
  QRadioButton* xls_ = nullptr;
  QRadioButton* csv_ = nullptr;
  QRadioButton* tab_ = nullptr;
  QRadioButton* other_ = nullptr;
  QLineEdit* otherText_ = nullptr;
  QComboBox* living_ = nullptr;
};

} // namespace kx::ui
