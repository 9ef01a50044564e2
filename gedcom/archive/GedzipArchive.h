#pragma once
// GedzipArchive: an open GEDZIP archive (.gdz): a zip file holding a GEDCOM
// file named gedcom.ged at its root and the files its multimedia links
// name, relative to that root.
//
// Open reads the archive's directory only and refuses, with a message that
// names the archive and the fault, an archive that is no regular file, is
// damaged or no zip file, has no gedcom.ged at its root, holds more members
// than any family tree needs, names a member that would be extracted outside
// its folder (an absolute name, "..", a drive or a backslash path), or
// declares a member larger than any GEDCOM file or picture (a zip bomb).
// Then gedcom.ged is extracted into a private temporary folder (mode 0700)
// that the object owns; other members are extracted only when asked for
// (Materialize), each through SafeFile and never past its declared size.
// The archive itself is never written. The destructor removes the folder
// and everything extracted into it.
//
// One thread at a time (the user-interface thread).

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

struct zip;

namespace kx {

struct ZipLibrary;

class GedzipArchive {
public:
  // A member may declare at most this many bytes.
  static constexpr std::uint64_t kMaxMemberBytes = std::uint64_t(2) << 30;
  static constexpr std::int64_t kMaxMembers = 1'000'000;

  // Whether the file's name ends in ".gdz" (case ignored).
  static bool IsGedzipName(std::string_view fileName);

  // The opened archive with gedcom.ged extracted, or nullptr and error set
  // to the message for the user.
  static std::unique_ptr<GedzipArchive> Open(const std::string& archivePath, std::string& error);
  ~GedzipArchive();
  GedzipArchive(const GedzipArchive&) = delete;
  GedzipArchive& operator=(const GedzipArchive&) = delete;

  const std::string& ArchivePath() const noexcept { return archivePath_; }
  // The temporary folder: the archive's root, where relative links lead.
  const std::filesystem::path& Folder() const noexcept { return folder_; }
  // gedcom.ged, extracted.
  std::filesystem::path GedcomPath() const { return folder_ / "gedcom.ged"; }
  // Makes the member that path names (a path inside Folder) exist there,
  // extracting it the first time. False when path lies outside Folder, the
  // archive has no such member, or it cannot be extracted (Error tells).
  bool Materialize(const std::filesystem::path& path);
  const std::string& Error() const noexcept { return error_; }
  // Bytes extracted so far (tests check that nothing more is read).
  std::uint64_t BytesExtracted() const noexcept { return bytesExtracted_; }

private:
  GedzipArchive(std::string archivePath, const ZipLibrary& lib, zip* archive,
                std::filesystem::path folder);
  bool Extract(std::int64_t index, const std::string& name);

  std::string archivePath_;
  const ZipLibrary* lib_;
  zip* zip_;
  std::filesystem::path folder_;
  std::string error_;
  std::uint64_t bytesExtracted_ = 0;
};

} // namespace kx
