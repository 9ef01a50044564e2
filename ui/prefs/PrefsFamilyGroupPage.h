#pragma once
// The "Family Group" sub-page of the preferences' "Reports" page: notes,
// sources and the to-do items of parents and children on group sheets.
//
// A child of the dialog; user-interface thread only.

#include "ui/prefs/PrefsCheckBoxes.h"
#include "ui/prefs/PrefsPage.h"

namespace kx::ui {

class PrefsFamilyGroupPage : public PrefsPage {
  Q_OBJECT
public:
  explicit PrefsFamilyGroupPage(QWidget* parent = nullptr);

  void Load(const Settings& settings) override { boxes_.Load(settings); }
  void Store(Settings& settings) const override { boxes_.Store(settings); }

private:
  PrefsCheckBoxes boxes_;
};

} // namespace kx::ui
