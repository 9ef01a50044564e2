/*
 * Opens a GEDZIP archive through the dynamically loaded libzip table and extracts its members into
 * a private temporary folder. Open checks the file, loads the library, and hands libzip a
 * duplicate descriptor. It then vets the whole directory and requires gedcom.ged before it makes
 * the folder. Only after that is the object built and gedcom.ged extracted through Materialize.
 * Materialize maps a path inside the folder back to a member name. Extract streams that member in
 * 64 KiB pieces into a SafeFile and stops once more than the declared size arrives. The destructor
 * discards the archive handle and removes the folder.
 */
#include "gedcom/archive/GedzipArchive.h"

#include <cerrno>
#include <cstdlib>
#include <system_error>
#include <unistd.h>

#include "gedcom/archive/ZipLibrary.h"
#include "services/base/RegularFile.h"
#include "services/base/SafeFile.h"

namespace kx {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kGedcomMember = "gedcom.ged";

std::string Refusal(std::string_view what, const std::string& archivePath) {
  return "The GEDZIP archive " + std::string(what) + ": " + archivePath;
}

// Whether the member would be extracted inside the folder: a relative name
// of forward-slash parts, none of them "..", no drive letter.
bool IsSafeMemberName(std::string_view name) {
  // Examples: "media/a.jpg" passes, while "/etc/x", "a\\b", "c:x" and "a/../b" fail.
  if (name.empty() || name.front() == '/' || name.find('\\') != std::string_view::npos)
    return false;
  if (name.find(':') != std::string_view::npos) return false;
  while (!name.empty()) {
    const std::size_t slash = name.find('/');
    // Each slash-separated part is compared as a whole, so "a/../b" is refused at its second part
    // while a part such as "..x" passes.
    if (name.substr(0, slash) == "..") return false;
    if (slash == std::string_view::npos) break;
    name.remove_prefix(slash + 1);
  }
  return true;
}

// The first fault of the directory, or empty: every member is named safely
// and declares a size within bounds.
std::string CheckDirectory(const ZipLibrary& lib, zip_t* archive, const std::string& archivePath) {
  const zip_int64_t count = lib.get_num_entries(archive, 0);
  // The count is checked before any member is read, so an oversized directory costs one call.
  if (count > GedzipArchive::kMaxMembers)
    return Refusal("holds " + std::to_string(count) + " members, more than any family tree needs",
                   archivePath);
  for (zip_int64_t i = 0; i < count; ++i) {
    zip_stat_t stat;
    lib.stat_init(&stat);
    if (lib.stat_index(archive, static_cast<zip_uint64_t>(i), 0, &stat) != 0 ||
        !(stat.valid & ZIP_STAT_NAME))
      return Refusal("is damaged (a member cannot be read)", archivePath);
    const std::string_view name = stat.name;
    if (!IsSafeMemberName(name))
      return Refusal("holds a member named outside its folder (\"" + std::string(name) +
                         "\") and is not opened",
                     archivePath);
    // A size is checked only where libzip reports one; Extract bounds the bytes again as it writes
    // them.
    if ((stat.valid & ZIP_STAT_SIZE) && stat.size > GedzipArchive::kMaxMemberBytes)
      return Refusal("declares a member of " + std::to_string(stat.size) + " bytes (\"" +
                         std::string(name) +
                         "\"), more than any GEDCOM file or picture, and is not opened",
                     archivePath);
  }
  return {};
}

// A private folder of our own in the temporary folder.
fs::path MakePrivateFolder(std::string& error) {
  // An unset or empty TMPDIR falls back to /tmp. mkdtemp replaces the six X's and creates the
  // folder with mode 0700.
  const char* tmp = std::getenv("TMPDIR");
  std::string pattern =
      (tmp && *tmp ? std::string(tmp) : std::string("/tmp")) + "/kinvex-gdz-XXXXXX";
  if (!mkdtemp(pattern.data())) {
    error = std::error_code(errno, std::generic_category()).message();
    return {};
  }
  return pattern;
}

} // namespace

bool GedzipArchive::IsGedzipName(std::string_view fileName) {
  if (fileName.size() < 4) return false;
  std::string tail(fileName.substr(fileName.size() - 4));
  // Only the last four characters are lowercased, so "TREE.GDZ" matches.
  for (char& c : tail)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return tail == ".gdz";
}

