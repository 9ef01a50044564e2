#pragma once
// ZipLibrary: libzip, opened the first time a GEDZIP archive is. Linked in,
// it and the crypto and compression libraries it needs would be loaded and
// relocated at every start of the program, about a millisecond and a half,
// for the great many runs that never see an archive.
//
// Load opens it once for the whole process and keeps it open; later calls
// return the same table. Safe from any thread. When the library cannot be
// opened, Load returns null and the reason in error (for the user).

#include <zip.h>

#include <string>

namespace kx {

struct ZipLibrary {
  decltype(&::zip_fdopen) fdopen = nullptr;
  decltype(&::zip_discard) discard = nullptr;
  decltype(&::zip_get_num_entries) get_num_entries = nullptr;
  decltype(&::zip_stat_init) stat_init = nullptr;
  decltype(&::zip_stat_index) stat_index = nullptr;
  decltype(&::zip_name_locate) name_locate = nullptr;
  decltype(&::zip_strerror) strerror = nullptr;
  decltype(&::zip_error_init_with_code) error_init_with_code = nullptr;
  decltype(&::zip_error_strerror) error_strerror = nullptr;
  decltype(&::zip_error_fini) error_fini = nullptr;
  decltype(&::zip_fopen_index) fopen_index = nullptr;
  decltype(&::zip_fread) fread = nullptr;
  decltype(&::zip_file_strerror) file_strerror = nullptr;
  decltype(&::zip_fclose) fclose = nullptr;

  static const ZipLibrary* Load(std::string& error);
};

} // namespace kx
