/*
 * Tests whether a tag is in the skipped-tag table by comparing upper-cased packed keys, built
 * once, rather than strings.
 */
#include "gedcom/TagKey.h"

#include <vector>

#include "model/ReferenceTables.h"

namespace kx {

bool IsSkippedTagFast(std::string_view tag) {
  if (tag.empty()) return true;
  // Longer tags all pack to kLongTag, so keys cannot tell them apart.
  if (tag.size() > kMaxKeyedTag) return IsSkippedTag(tag);
  static const std::vector<TagKeyValue> keys = [] {
    std::vector<TagKeyValue> list;
    for (std::string_view skipped : SkippedTags())
      if (!skipped.empty() && skipped.size() <= kMaxKeyedTag) list.push_back(TagKeyUpper(skipped));
    return list;
  }();
  const TagKeyValue key = TagKeyUpper(tag);
  for (TagKeyValue k : keys)
    if (k == key) return true;
  return false;
}

} // namespace kx
