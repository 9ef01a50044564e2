/*
 * Wraps one SafeFile and keeps the error number of its first failure, dropping the file at that
 * moment, so that WriteLine then does nothing and Finish and Close only report the failure.
 */
#include "export/ExportFile.h"

#include "services/base/SafeFile.h"

namespace kx {

ExportFile::ExportFile() = default;
ExportFile::~ExportFile() = default;

bool ExportFile::Open(const std::filesystem::path& path) {
  error_ = 0;
  file_ = std::make_unique<SafeFile>(path);
  return file_->Open() || Failed();
}

void ExportFile::WriteLine(std::string_view text) {
  if (!file_ || error_) return;
  if (!file_->Write(text) || !file_->Write("\r\n")) Failed();
}

bool ExportFile::Finish() {
  if (!file_ || error_) return error_ == 0;
  return file_->Sync() || Failed();
}

bool ExportFile::Close() {
  if (!file_ || error_) return error_ == 0;
  if (!file_->Commit()) Failed();
  // Dropped after the commit so that a second Close reports the kept result without committing
  // again.
  file_.reset();
  return error_ == 0;
}

void ExportFile::Abandon() {
  file_.reset();
}

// Keeps the SafeFile's error and drops its temporary file; always false.
bool ExportFile::Failed() {
  error_ = file_->Error();
  file_.reset();
  return false;
}

} // namespace kx
