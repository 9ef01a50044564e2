#pragma once
// Sets the captions of the language table on the main window's controls,
// found by their object names: menus and items, labels, group boxes, radio
// buttons, tab pages, combo-box entries and the labels of labelled edits
// (the QLabel named after the edit + "Label").

class QWidget;

namespace kx {
class Language;
}

namespace kx::ui {

void ApplyCaptions(QWidget& window, const Language& language);

} // namespace kx::ui
