/*
 * Small factories that create a button with its object name and Latin-1 caption in one call; the
 * widget is owned by parent or by the button box.
 */
#include "ui/widgets/NamedButtons.h"

#include <QPushButton>
#include <QRadioButton>

namespace kx::ui {

QRadioButton* Radio(QWidget* parent, const char* name, const char* caption) {
  auto* button = new QRadioButton(QString::fromLatin1(caption), parent);
  button->setObjectName(QString::fromLatin1(name));
  return button;
}

QPushButton* Button(QWidget* parent, const char* name, const char* caption) {
  auto* button = new QPushButton(QString::fromLatin1(caption), parent);
  button->setObjectName(QString::fromLatin1(name));
  // Not auto-default, so Enter inside the dialog does not press this button just because it has
  // focus.
  button->setAutoDefault(false);
  return button;
}

QPushButton* AddButton(QDialogButtonBox* box, const char* name, const char* caption,
                       QDialogButtonBox::ButtonRole role) {
  QPushButton* button = box->addButton(QString::fromLatin1(caption), role);
  button->setObjectName(QString::fromLatin1(name));
  return button;
}

QPushButton* AddDefaultButton(QDialogButtonBox* box, const char* name, const char* caption,
                              QDialogButtonBox::ButtonRole role) {
  QPushButton* button = AddButton(box, name, caption, role);
  // Marks it as the dialog's default button, the one Enter presses.
  button->setDefault(true);
  return button;
}

} // namespace kx::ui
