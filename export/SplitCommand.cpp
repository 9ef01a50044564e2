/*
 * Writes a new GEDCOM file of the tagged people, made from the open file's own lines as they are
 * read again from disk. SplitCommand stops when nobody is tagged, asks for the target with the
 * save dialog, and runs SplitToFile between busy(true) and busy(false). SplitToFile refuses a
 * target that would replace the open file, then asks about overwriting and about a changed file.
 * It reads the GEDCOM with raw lines kept, lets GedcomSplit decide on every record group and then
 * write each one into an ExportFile, and moves the progress bar once per group. An output that
 * cannot be opened or closed ends in Fail.
 */
#include "export/SplitCommand.h"

#include "export/ExportFile.h"
#include "export/GedcomSplit.h"
#include "export/TreePadExport.h"
#include "gedcom/GedcomReader.h"
#include "services/base/FileBytes.h"
#include "services/base/SafeFile.h"
#include "services/privacy/OutputModel.h"

namespace kx {

namespace fs = std::filesystem;

namespace {

// Caption and pattern pairs for the save dialog, each separated by '|'.
constexpr char kFilter[] = "Tag List|*.TGL|GEDCOM|*.GED|Comma Sep Values|*.CSV|Excel File|*.XLS|"
                           "RTF Report File|*.RTF|All Files|*.*";

// The common end for an output that could not be opened or closed: the system error text goes to
// both the user and the log, and the progress bar shown during the read is hidden again.
ExportOutcome Fail(const SplitContext& context, const fs::path& output, int error) {
  const std::string text = SystemErrorText(error);
  context.frontEnd.Message("Cannot open file for output: \r\n" + text);
  context.log.Log(1, "Error Opening SPLIT File for Output: " + output.string() + " ->" + text);
  context.frontEnd.ProgressVisible(false);
  context.frontEnd.ShowStatus(StatusKind::Error, "The new GEDCOM file was not written.");
  return ExportOutcome::Failed;
}

// A default stamp that does not exist disables the check, so the changed-file question is asked
// only when a load stamp was recorded and differs from the file's stamp now.
bool ChangedOnDisk(const SplitContext& context) {
  return context.loadedStamp.Exists && StampOf(context.gedcomPath) != context.loadedStamp;
}

// The common source text: the proposal, edited by the user (a cancelled
// box keeps it).
std::string AskCommonSource(const SplitContext& context) {
  // An absent or empty stored text gives a fresh proposal, e.g. "Exported from family.ged by
  // Kinvex on " followed by the context date or today's short date.
  std::string proposal = context.commonSourceText ? *context.commonSourceText : std::string();
  if (proposal.empty())
    proposal = "Exported from " + context.gedcomPath.filename().string() + " by Kinvex on " +
               (context.date.empty() ? ShortDateToday() : context.date);
  const auto answer =
      context.frontEnd.InputBox("Common Source Text", "Enter common source text", proposal);
  // An answer that is present but empty is stored as empty, so the next run makes a fresh proposal
  // again.
  std::string text = answer ? *answer : proposal;
  if (context.commonSourceText) *context.commonSourceText = text;
  return text;
}

} // namespace

// stem drops only the last extension, e.g. /data/family.ged gives /data/family_Tagged.GED.
fs::path ProposedSplitFile(const fs::path& gedcomPath) {
  return gedcomPath.parent_path() / (gedcomPath.stem().string() + "_Tagged.GED");
}

ExportOutcome SplitToFile(const SplitContext& context, const fs::path& output) {
  FrontEnd& frontEnd = context.frontEnd;
  // Checked before any question, so no answer the user gives can make the open file the target.
  if (WouldReplace(output, context.gedcomPath)) {
    frontEnd.Message(
        "The new file would overwrite the open GEDCOM file; nothing was written: \r\n" +
        output.string());
    return ExportOutcome::Failed;
  }
  // Only an explicit OK goes on; any other answer ends the command with nothing written.
  if (TargetTaken(output) &&
      frontEnd.Message("File already exists.  OK to OverWrite?\r\n" + output.string(),
                       Buttons::OkCancel) != Answer::Ok)
    return ExportOutcome::Cancelled;
  // Asked before reading, because the reader below sees the file as it is now, while the tags
  // belong to the model that was loaded.
  if (ChangedOnDisk(context) &&
      frontEnd.Message("The GEDCOM file has changed on disk since it was opened: the new file "
                       "would be made from its records as they are now, with the tags set on "
                       "the file as it was.\r\nCreate the new file anyway?",
                       Buttons::YesNo) != Answer::Yes) {
    frontEnd.ShowStatus(StatusKind::Info, "The new GEDCOM file was not written.");
    return ExportOutcome::Cancelled;
  }
  GedcomSplit::Added added;
  added.CommonSourceOn = context.settings.GetBool("ExpSpltSour");
  added.Comments = context.settings.GetBool("ExpSpltNotes");
  // The text is asked for only when the common source setting is on, and before the progress bar
  // appears.
  if (added.CommonSourceOn) added.CommonSource = AskCommonSource(context);

  frontEnd.ShowStatus(StatusKind::Info, "Saving GEDCOM file...");
  frontEnd.ProgressVisible(true);
  context.log.Log(1, "=====Opening GEDCOM File for SPLIT: " + context.gedcomPath.string());
  GedcomReader reader(frontEnd);
  reader.KeepRawLines = true;
  // A failed read ends the command before the output is opened.
  if (!reader.ReadGedcomFile(context.gedcomPath.string())) {
    frontEnd.ProgressVisible(false);
    frontEnd.ShowStatus(StatusKind::Error, "An Error occurred processing the input GEDCOM file.");
    return ExportOutcome::Failed;
  }
  added.NowUtf8 = reader.SourceForm != UnicodeTranscoder::Form::None;
  context.log.Log(1, "Done reading GEDCOM File for SPLIT.  Begin Split.");

  ExportFile file;
  // The output is opened only after the input has been read in full.
  if (!file.Open(output)) return Fail(context, output, file.Error());
  GedcomSplit split(context.model, context.log);
  // Without an output model everyone is written as they are; with one, the splitter gets its
  // choice and a per-person living test.
  if (const OutputModel* living = context.living)
    split.SetLiving(living->Choice(),
                    [living](const JInd& person) { return living->IsLiving(person); });
  // Decide runs over every group before Write, so the choice of records is complete before the
  // first line goes out.
  split.Decide(reader.RecordGroups);
  // The range counts record groups; the callback sets the position to the group index and
  // processes pending events so the window keeps responding.
  frontEnd.ProgressRange(0, static_cast<long long>(reader.RecordGroups.size()));
  split.Write(
      reader.RecordGroups, added, [&file](std::string_view line) { file.WriteLine(line); },
      [&frontEnd](std::size_t group) {
        frontEnd.ProgressPosition(static_cast<long long>(group));
        frontEnd.ProcessPendingEvents();
      });
  reader.RecordGroups.clear();
  // The success status is set only after Close succeeded, so it appears only once the whole file
  // is in place.
  if (!file.Close()) return Fail(context, output, file.Error());
  context.log.Log(1, "Done SPLITting GEDCOM File.");
  frontEnd.ProgressVisible(false);
  frontEnd.ShowStatus(StatusKind::Info, "Tag List saved to GEDCOM successfully.");
  return ExportOutcome::Written;
}

ExportOutcome SplitCommand(const SplitContext& context, int countTagged,
                           const std::function<void(bool)>& busy) {
  // A zero or negative count shows the message and returns before any dialog.
  if (countTagged <= 0) {
    context.frontEnd.Message("No Tags are currently set.  Nothing to Export.");
    return ExportOutcome::Cancelled;
  }
  const auto chosen =
      context.frontEnd.ChooseSaveFile("", kFilter, ProposedSplitFile(context.gedcomPath).string());
  if (!chosen) return ExportOutcome::Cancelled;
  // busy is optional and brackets only SplitToFile, so the dialog and the no-tags message run
  // while not busy.
  if (busy) busy(true);
  const ExportOutcome outcome = SplitToFile(context, *chosen);
  if (busy) busy(false);
  return outcome;
}

} // namespace kx
