/*
 * Implements the frame that each report writes through: person and family lookups that never yield
 * null, the escaped name pieces, file names beside the GEDCOM file, and the file's life from Open
 * through WriteLine to Finish or Fail. Open, Finish and Fail each fill outcome_, so a caller that
 * stops early returns Outcome() and still gets the file, the status and the message. Once Fail or
 * Finish has reset file_, any further WriteLine call does nothing.
 */
#include "reports/ReportRun.h"

#include <system_error>

#include "model/Model.h"
#include "reports/JRTF.h"
#include "reports/SafeFileName.h"
#include "search/match/TextRoutines.h"
#include "services/base/FileBytes.h"
#include "services/base/FrontEnd.h"
#include "services/base/SafeFile.h"

namespace kx {

namespace fs = std::filesystem;

ReportRun::ReportRun(const ReportContext& context, bool upper)
    : context_(context), upper_(upper), text_(context.characterSet) {}

ReportRun::~ReportRun() = default;

const JInd& ReportRun::Who(const JInd* person) const {
  if (person) return *person;
  if (const JInd* nobody = context_.model.PlaceholderPerson()) return *nobody;
  static const JInd* const standIn = [] {
    auto* p = new JInd;
    p->ID = "0";
    p->Surname = "Unknown";
    return p;
  }();
  return *standIn;
}

const JFam& ReportRun::Which(const JFam* family) const {
  if (family) return *family;
  if (const JFam* none = context_.model.PlaceholderFamily()) return *none;
  static const JFam* const standIn = [] {
    auto* f = new JFam;
    f->ID = "0";
    return f;
  }();
  return *standIn;
}

std::string ReportRun::PrintedSurname(const JInd& person) const {
  return upper_ ? UpperCase(person.Surname) : person.Surname.str();
}

std::string ReportRun::G(const JInd* person) const {
  return E(Who(person).GivenName);
}
std::string ReportRun::S(const JInd* person) const {
  return E(PrintedSurname(Who(person)));
}
std::string ReportRun::Id(const JInd* person) const {
  return E(Who(person).ID);
}

fs::path ReportRun::FolderFile(std::string_view name) const {
  return context_.Folder() / ShortenFileName(name);
}

fs::path ReportRun::PersonFile(std::string_view prefix, const JInd& person) const {
  // The file system takes UTF-8 names: the bytes of an ANSI or ANSEL file
  // would make a name no file window can open.
  std::string name(prefix);
  // Each piece is converted before SafeFileName runs, and nothing is put between the pieces. For
  // example, "DSC_", "Anna", "SMITH" and "I12" give "DSC_AnnaSMITHI12.RTF".
  name.append(text_.PlainUtf8(person.GivenName.view()))
      .append(text_.PlainUtf8(PrintedSurname(person)))
      .append(text_.PlainUtf8(person.ID.view()))
      .append(".RTF");
  return FolderFile(SafeFileName(name));
}

std::string ReportRun::GedcomFileName() const {
  return context_.gedcomPath.filename().string();
}

bool ReportRun::Open(const fs::path& file, std::string_view cancelMessage) {
  // Set first so that a refused or cancelled run still reports which file it meant.
  outcome_.file = file;
  FrontEnd& frontEnd = context_.frontEnd;
  // This check comes before the overwrite question, so the user is never asked whether to replace
  // the GEDCOM file.
  if (WouldReplace(file, context_.gedcomPath)) {
    outcome_.status = ReportStatus::Refused;
    outcome_.message =
        "Report file would overwrite the GEDCOM file; nothing was written: \r\n" + file.string();
    outcome_.inMessageBox = true;
    frontEnd.Message(outcome_.message);
    return false;
  }
  if (TargetTaken(file) &&
      frontEnd.Message("Report File already exists.  OK to OverWrite?\r\n" + file.string(),
                       Buttons::OkCancel) != Answer::Ok) {
    outcome_.status = ReportStatus::Cancelled;
    outcome_.message = std::string(cancelMessage);
    frontEnd.ShowStatus(StatusKind::Warning, cancelMessage);
    return false;
  }
  // The SafeFile is made only after both checks pass. Until then file_ stays null, and Finish
  // returns the outcome set here unchanged.
  file_ = std::make_unique<SafeFile>(file);
  if (!file_->Open()) {
    Fail(file_->Error(), "Cannot open RTF file for output: ");
    return false;
  }
  WriteLine(RTFFontTable);
  WriteLine(RTFColorTable);
  WriteLine(RTFMargins);
  return true;
}

void ReportRun::WriteLine(std::string_view text) {
  if (!file_) return;
  const std::string_view trimmed = Trim(text);
  if (trimmed.empty()) return;
  // Only a lone "~" becomes "\par"; any other text is written untrimmed, with its own blanks.
  if (trimmed == "~") text = "\\par";
  std::string line(text);
  line += "\r\n";
  file_->Write(line);
}

ReportOutcome ReportRun::Finish(std::string_view doneMessage) {
  // A null file means Open ended the run or Fail has already run; the outcome they set is returned
  // as it is.
  if (!file_) return outcome_;
  WriteLine("}");
  if (!file_->Commit()) {
    Fail(file_->Error(), "Cannot write RTF file: ");
    return outcome_;
  }
  file_.reset();
  outcome_.status = ReportStatus::Written;
  outcome_.message = std::string(doneMessage);
  context_.frontEnd.ShowStatus(StatusKind::Info, doneMessage);
  return outcome_;
}

void ReportRun::Fail(int error, std::string_view what) {
  // Abandon comes first, so the half-written output does not replace the target.
  if (file_) file_->Abandon();
  file_.reset();
  outcome_.status = ReportStatus::Failed;
  outcome_.message = std::string(what) + "\r\n" + SystemErrorText(error);
  outcome_.inMessageBox = true;
  context_.frontEnd.Message(outcome_.message);
}

} // namespace kx
