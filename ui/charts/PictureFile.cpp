/*
 * Provides the three steps a picture save takes, for charts and statistics pictures alike: choose
 * a file, check that it may be written, then write the bytes and report the outcome through the
 * front end.
 */
#include "ui/charts/PictureFile.h"

#include <string_view>

#include "services/base/FileBytes.h"
#include "services/base/FrontEnd.h"
#include "services/base/SafeFile.h"

namespace kx::ui {

std::optional<std::string> ChoosePictureFile(FrontEnd& frontEnd, const std::string& caption,
                                             const std::string& filter,
                                             const std::string& suggested) {
  std::optional<std::string> chosen = frontEnd.ChooseSaveFile(caption, filter, suggested);
  // An empty choice is treated as a cancel.
  if (chosen && chosen->empty()) return std::nullopt;
  return chosen;
}

bool MayWritePicture(FrontEnd& frontEnd, const std::string& gedcomPath, const std::string& path) {
  // The guard against the open GEDCOM file applies only when its path is known.
  if (!gedcomPath.empty() && WouldReplace(path, gedcomPath)) {
    frontEnd.Message("The picture would overwrite the open GEDCOM file; nothing was written: \r\n" +
                     path);
    return false;
  }
  // The overwrite question is asked only when something stands at path; Cancel refuses the write.
  return !TargetTaken(path) || frontEnd.Message("File already exists.  OK to OverWrite?\r\n" + path,
                                                Buttons::OkCancel) == Answer::Ok;
}

bool WritePicture(FrontEnd& frontEnd, const std::string& path, const QByteArray& bytes) {
  const int error = WriteFileSafely(
      path, std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
  // A nonzero error is shown with the system's text for it, and the status line is left unchanged.
  if (error != 0) {
    frontEnd.Message("The picture could not be written: \r\n" + path + "\r\n" +
                     SystemErrorText(error));
    return false;
  }
  frontEnd.ShowStatus(StatusKind::Status, "Picture written: " + path);
  return true;
}

} // namespace kx::ui
