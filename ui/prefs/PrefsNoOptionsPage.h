#pragma once
// A sub-page of the preferences' "Reports" page for a report that has no
// options of its own: it says so and edits nothing.
//
// A child of the dialog; user-interface thread only.

#include "ui/prefs/PrefsPage.h"

namespace kx::ui {

class PrefsNoOptionsPage : public PrefsPage {
  Q_OBJECT
public:
  PrefsNoOptionsPage(const QString& objectName, QWidget* parent = nullptr);

  void Load(const Settings&) override {}
  void Store(Settings&) const override {}
};

} // namespace kx::ui
