#pragma once
// The "Display" page of the preferences: the columns of the results view
// (at least one; "Tag" always comes first and is not offered), the depth
// limit of tree 1 and dates on the trees.
//
// A child of the dialog; user-interface thread only.

#include "ui/prefs/PrefsPage.h"

class QCheckBox;
class QLineEdit;

namespace kx::ui {

class PrefsColumnSelector;

class PrefsDisplayPage : public PrefsPage {
  Q_OBJECT
public:
  explicit PrefsDisplayPage(QWidget* parent = nullptr);

  void Load(const Settings& settings) override;
  std::string Refusal() const override;
  void Store(Settings& settings) const override;

signals:
  // The columns were changed in any way.
  void displayTouched();

protected:
  void showEvent(QShowEvent* event) override;

private:
  PrefsColumnSelector* columns_ = nullptr;
  QLineEdit* maxTree_ = nullptr;
  QCheckBox* datesOnTrees_ = nullptr;
};

} // namespace kx::ui
