#pragma once
// Buttons of the dialogs, made with their object name and caption in one
// call. Button's push buttons are not auto-default: only the dialog's own
// default button reacts to Enter. A button box's buttons keep Qt's ways.

#include <QDialogButtonBox>

class QPushButton;
class QRadioButton;
class QWidget;

namespace kx::ui {

QRadioButton* Radio(QWidget* parent, const char* name, const char* caption);
QPushButton* Button(QWidget* parent, const char* name, const char* caption);
// A button of box in role; AddDefaultButton's is the dialog's default.
QPushButton* AddButton(QDialogButtonBox* box, const char* name, const char* caption,
                       QDialogButtonBox::ButtonRole role);
QPushButton* AddDefaultButton(QDialogButtonBox* box, const char* name, const char* caption,
                              QDialogButtonBox::ButtonRole role);

} // namespace kx::ui
