#pragma once
// ReportRun: the frame around every report: the printed names, the file
// beside the GEDCOM file, the overwrite question, the prologue, the lines,
// the closing "}" and the messages.
//
// A report makes one run, asks Open for its file, writes its lines with
// WriteLine and ends with Finish. The file is written through SafeFile: the
// old file stays whole until the new one is complete, a write failure
// (full disk, removed folder) is shown with the system error and leaves no
// partial file, and "... generated." is shown only for a whole file. A
// report is never written over the open GEDCOM file.
//
// Surnames print in upper case when the run was made with upper set (the
// report reads "UpperRpt" and passes it); nothing global is switched.
// User-interface thread only; one run at a time per file.
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "reports/ReportContext.h"
#include "reports/RtfText.h"

namespace kx {

class JFam;
class JInd;
class SafeFile;

class ReportRun {
public:
  ReportRun(const ReportContext& context, bool upper);
  ~ReportRun();
  ReportRun(const ReportRun&) = delete;
  ReportRun& operator=(const ReportRun&) = delete;

  const ReportContext& Context() const noexcept { return context_; }
  bool Upper() const noexcept { return upper_; }

  // Data text made safe for the document (see RtfText).
  std::string E(std::string_view text) const { return text_.Escape(text); }
  // The person, or the placeholder for a missing one; never nullptr.
  const JInd& Who(const JInd* person) const;
  const JFam& Which(const JFam* family) const;
  // Printed pieces, escaped: given names, surname (upper case with upper),
  // ID.
  std::string G(const JInd* person) const;
  std::string S(const JInd* person) const;
  std::string Id(const JInd* person) const;
  // The printed surname as bytes, for file names.
  std::string PrintedSurname(const JInd& person) const;
  // prefix + given names + printed surname + ID + ".RTF", the people's
  // text in UTF-8 from the file's character set, made safe and short
  // enough, in the report folder.
  std::filesystem::path PersonFile(std::string_view prefix, const JInd& person) const;
  // name (already safe) shortened, in the report folder.
  std::filesystem::path FolderFile(std::string_view name) const;
  // The GEDCOM file's name with its extension, no folder.
  std::string GedcomFileName() const;

  // Refuses the GEDCOM file itself, asks before replacing a file (cancel:
  // cancelMessage on the status line), opens the file and writes the font
  // and colour tables and the margins. False when the run ends here; Outcome() tells why.
  bool Open(const std::filesystem::path& file, std::string_view cancelMessage);
  // One report line: "~" (blanks around it ignored) gives "\par", a line
  // of blanks nothing, anything else the text itself; CR LF after each.
  void WriteLine(std::string_view text);
  // The closing "}", then the file replaces its target; doneMessage on the
  // status line (kind Info) only when the whole file is in place.
  ReportOutcome Finish(std::string_view doneMessage);
  const ReportOutcome& Outcome() const noexcept { return outcome_; }

private:
  void Fail(int error, std::string_view what);

  const ReportContext& context_;
  bool upper_;
  RtfText text_;
  std::unique_ptr<SafeFile> file_;
  ReportOutcome outcome_;
};

} // namespace kx
