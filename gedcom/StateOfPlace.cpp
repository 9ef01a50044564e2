#include "gedcom/StateOfPlace.h"

#include <mutex>
#include <string>
#include <vector>

#include "model/ReferenceTables.h"
#include "search/match/TextRoutines.h"

namespace kx {

namespace {

constexpr std::string_view kInvalid = "INVALID";
// Tried in this order; the order decides which cut wins.
constexpr char kSeparatorOrder[] = {'-', '?', '(', ':', ';', '.', ' '};

std::string_view DropTrailingDot(std::string_view text) {
  if (!text.empty() && text.back() == '.') text.remove_suffix(1);
  return text;
}

// The code of the first piece, from the last to the first, that names a
// state; "INVALID" when none does.
KString StateOfPieces(std::string_view part, char separator) {
  std::vector<std::string_view> pieces;
  SplitToList(separator, part, true, pieces);
  for (auto piece = pieces.rbegin(); piece != pieces.rend(); ++piece) {
    KString code = LookupState(DropTrailingDot(*piece));
    if (code != kInvalid) return code;
  }
  return KString(kInvalid);
}

KString StateOfPart(std::string_view part) {
  part = DropTrailingDot(part);
  KString code = LookupState(part);
  if (code != kInvalid) return code;
  for (char separator : kSeparatorOrder) {
    if (part.find(separator) == std::string_view::npos) continue;
    code = StateOfPieces(part, separator);
    if (code != kInvalid) return code;
  }
  return code;
}

} // namespace

KString LookupState(std::string_view name) {
  // One lookup at a time. The table itself is immutable, so the lock is
  // cheap: it is held for one binary search and hardly ever contended.
  static std::mutex lock;
  std::string code;
  {
    std::lock_guard guard(lock);
    code = LookupPlaceAbbreviation(name);
  }
  return code.empty() ? KString(kInvalid) : KString(code);
}

KString StateOfPlace(std::string_view place, bool usa) {
  if (!usa) return KString(kInvalid);
  std::vector<std::string_view> parts;
  SplitToList(',', place, true, parts);
  for (auto part = parts.rbegin(); part != parts.rend(); ++part) {
    KString code = StateOfPart(*part);
    if (code != kInvalid) return code;
  }
  return KString(kInvalid);
}

void AddToStateIndex(JIndexList& stateIndex, std::string_view state, std::string_view place,
                     std::int32_t count) {
  JIndexRecord record;
  if (!StateIndexRecord(state, place, count, record)) return;
  int index = stateIndex.Add("", record.Given, 0, 1, "", "", place);
  if (count > 1) stateIndex.RaiseCount(index, count - 1);
}

bool StateIndexRecord(std::string_view state, std::string_view place, std::int32_t count,
                      JIndexRecord& record) {
  if (Trim(place).empty() || count <= 0) return false;
  if (state == kInvalid) state = "__";
  record = JIndexRecord{};
  record.Given = state;
  record.MainName = place;
  record.Count = count;
  return true;
}

} // namespace kx
