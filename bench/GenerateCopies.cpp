// kinvex-gen-copies: writes a large GEDCOM file made of copies of a real one
// (see GedcomCopier.h), for the load benchmarks.
//   kinvex-gen-copies SOURCE PEOPLE OUTFILE
// Whole copies are written until at least PEOPLE people are in the file.
// The same source and PEOPLE give the same bytes. The file is read back and
// its links checked before the closing figures go to stderr as one line of
// name=value pairs, which bench/run.sh reads; a broken link exits with 1.

#include "CopyCheck.h"
#include "GedcomCopier.h"
#include "GedcomSink.h"

#include <charconv>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

namespace {

bool ParseNumber(std::string_view text, std::uint32_t& value) {
  const char* end = text.data() + text.size();
  const auto result = std::from_chars(text.data(), end, value);
  return !text.empty() && result.ec == std::errc() && result.ptr == end;
}

int Usage() {
  std::fputs("usage: kinvex-gen-copies SOURCE PEOPLE OUTFILE\n"
             "  SOURCE  a GEDCOM file whose records are copied again and again\n"
             "  PEOPLE  the least number of people to write (1 to 50000000)\n",
             stderr);
  return 2;
}

} // namespace

int main(int argc, char** argv) {
  std::uint32_t people = 0;
  if (argc != 4 || !ParseNumber(argv[2], people) || people == 0 || people > 50000000)
    return Usage();
  const std::string source = argv[1];
  const std::string path = argv[3];

  kx::gen::GedcomCopier copier;
  std::string error;
  if (!copier.Load(source, error)) {
    std::fprintf(stderr, "kinvex-gen-copies: %s\n", error.c_str());
    return 1;
  }
  const std::uint32_t perCopy = copier.PeoplePerCopy();
  const std::uint32_t copies = (people + perCopy - 1) / perCopy;

  kx::gen::GedcomSink out;
  if (!out.Open(path)) {
    std::perror(("kinvex-gen-copies: cannot create " + path).c_str());
    return 1;
  }
  copier.Write(out, copies);
  const std::uint64_t lines = out.Lines();
  const std::uint64_t bytes = out.Bytes();
  if (!out.Close()) {
    std::perror(("kinvex-gen-copies: error writing " + path).c_str());
    return 1;
  }

  kx::gen::CopyCheck check(copier.Dangling(), copier.Duplicated());
  if (!check.Run(path, error)) {
    std::fprintf(stderr, "kinvex-gen-copies: %s: %s\n", path.c_str(), error.c_str());
    return 1;
  }
  std::fprintf(stderr,
               "people=%llu copies=%u people/copy=%u lines=%llu bytes=%llu pointers=%llu "
               "source_dangling=%llu\n",
               static_cast<unsigned long long>(check.People()), copies, perCopy,
               static_cast<unsigned long long>(lines), static_cast<unsigned long long>(bytes),
               static_cast<unsigned long long>(check.Pointers()),
               static_cast<unsigned long long>(check.SourceDangling()));
  return 0;
}
