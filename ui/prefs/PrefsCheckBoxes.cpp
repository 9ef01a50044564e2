/*
 * Pairs each check box with its boolean settings key. Add creates the box and records the pair;
 * Load and Store walk the pairs in the order they were added.
 */
#include "ui/prefs/PrefsCheckBoxes.h"

#include <QCheckBox>

#include "services/base/Settings.h"

namespace kx::ui {

QCheckBox* PrefsCheckBoxes::Add(QWidget* parent, const char* name, const char* caption,
                                const char* key) {
  // The caption is read as UTF-8, while the object name is read as Latin-1.
  auto* box = new QCheckBox(QString::fromUtf8(caption), parent);
  box->setObjectName(QString::fromLatin1(name));
  // The key pointer is kept as given, not copied, so the string must outlive this object.
  boxes_.push_back({box, key});
  return box;
}

void PrefsCheckBoxes::Load(const Settings& settings) const {
  for (const Box& b : boxes_)
    b.box->setChecked(settings.GetBool(b.key));
}

void PrefsCheckBoxes::Store(Settings& settings) const {
  for (const Box& b : boxes_)
    settings.SetBool(b.key, b.box->isChecked());
}

} // namespace kx::ui
