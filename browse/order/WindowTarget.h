#pragma once
// Which window a person is shown in. The byte values are the letters the
// debug log and the hand-over between copies use.

namespace kx {

enum class WindowTarget : char {
  Main = 'M',      // the main window
  Alternate = 'A', // the alternate individual window
};

} // namespace kx
