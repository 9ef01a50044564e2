/*
 * Loads libzip with dlopen on the first call to ZipLibrary::Load and fills a table of its
 * functions with dlsym. A function-local static runs Open exactly once, and every later call
 * returns that same table or the same error.
 */
#include "gedcom/archive/ZipLibrary.h"

#include <dlfcn.h>

namespace kx {
namespace {

#ifndef KX_LIBZIP_SONAME
// A build may name another library file by defining KX_LIBZIP_SONAME.
#define KX_LIBZIP_SONAME "libzip.so"
#endif

struct Opened {
  ZipLibrary table;
  std::string error; // empty when every function was found
};

template <class Function>
bool Find(void* handle, const char* name, Function& function, std::string& error) {
  // Every lookup runs even after a miss, but error keeps only the first missing name.
  function = reinterpret_cast<Function>(dlsym(handle, name));
  if (!function && error.empty()) error = std::string(KX_LIBZIP_SONAME) + " has no " + name;
  return function != nullptr;
}

Opened Open() {
  Opened opened;
  // Never closed: the functions are used until the program ends.
  void* handle = dlopen(KX_LIBZIP_SONAME, RTLD_NOW | RTLD_LOCAL);
  if (!handle) {
    const char* why = dlerror();
    opened.error = "The zip library " + std::string(KX_LIBZIP_SONAME) +
                   " could not be loaded; install the package libzip4.\r\n" + (why ? why : "");
    return opened;
  }
  ZipLibrary& t = opened.table;
  std::string& e = opened.error;
  Find(handle, "zip_fdopen", t.fdopen, e);
  Find(handle, "zip_discard", t.discard, e);
  Find(handle, "zip_get_num_entries", t.get_num_entries, e);
  Find(handle, "zip_stat_init", t.stat_init, e);
  Find(handle, "zip_stat_index", t.stat_index, e);
  Find(handle, "zip_name_locate", t.name_locate, e);
  Find(handle, "zip_strerror", t.strerror, e);
  Find(handle, "zip_error_init_with_code", t.error_init_with_code, e);
  Find(handle, "zip_error_strerror", t.error_strerror, e);
  Find(handle, "zip_error_fini", t.error_fini, e);
  Find(handle, "zip_fopen_index", t.fopen_index, e);
  Find(handle, "zip_fread", t.fread, e);
  Find(handle, "zip_file_strerror", t.file_strerror, e);
  Find(handle, "zip_fclose", t.fclose, e);
  return opened;
}

} // namespace

const ZipLibrary* ZipLibrary::Load(std::string& error) {
  // The static is initialised once, thread-safely as C++ guarantees, so concurrent first calls
  // open the library only once.
  static const Opened opened = Open();
  if (!opened.error.empty()) {
    error = opened.error;
    return nullptr;
  }
  return &opened.table;
}

} // namespace kx
