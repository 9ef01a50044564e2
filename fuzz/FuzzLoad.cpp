// Bytes in, a loaded model or a refusal out: the bytes become a GEDCOM file
// that goes through the same road as `kinvex-cli load` (read, parse threads,
// link resolution, state thread), then the navigation list is sorted and the
// object dump walks every link. Bytes that begin like a zip file are opened
// as a GEDZIP archive first, and its gedcom.ged is loaded. The sanitizers turn any fault into a
// crash that libFuzzer keeps as a reproducer.

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>

#include "browse/order/NavigationList.h"
#include "browse/order/SortOrders.h"
#include "cli/ConsoleFrontEnd.h"
#include "export/ObjectDump.h"
#include "gedcom/LoadPipeline.h"
#include "gedcom/archive/GedzipArchive.h"
#include "services/base/Settings.h"

namespace {

// One file per fuzzing process, rewritten for every input and removed at exit.
const std::string& InputPath() {
  static const std::string path = [] {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "kinvex-fuzz-XXXXXX.ged").string();
    const int fd = mkstemps(pattern.data(), 4);
    if (fd < 0) {
      std::perror("kinvex-fuzz-load: temporary file");
      std::abort();
    }
    close(fd);
    std::atexit([] { std::remove(InputPath().c_str()); });
    return pattern;
  }();
  return path;
}

bool WriteInput(const std::uint8_t* data, std::size_t size) {
  std::FILE* file = std::fopen(InputPath().c_str(), "wb");
  if (!file) return false;
  const bool written = std::fwrite(data, 1, size, file) == size;
  return std::fclose(file) == 0 && written;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (!WriteInput(data, size)) std::abort();
  std::ostringstream messages; // message boxes, answered OK or Yes
  kx::ConsoleFrontEnd frontEnd(messages);
  kx::Settings settings(frontEnd);
  kx::LoadPipeline pipeline(frontEnd, settings);
  std::unique_ptr<kx::GedzipArchive> archive;
  if (size >= 4 && std::string_view(reinterpret_cast<const char*>(data), 4) == "PK\x03\x04") {
    std::string error;
    archive = kx::GedzipArchive::Open(InputPath(), error);
    if (!archive) return 0;
  }
  const bool loaded =
      pipeline.LoadFile(archive ? archive->GedcomPath().string() : InputPath(), InputPath());
  frontEnd.ProcessPendingEvents();
  if (loaded) {
    pipeline.WaitForBackgroundThreads();
    frontEnd.ProcessPendingEvents();
    kx::Model& model = pipeline.GetModel();
    kx::FillNavigationList(model);
    kx::SortPersonList(model.NavigationList, kx::BrowsingOrder::Name);
    static_cast<void>(kx::ObjectDumpLines(model));
  }
  return 0;
}
