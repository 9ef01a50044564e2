#pragma once
// Colour texts as the colour codes and the panel keep them, turned into Qt
// colours: "DEFAULT", the toolkit's colour names ("clRed", "clSilver"), the
// control colours ("clWindowText", "clBtnFace") and "$" + eight hex digits
// for 00BBGGRR. Plain decimal numbers (the same 00BBGGRR value) are read
// too, since hand-edited settings files hold them.

#include <QColor>
#include <QPalette>

#include <string_view>

namespace kx::ui {

// clSilver: the person fields' and lists' background without a colour code.
QColor SilverColor();

// The colour text names; fallback for "DEFAULT", an empty text and
// anything that is not a colour. Control colours come from palette.
QColor ColorFromText(std::string_view text, const QPalette& palette, const QColor& fallback);

} // namespace kx::ui