std::unique_ptr<GedzipArchive> GedzipArchive::Open(const std::string& archivePath,
                                                   std::string& error) {
  const RegularFile opened = RegularFile::Open(archivePath);
  std::string libraryError;
  // The library is loaded only once the file has opened, so a missing or non-regular file is
  // reported as such even without libzip.
  const ZipLibrary* library = opened.File ? ZipLibrary::Load(libraryError) : nullptr;
  if (opened.File && !library) {
    error = Refusal("cannot be opened", archivePath) + "\r\n" + libraryError;
    return nullptr;
  }
  if (!opened.File) {
    if (opened.Folder || opened.NotRegular)
      error = Refusal("is not a regular file", archivePath);
    else
      error = Refusal("cannot be opened", archivePath) + "\r\n" + std::to_string(opened.Error) +
              ":" + std::error_code(opened.Error, std::generic_category()).message();
    return nullptr;
  }
  // libzip takes the descriptor over; the archive is read through the file
  // that was checked, not through its name again.
  const ZipLibrary& lib = *library;
  // dup gives libzip a descriptor of its own. On success libzip owns and closes it, while
  // opened.File still closes the original when it goes out of scope.
  const int fd = dup(fileno(opened.File.get()));
  int code = 0;
  zip_t* archive = fd >= 0 ? lib.fdopen(fd, ZIP_RDONLY | ZIP_CHECKCONS, &code) : nullptr;
  if (!archive) {
    // zip_fdopen leaves the descriptor open on failure, so it is closed here.
    if (fd >= 0) close(fd);
    zip_error_t zipError;
    // The code from zip_fdopen becomes text through a zip_error_t, which has to be finished after
    // its message is copied.
    lib.error_init_with_code(&zipError, code);
    error = Refusal("is damaged or is no zip file", archivePath) + "\r\n" +
            lib.error_strerror(&zipError);
    lib.error_fini(&zipError);
    return nullptr;
  }
  error = CheckDirectory(lib, archive, archivePath);
  // Searched with no flags, so only an exact root name "gedcom.ged" counts.
  if (error.empty() && lib.name_locate(archive, kGedcomMember.data(), 0) < 0)
    error = Refusal("has no gedcom.ged at its root", archivePath);
  if (!error.empty()) {
    // discard closes the handle without writing, so the archive stays unchanged.
    lib.discard(archive);
    return nullptr;
  }
  std::string folderError;
  fs::path folder = MakePrivateFolder(folderError);
  if (folder.empty()) {
    lib.discard(archive);
    error = Refusal("cannot be unpacked (no temporary folder)", archivePath) + "\r\n" + folderError;
    return nullptr;
  }
  // From here the object owns the handle and the folder; every early return lets the destructor
  // discard the handle and remove the folder.
  std::unique_ptr<GedzipArchive> result(new GedzipArchive(archivePath, lib, archive, folder));
  if (!result->Materialize(result->GedcomPath())) {
    error = result->Error();
    return nullptr;
  }
  return result;
}

GedzipArchive::GedzipArchive(std::string archivePath, const ZipLibrary& lib, zip* archive,
                             fs::path folder)
    : archivePath_(std::move(archivePath)), lib_(&lib), zip_(archive), folder_(std::move(folder)) {}

GedzipArchive::~GedzipArchive() {
  lib_->discard(zip_);
  std::error_code ignored;
  fs::remove_all(folder_, ignored);
}

bool GedzipArchive::Materialize(const fs::path& path) {
  error_.clear();
  // Example: with folder /tmp/kinvex-gdz-ab12cd and a path to media/a.jpg inside it, relative is
  // "media/a.jpg". A path outside the folder starts with ".." and is refused, and the folder
  // itself gives ".".
  const fs::path relative = path.lexically_normal().lexically_relative(folder_);
  const std::string name = relative.generic_string();
  if (relative.empty() || !IsSafeMemberName(name) || name == ".") return false;
  std::error_code ec;
  // A regular file already there counts as extracted, so a second call for the same member does
  // not read the archive again.
  if (fs::is_regular_file(folder_ / relative, ec)) return true;
  const zip_int64_t index = lib_->name_locate(zip_, name.c_str(), 0);
  if (index < 0) return false;
  return Extract(index, name);
}

bool GedzipArchive::Extract(std::int64_t index, const std::string& name) {
  // Each failure sets error_ (cleared by Materialize beforehand) and returns false.
  const auto fail = [this, &name](const std::string& why) {
    error_ = "Cannot read \"" + name + "\" from the GEDZIP archive: " + archivePath_ + "\r\n" + why;
    return false;
  };
  zip_stat_t stat;
  lib_->stat_init(&stat);
  if (lib_->stat_index(zip_, static_cast<zip_uint64_t>(index), 0, &stat) != 0)
    return fail(lib_->strerror(zip_));
  const fs::path target = folder_ / name;
  std::error_code ec;
  // Members in subfolders get their parent folders made on demand.
  fs::create_directories(target.parent_path(), ec);
  if (ec) return fail(ec.message());
  zip_file_t* member = lib_->fopen_index(zip_, static_cast<zip_uint64_t>(index), 0);
  if (!member) return fail(lib_->strerror(zip_));
  SafeFile out(target);
  bool ok = out.Open();
  std::uint64_t total = 0;
  std::string buffer(std::size_t(1) << 16, '\0');
  while (ok) {
    const zip_int64_t got = lib_->fread(member, buffer.data(), buffer.size());
    if (got < 0) {
      const std::string why = lib_->file_strerror(member);
      lib_->fclose(member);
      return fail(why);
    }
    if (got == 0) break;
    total += static_cast<std::uint64_t>(got);
    // The declared size bounds what is written, whatever the data says.
    if (total > stat.size || total > kMaxMemberBytes) {
      lib_->fclose(member);
      return fail("the member holds more than it declares");
    }
    ok = out.Write(std::string_view(buffer.data(), static_cast<std::size_t>(got)));
  }
  lib_->fclose(member);
  bytesExtracted_ += total;
  // A failed Write ends the loop with ok false; either way, the error text comes from out.
  if (!ok || !out.Commit())
    return fail(std::error_code(out.Error(), std::generic_category()).message());
  return true;
}

} // namespace kx
