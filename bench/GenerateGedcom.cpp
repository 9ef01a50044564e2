// kinvex-gen: writes a large invented GEDCOM file for the load benchmarks.
//   kinvex-gen PEOPLE SEED OUTFILE
// The same PEOPLE and SEED give the same bytes. The closing figures go to
// stderr as one line of name=value pairs, which bench/run.sh reads.

#include "GedcomSink.h"
#include "PopulationGenerator.h"

#include <charconv>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

namespace {

template <class T> bool ParseNumber(std::string_view text, T& value) {
  const char* end = text.data() + text.size();
  const auto result = std::from_chars(text.data(), end, value);
  return !text.empty() && result.ec == std::errc() && result.ptr == end;
}

int Usage() {
  std::fputs("usage: kinvex-gen PEOPLE SEED OUTFILE\n"
             "  PEOPLE  number of people to write (1 to 50000000)\n"
             "  SEED    any unsigned 64-bit number; the same PEOPLE and SEED give the same file\n",
             stderr);
  return 2;
}

} // namespace

int main(int argc, char** argv) {
  std::uint32_t people = 0;
  std::uint64_t seed = 0;
  if (argc != 4 || !ParseNumber(argv[1], people) || people == 0 || people > 50000000 ||
      !ParseNumber(argv[2], seed)) {
    return Usage();
  }
  const std::string path = argv[3];

  kx::gen::GedcomSink out;
  if (!out.Open(path)) {
    std::perror(("kinvex-gen: cannot create " + path).c_str());
    return 1;
  }
  kx::gen::PopulationGenerator generator(people, seed);
  generator.Write(out);
  const std::uint64_t lines = out.Lines();
  const std::uint64_t bytes = out.Bytes();
  if (!out.Close()) {
    std::perror(("kinvex-gen: error writing " + path).c_str());
    return 1;
  }
  std::fprintf(stderr,
               "people=%u families=%u lines=%llu bytes=%llu bytes/person=%.1f lines/person=%.2f\n",
               generator.People(), generator.Families(), static_cast<unsigned long long>(lines),
               static_cast<unsigned long long>(bytes), static_cast<double>(bytes) / people,
               static_cast<double>(lines) / people);
  return 0;
}
