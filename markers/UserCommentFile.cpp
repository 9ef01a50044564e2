/*
 * Reads the ".UCL" comment file beside the GEDCOM file and sets UserComment on the people it
 * names. ReadUserComments reads the whole file within a size bound, ApplyLines handles each
 * complete line through ApplyLine, and the last line without a line break is applied afterwards.
 */
#include "markers/UserCommentFile.h"

#include <cstdint>
#include <filesystem>

#include "model/Model.h"
#include "search/match/TextRoutines.h"
#include "services/base/DebugLog.h"
#include "services/base/FileBytes.h"
#include "services/base/FrontEnd.h"

namespace kx {

namespace {

void ApplyLine(Model& model, std::string_view line) {
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  // Only the first "@" splits the line, so "I12 @Born @ sea" gives ID "I12" and comment "Born @
  // sea". A line with no "@" has no ID and changes nobody.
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
  // symlink_status does not follow a link, so a link whose target is gone counts as present and
  // goes on to the read instead of being taken as absent.
  if (!std::filesystem::exists(std::filesystem::symlink_status(name, exists))) return;

  // One line a person, each far shorter than 2 KB, and room to spare.
  const std::uint64_t bound =
      2048 * static_cast<std::uint64_t>(model.Individuals.Count()) + (16U << 20);
  std::string bytes;
  if (const int error = ReadWholeFile(name, bytes, bound); error != 0) {
    frontEnd.Message("Cannot open User Comment file: \r\n" + FileReadErrorText(error, name));
    log.Log(1, "Error Opening Comment File for input: " + name + " ->" +
                   FileReadErrorText(error, name));
    return;
  }
  ApplyLines(model, bytes);
  // The last line has no LF after it, so ApplyLines left it in bytes.
  if (!bytes.empty()) ApplyLine(model, bytes);
}

} // namespace kx
