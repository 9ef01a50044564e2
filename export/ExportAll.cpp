#include "export/ExportAll.h"

#include <array>
#include <system_error>

#include "export/ExportFile.h"
#include "export/ExportSettings.h"
#include "model/AsDelimitedText.h"
#include "model/DelimitedField.h"
#include "model/Model.h"
#include "services/base/FileBytes.h"
#include "services/base/SafeFile.h"

namespace kx {

namespace fs = std::filesystem;

namespace {

struct FileRole {
  const char* name; // as the messages call the file
  int code;         // ExportAll's result when this file fails
};
constexpr std::array<FileRole, 4> kRoles{{{"IND", -1}, {"PF", -2}, {"FAM", -3}, {"FC", -4}}};
enum Role { People, PersonFamily, Families, FamilyChild };

// A write or a replacement that fails is reported like an open that fails:
// which file, and the system's error, is what the user can act on.
void ReportOutputFailure(const FileRole& role, const fs::path& path, int error, FrontEnd& frontEnd,
                         DebugLog& log) {
  frontEnd.Message(std::string("Cannot open Export ") + role.name + " file for output: \r\n" +
                   SystemErrorText(error));
  log.Log(1, std::string("Error Opening Export ") + role.name +
                 " File for Output: " + path.string() + " ->" + SystemErrorText(error));
}

void WritePeople(const Model& model, const std::string& delimiter, ExportFile& people,
                 ExportFile& links) {
  std::string line;
  for (int i = 0; i < model.Individuals.Count(); ++i) {
    const JInd& person = *model.Individuals.Item(i);
    people.WriteLine(AsDelimitedText(person, delimiter, true));
    const auto& families = person.SpouseFamilies();
    for (int k = 0; k < families.Count(); ++k) {
      line.clear();
      AppendDelimitedField(line, person.ID.view(), delimiter);
      line.append(delimiter);
      AppendDelimitedField(line, families.Strings(k).view(), delimiter);
      links.WriteLine(line);
    }
  }
}

void WriteFamilies(const Model& model, const std::string& delimiter, ExportFile& families,
                   ExportFile& links) {
  std::string line;
  for (int i = 0; i < model.Families.Count(); ++i) {
    const JFam& family = *model.Families.Item(i);
    families.WriteLine(AsDelimitedText(family, delimiter, true));
    const auto& children = family.Children();
    for (int k = 0; k < children.Count(); ++k) {
      line.clear();
      AppendDelimitedField(line, family.ID.view(), delimiter);
      line.append(delimiter);
      AppendDelimitedField(line, children.Strings(k).view(), delimiter);
      links.WriteLine(line);
    }
  }
}

} // namespace

ExportAllFiles ExportAllPaths(const fs::path& gedcomPath, const Settings& settings,
                              const fs::path& folder) {
  const std::string extension = ExportExtension(settings);
  const fs::path dir = folder.empty() ? gedcomPath.parent_path() : folder;
  const std::string base = gedcomPath.stem().string();
  auto name = [&](const char* role) { return dir / (base + "_" + role + extension); };
  return {name("IND"), name("PF"), name("FAM"), name("FC")};
}

int ExportAll(const Model& model, const fs::path& gedcomPath, const Settings& settings,
              FrontEnd& frontEnd, const fs::path& folder, DebugLog& log) {
  const ExportAllFiles target = ExportAllPaths(gedcomPath, settings, folder);
  const fs::path paths[4] = {target.People, target.PersonFamily, target.Families,
                             target.FamilyChild};

  // By file identity, so that a link or a second name of the GEDCOM file
  // is found too; checked before anything is written.
  for (int role = People; role <= FamilyChild; ++role) {
    if (!WouldReplace(paths[role], gedcomPath)) continue;
    frontEnd.Message(std::string("Export ") + kRoles[role].name +
                     " file would overwrite the GEDCOM file; nothing was written: \r\n" +
                     paths[role].string());
    log.Log(1, std::string("Refused Export ") + kRoles[role].name +
                   " File over the GEDCOM file: " + paths[role].string());
    return kRoles[role].code;
  }

  // Nothing replaces a target until all four files are written whole, so
  // that a failure leaves every earlier export file as it was.
  ExportFile files[4];
  for (int role = People; role <= FamilyChild; ++role) {
    if (files[role].Open(paths[role])) continue;
    ReportOutputFailure(kRoles[role], paths[role], files[role].Error(), frontEnd, log);
    return kRoles[role].code;
  }
  const std::string delimiter = ExportDelimiter(settings);
  WritePeople(model, delimiter, files[People], files[PersonFamily]);
  WriteFamilies(model, delimiter, files[Families], files[FamilyChild]);
  for (int role = People; role <= FamilyChild; ++role) {
    if (files[role].Finish()) continue;
    ReportOutputFailure(kRoles[role], paths[role], files[role].Error(), frontEnd, log);
    return kRoles[role].code;
  }
  // Only a rename can fail from here on (a folder under the name was
  // refused at Open); the files before it are then already in place.
  for (int role = People; role <= FamilyChild; ++role) {
    if (files[role].Close()) continue;
    ReportOutputFailure(kRoles[role], paths[role], files[role].Error(), frontEnd, log);
    return kRoles[role].code;
  }
  return 0;
}

std::optional<int> ExportAllCommand(const Model& model, const fs::path& gedcomPath,
                                    const Settings& settings, FrontEnd& frontEnd,
                                    const fs::path& folder, DebugLog& log,
                                    const std::function<void(bool)>& busy) {
  const ExportAllFiles target = ExportAllPaths(gedcomPath, settings, folder);
  if (TargetTaken(target.People) || TargetTaken(target.PersonFamily) ||
      TargetTaken(target.Families) || TargetTaken(target.FamilyChild)) {
    const Answer answer = frontEnd.Message("Export Files already exist.  OK to OverWrite?\r\n" +
                                               gedcomPath.stem().string(),
                                           Buttons::OkCancel);
    if (answer != Answer::Ok) return std::nullopt;
  }
  if (busy) busy(true);
  const int result = ExportAll(model, gedcomPath, settings, frontEnd, folder, log);
  if (busy) busy(false);
  if (result == 0)
    frontEnd.ShowStatus(StatusKind::Info, "Export completed successfully.");
  else
    frontEnd.ShowStatus(StatusKind::Error,
                        "Export failed with error code: " + std::to_string(result));
  return result;
}

} // namespace kx
