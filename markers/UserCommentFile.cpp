#include "markers/UserCommentFile.h"

#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

#include "model/Model.h"
#include "search/match/TextRoutines.h"
#include "services/base/DebugLog.h"
#include "services/base/FileBytes.h"
#include "services/base/FrontEnd.h"

namespace kx {

namespace {

void ApplyLine(Model& model, std::string_view line) {
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  const std::size_t at = line.find('@');
  const std::string_view id =
      at == std::string_view::npos ? std::string_view() : Trim(line.substr(0, at));
  const std::string_view comment = at == std::string_view::npos ? line : line.substr(at + 1);
  if (JInd* person = id.empty() ? nullptr : model.Individuals.ItemOf(id))
    person->UserComment = comment;
}

// Applies every whole line of bytes and keeps the unfinished rest.
void ApplyLines(Model& model, std::string& bytes) {
  std::size_t start = 0;
  for (std::size_t end; (end = bytes.find('\n', start)) != std::string::npos; start = end + 1)
    ApplyLine(model, std::string_view(bytes).substr(start, end - start));
  bytes.erase(0, start);
}

} // namespace

void ReadUserComments(Model& model, const std::string& gedcomPath, FrontEnd& frontEnd,
                      DebugLog& log) {
  const std::string name = gedcomPath + ".UCL";
  std::error_code exists;
  if (!std::filesystem::exists(name, exists)) return;

  const int fd = ::open(name.c_str(), O_RDONLY | O_CLOEXEC);
  struct stat st {};
  int error = fd < 0 ? errno : ::fstat(fd, &st) != 0 ? errno : S_ISDIR(st.st_mode) ? EISDIR : 0;
  if (error != 0) {
    if (fd >= 0) ::close(fd);
    frontEnd.Message("Cannot open User Comment file: \r\n" + SystemErrorText(error));
    log.Log(1, "Error Opening Comment File for input: " + name + " ->" + SystemErrorText(error));
    return;
  }
  std::string pending;
  char buffer[8192];
  for (;;) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      error = errno;
      break;
    }
    if (n == 0) break;
    pending.append(buffer, static_cast<std::size_t>(n));
    ApplyLines(model, pending);
  }
  ::close(fd);
  if (error != 0) {
    frontEnd.Message("Error reading User Comment file: \r\n" + SystemErrorText(error));
    log.Log(1, "Error Reading Comment File for input: " + name + " ->" + SystemErrorText(error));
    return;
  }
  if (!pending.empty()) ApplyLine(model, pending);
}

} // namespace kx
