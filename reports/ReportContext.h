#pragma once
// ReportContext: what every report run needs from the program: the loaded
// file, the settings, the front end that asks and tells, and where the
// report goes. The window and kinvex-cli fill one per run; the references
// must outlive the run. User-interface thread only.
#include <filesystem>
#include <string>

#include "gedcom/FileCharacterSet.h"

namespace kx {

class FrontEnd;
class Model;
class Settings;

struct ReportContext {
  Model& model;
  Settings& settings;
  FrontEnd& frontEnd;
  // The open GEDCOM file as it was opened; reports go beside it.
  std::filesystem::path gedcomPath;
  // How the file's bytes are to be read (DetectCharacterSet of the file).
  FileCharacterSet characterSet = FileCharacterSet::Windows1252;
  // Another folder for the report (kinvex-cli --out); empty: the GEDCOM
  // file's folder.
  std::filesystem::path outFolder;
  // The register report offers its file name in a save dialog; kinvex-cli
  // takes the proposed name instead.
  bool askFileName = true;

  std::filesystem::path Folder() const {
    return outFolder.empty() ? gedcomPath.parent_path() : outFolder;
  }
};

// How a run ended. The window opens file with the desktop's RTF program
// when status is Written; message is what the user was told when it is not
// (kinvex-cli prints it).
enum class ReportStatus { Written, Cancelled, Refused, Failed };

struct ReportOutcome {
  ReportStatus status = ReportStatus::Refused;
  std::filesystem::path file;
  std::string message;
  // Whether message was shown in a message box (else on the status line).
  bool inMessageBox = false;
};

} // namespace kx
