#pragma once
// Saving a picture (a chart or a statistics picture): the program's save
// dialog, never the open GEDCOM file, the overwrite question, the bytes
// through SafeFile and a failure reported as one. User-interface thread.

#include <QByteArray>

#include <optional>
#include <string>

namespace kx {
class FrontEnd;
}

namespace kx::ui {

// The file the user chooses in the save dialog, nullopt when cancelled.
// filter: "Caption|*.ext|..." as the front end takes it.
std::optional<std::string> ChoosePictureFile(FrontEnd& frontEnd, const std::string& caption,
                                             const std::string& filter,
                                             const std::string& suggested);

// Whether path may be written: not the GEDCOM file (a message says so) and,
// when something stands there, the user said OK to overwriting it.
bool MayWritePicture(FrontEnd& frontEnd, const std::string& gedcomPath, const std::string& path);

// Writes bytes to path through SafeFile; a failure is shown with the
// system's error text. A status line tells of a success.
bool WritePicture(FrontEnd& frontEnd, const std::string& path, const QByteArray& bytes);

} // namespace kx::ui
