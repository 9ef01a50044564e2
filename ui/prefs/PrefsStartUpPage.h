#pragma once
// The "Start Up" page of the preferences: what happens when the program
// starts and opens a file, the start-up action, how lines are joined,
// adoptions, several copies and the ".ged" association. The last person
// and the last tree are choices only while the last file is reopened.
//
// A child of the dialog; user-interface thread only.

#include "ui/prefs/PrefsCheckBoxes.h"
#include "ui/prefs/PrefsPage.h"

class QButtonGroup;
class QCheckBox;

namespace kx::ui {

class PrefsStartUpPage : public PrefsPage {
  Q_OBJECT
public:
  explicit PrefsStartUpPage(QWidget* parent = nullptr);

  void Load(const Settings& settings) override;
  void Store(Settings& settings) const override;

private:
  void LastFileChanged();

  PrefsCheckBoxes boxes_;
  QCheckBox* lastFile_ = nullptr;
  QCheckBox* lastPerson_ = nullptr;
  QCheckBox* lastTree_ = nullptr;
  QButtonGroup* action_ = nullptr;
};

} // namespace kx::ui
