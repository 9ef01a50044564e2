#pragma once
// The check boxes of a preferences page that each stand for one boolean
// setting: made with their object name and caption, loaded from the
// setting (its default when absent or unreadable) and stored back as
// "-1"/"0".
//
// Owned by its page; the boxes are the page's children. User-interface
// thread only.

#include <vector>

class QCheckBox;
class QWidget;

namespace kx {
class Settings;
}

namespace kx::ui {

class PrefsCheckBoxes {
public:
  // A box for key; the key must be in the settings table.
  QCheckBox* Add(QWidget* parent, const char* name, const char* caption, const char* key);

  void Load(const Settings& settings) const;
  void Store(Settings& settings) const;

private:
  struct Box {
    QCheckBox* box;
    const char* key;
  };
  std::vector<Box> boxes_;
};

} // namespace kx::ui
