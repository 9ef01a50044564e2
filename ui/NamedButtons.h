#pragma once
// Buttons of the find dialogs, made with their object name and caption in
// one call. Push buttons are not auto-default: only the dialog's own
// default button reacts to Enter.

class QPushButton;
class QRadioButton;
class QWidget;

namespace kx::ui {

QRadioButton* Radio(QWidget* parent, const char* name, const char* caption);
QPushButton* Button(QWidget* parent, const char* name, const char* caption);

} // namespace kx::ui
