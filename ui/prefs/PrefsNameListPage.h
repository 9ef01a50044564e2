#pragma once
// The "Name List" sub-page of the preferences' "Reports" page: what the
// name list report prints beside each name.
//
// A child of the dialog; user-interface thread only.

#include "ui/prefs/PrefsCheckBoxes.h"
#include "ui/prefs/PrefsPage.h"

namespace kx::ui {

class PrefsNameListPage : public PrefsPage {
  Q_OBJECT
public:
  explicit PrefsNameListPage(QWidget* parent = nullptr);

  void Load(const Settings& settings) override { boxes_.Load(settings); }
  void Store(Settings& settings) const override { boxes_.Store(settings); }

private:
  PrefsCheckBoxes boxes_;
};

} // namespace kx::ui
