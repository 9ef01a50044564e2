/*
 * Stores the lines of one record group in a single allocation: 16-byte slots first, then a text
 * buffer that every slot and the group's RecordID refer to by offset. Add classifies each line and
 * hands it to PlaceStandard, PlaceCompact or PlaceExtended. Each of these reserves room, copies
 * texts in through a TextPlacer and returns the slot that Add stores. Get reverses that encoding
 * and returns views into the buffer or into the standard-tag table. Standard tags are found
 * through a hash table built at compile time. Deleting a line only shifts slots, so its text bytes
 * remain until Clear or ReleaseStorage.
 */
#include "model/JGEDList.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <iterator>
#include <limits>
#include <string>

namespace kx {

namespace {

// The flag values are separate bits combined in Slot::flags; this one is set from Add's isCustom
// and comes back as IsCustom.
constexpr std::uint8_t kCustom = 1;
constexpr std::uint8_t kPointerInValue = 2; // Pointer is the value without its "@" signs
constexpr std::uint8_t kExtended = 4;       // the texts are described by an Extended entry
constexpr std::uint8_t kOwnRecordID = 8;    // RecordID differs from the group's
constexpr std::uint8_t kStandardTag = 16;   // the tag is a standard tag, kept by its number
// With this bit set, parentLen holds the parent tag's number and slot.parent is not read.
constexpr std::uint8_t kStandardParent = 32;
// tagLen and parentLen are one byte, so longer tags or parent tags go to an Extended entry, and
// RememberLevel1Tag does not remember them.
constexpr std::size_t kMaxShortText = 255;

// Nearly every line carries a standard tag. Keeping those by number instead
// of as text saves a tenth of the memory of a large file.
constexpr std::string_view kStandardTags[] = {
    "ABBR", "ADDR", "ADR1", "ADR2", "ADR3", "ADOP", "AFN",  "AGE",  "AGNC", "ALIA", "ANCE", "ANCI",
    "ANUL", "ASSO", "AUTH", "BAPL", "BAPM", "BARM", "BASM", "BIRT", "BLES", "BURI", "CALN", "CAST",
    "CAUS", "CENS", "CHAN", "CHAR", "CHIL", "CHR",  "CHRA", "CITY", "CONC", "CONF", "CONL", "CONT",
    "COPR", "CORP", "CREM", "CTRY", "DATA", "DATE", "DEAT", "DESC", "DESI", "DEST", "DIV",  "DIVF",
    "DSCR", "EDUC", "EMAI", "EMIG", "ENDL", "ENGA", "EVEN", "FACT", "FAM",  "FAMC", "FAMF", "FAMS",
    "FAX",  "FCOM", "FILE", "FONE", "FORM", "GEDC", "GIVN", "GRAD", "HEAD", "HUSB", "IDNO", "IMMI",
    "INDI", "LANG", "LATI", "LEGA", "LONG", "MAP",  "MARB", "MARC", "MARL", "MARR", "MARS", "MEDI",
    "NAME", "NATI", "NATU", "NCHI", "NICK", "NMR",  "NOTE", "NPFX", "NSFX", "OBJE", "OCCU", "ORDI",
    "ORDN", "PAGE", "PEDI", "PHON", "PLAC", "POST", "PROB", "PROP", "PUBL", "QUAY", "REFN", "RELA",
    "RELI", "REPO", "RESI", "RESN", "RETI", "RFN",  "RIN",  "ROLE", "ROMN", "SEX",  "SLGC", "SLGS",
    "SOUR", "SPFX", "SSN",  "STAE", "STAT", "SUBM", "SUBN", "SURN", "TEMP", "TEXT", "TIME", "TITL",
    "TRLR", "TYPE", "VERS", "WIFE", "WWW",  "_UID"};
// Keeps every code plus one within the one-byte places of kTagIndex, and every code within a
// slot's one-byte tagLen.
static_assert(std::size(kStandardTags) < 256);

// Packs up to four bytes with the first character in the low byte, for example "SEX" as 'S' |
// 'E'<<8 | 'X'<<16; StandardTagCode rejects longer tags before calling.
constexpr std::uint32_t TagKey(std::string_view tag) {
  std::uint32_t key = 0;
  for (std::size_t i = 0; i < tag.size(); ++i)
    key |= std::uint32_t(static_cast<unsigned char>(tag[i])) << (8 * i);
  return key;
}
// The product is taken modulo 2^32 and shifted right by 23, which keeps its top 9 bits: a place
// from 0 to 511.
constexpr std::uint32_t TagHash(std::uint32_t key) {
  return (key * 2654435761u) >> 23;
}

// Open addressing over 512 places; a place holds tag number + 1, or 0.
constexpr std::array<std::uint8_t, 512> kTagIndex = [] {
  // Runs at compile time with linear probing that wraps from 511 to 0; fewer than 256 tags in 512
  // places leaves empty places, so each insert finds one.
  std::array<std::uint8_t, 512> index{};
  for (std::size_t code = 0; code < std::size(kStandardTags); ++code) {
    std::uint32_t at = TagHash(TagKey(kStandardTags[code]));
    while (index[at])
      at = (at + 1) % 512;
    // Code plus one is stored so that 0 can mark an empty place.
    index[at] = static_cast<std::uint8_t>(code + 1);
  }
  return index;
}();

// Tags are compared by key and length: no call per line.
constexpr std::array<std::uint32_t, std::size(kStandardTags)> kTagKeys = [] {
  std::array<std::uint32_t, std::size(kStandardTags)> keys{};
  for (std::size_t code = 0; code < keys.size(); ++code)
    keys[code] = TagKey(kStandardTags[code]);
  return keys;
}();

// The number of a standard tag, or -1.
int StandardTagCode(std::string_view tag) {
  // No table entry is longer than four bytes, and TagKey would shift past 32 bits on a longer tag.
  if (tag.empty() || tag.size() > 4) return -1;
  const std::uint32_t key = TagKey(tag);
  // Probes from the hashed place until an empty place (no such tag) or a match; the empty places
  // guarantee the loop ends.
  for (std::uint32_t at = TagHash(key);; at = (at + 1) % 512) {
    const int entry = kTagIndex[at];
    if (entry == 0) return -1;
    // The key alone cannot tell a three-letter tag from the same letters followed by a zero byte,
    // so the lengths are compared too.
    if (kTagKeys[entry - 1] == key && kStandardTags[entry - 1].size() == tag.size())
      return entry - 1;
  }
}

// True when value is the pointer wrapped in "@", for example pointer "I12" and value "@I12@"; Get
// then rebuilds Pointer from the value, so no pointer text is stored.
bool IsValueInterior(std::string_view pointer, std::string_view value) {
  if (pointer.empty() || value.size() != pointer.size() + 2) return false;
  // The reader's pointer is cut from the value itself.
  if (pointer.data() == value.data() + 1) return value.front() == '@' && value.back() == '@';
  return value.front() == '@' && value.back() == '@' && value.substr(1, pointer.size()) == pointer;
}

// True when part lies inside whole's bytes (same object, compared by address).
bool Within(std::string_view part, std::string_view whole) {
  // Addresses are compared as integers because the two views may belong to unrelated objects.
  if (whole.empty()) return false;
  auto p = reinterpret_cast<std::uintptr_t>(part.data());
  auto w = reinterpret_cast<std::uintptr_t>(whole.data());
  return p >= w && p + part.size() <= w + whole.size();
}

} // namespace

// 16 bytes per line. Compact form: the tag at offset text with the value
// right behind it, or, for a standard tag, the value at text and the tag's
// number in tagLen (the same for the parent tag). Extended form: text is the
// offset of an Extended entry.
struct JGEDList::Slot {
  // The offset of the tag (compact custom tag), of the value (standard tag) or of the Extended
  // entry.
  std::uint32_t text;
  std::uint32_t valueLen;
  // Offset of the parent tag's text; read only when kStandardParent and kExtended are clear.
  std::uint32_t parent;
  std::uint8_t tagLen;
  std::uint8_t parentLen;
  std::uint8_t level;
  std::uint8_t flags;
};
// Offsets rather than pointers, so a span stays valid when Reallocate moves the buffer.
struct JGEDList::Span {
  std::uint32_t off = 0;
  std::uint32_t len = 0;
};

// Six spans of 8 bytes each, written into the text buffer with memcpy and read back with memcpy,
// because its offset there need not be aligned.
struct JGEDList::Extended {
  Span tag, value, parent, pointer, recordID, rawLine;
};

// Places the texts of one Add in the buffer. Texts that already lie in the
// buffer (views from Get) are referred to by offset, which survives the
// buffer growing; the others are copied in.
class JGEDList::TextPlacer {
public:
  // Built before Reserve, so base_ records the old buffer's address range, and views into that
  // buffer can still be recognised and turned into offsets after it has moved.
  explicit TextPlacer(const JGEDList& list)
      : base_(list.textSize_ ? std::string_view(list.text(), list.textSize_) : std::string_view()) {
  }

  bool Inside(std::string_view s) const { return !s.empty() && Within(s, base_); }
  // By address arithmetic: the old buffer may be gone when this is asked.
  std::uint32_t OffsetOf(std::string_view s) const {
    // Example: base_ at 0x1000 and s at 0x1010 give offset 16, which is still correct because
    // Reallocate copies the text to the same offsets.
    return static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(s.data()) -
                                      reinterpret_cast<std::uintptr_t>(base_.data()));
  }
  // Call after the buffer has room: copies s (read from its old offset when it
  // lay in the buffer) to the end of the text.
  Span Append(JGEDList& list, std::string_view s) const {
    Span span{list.textSize_, static_cast<std::uint32_t>(s.size())};
    if (s.empty()) return span;
    // The bytes are read from the current buffer at the old offset, since Reserve may already have
    // freed the buffer that s pointed into.
    const char* from = Inside(s) ? list.text() + OffsetOf(s) : s.data();
    std::memcpy(list.text() + list.textSize_, from, s.size());
    list.textSize_ += span.len;
    return span;
  }
  // Text already in the buffer, such as a view from Get, is referred to where it lies and not
  // copied again.
  Span Place(JGEDList& list, std::string_view s) const {
    if (s.empty()) return {};
    if (Inside(s)) return {OffsetOf(s), static_cast<std::uint32_t>(s.size())};
    return Append(list, s);
  }

private:
  std::string_view base_;
};

JGEDList::JGEDList() = default;

// slotCap_ and textCap_ stay zero here; CopyLinesFrom sets them when the source has lines or text.
JGEDList::JGEDList(const JGEDList& other)
    : textSize_(other.textSize_), lastLevel1Tag_(other.lastLevel1Tag_), count_(other.count_),
      capacity_(other.capacity_), firstLine_(other.firstLine_), recordID_(other.recordID_),
      recordIDLen_(other.recordIDLen_), lastLevel1TagLen_(other.lastLevel1TagLen_),
      processed_(other.processed_), recordKind_(other.recordKind_) {
  CopyLinesFrom(other, nullptr);
}

JGEDList::JGEDList(const JGEDList& other, GroupSlabs& slabs)
    : textSize_(other.textSize_), lastLevel1Tag_(other.lastLevel1Tag_), count_(other.count_),
      capacity_(other.capacity_), firstLine_(other.firstLine_), recordID_(other.recordID_),
      recordIDLen_(other.recordIDLen_), lastLevel1TagLen_(other.lastLevel1TagLen_),
      processed_(other.processed_), recordKind_(other.recordKind_) {
  CopyLinesFrom(other, &slabs);
}

void JGEDList::CopyLinesFrom(const JGEDList& other, GroupSlabs* slabs) {
  // Nothing to copy: store_ stays empty and both capacities stay zero.
  if (count_ == 0 && textSize_ == 0) return;
  // Exact size: the reader builds each group in a scratch group and keeps a
  // copy, so no group carries growth slack.
  slotCap_ = static_cast<std::uint32_t>(count_);
  textCap_ = textSize_;
  // One block holds exactly count_ slots followed by textSize_ text bytes.
  const std::size_t bytes = slotCap_ * sizeof(Slot) + textCap_;
  // Blocks larger than kLargest, and all blocks when no slabs are given, come from the heap.
  if (slabs && bytes <= GroupSlabs::kLargest) {
    GroupSlabs::Slab* slab = nullptr;
    std::byte* block = slabs->Allocate(bytes, slab);
    store_ = Store(block, GroupSlabs::BlockRelease{slab});
  } else {
    store_ = HeapStore(bytes);
  }
  // The text is written after the new slot area, and its offsets relative to text() are unchanged,
  // so the copied slots still point at the right bytes.
  std::memcpy(store_.get(), other.store_.get(), count_ * sizeof(Slot));
  if (textSize_) std::memcpy(text(), other.text(), textSize_);
}

// The source keeps its other fields but reports no lines and no RecordID once its lengths are
// zeroed.
JGEDList::JGEDList(JGEDList&& other) noexcept
    : store_(std::move(other.store_)), slotCap_(other.slotCap_), textCap_(other.textCap_),
      textSize_(other.textSize_), lastLevel1Tag_(other.lastLevel1Tag_), count_(other.count_),
      capacity_(other.capacity_), firstLine_(other.firstLine_), recordID_(other.recordID_),
      recordIDLen_(other.recordIDLen_), lastLevel1TagLen_(other.lastLevel1TagLen_),
      processed_(other.processed_), recordKind_(other.recordKind_) {
  other.slotCap_ = other.textCap_ = other.textSize_ = other.recordIDLen_ = 0;
  other.count_ = 0;
  other.lastLevel1TagLen_ = 0;
}

JGEDList& JGEDList::operator=(const JGEDList& other) {
  if (this != &other) {
    // The full copy is built first, so if an allocation throws, *this is left unchanged.
    JGEDList copy(other);
    *this = std::move(copy);
  }
  return *this;
}

JGEDList& JGEDList::operator=(JGEDList&& other) noexcept {
  if (this != &other) {
    // Moving in the other store releases the one this group held before.
    store_ = std::move(other.store_);
    slotCap_ = other.slotCap_;
    textCap_ = other.textCap_;
    textSize_ = other.textSize_;
    lastLevel1Tag_ = other.lastLevel1Tag_;
    count_ = other.count_;
    capacity_ = other.capacity_;
    firstLine_ = other.firstLine_;
    recordID_ = other.recordID_;
    recordIDLen_ = other.recordIDLen_;
    lastLevel1TagLen_ = other.lastLevel1TagLen_;
    processed_ = other.processed_;
    recordKind_ = other.recordKind_;
    other.slotCap_ = other.textCap_ = other.textSize_ = other.recordIDLen_ = 0;
    other.count_ = 0;
    other.lastLevel1TagLen_ = 0;
  }
  return *this;
}

JGEDList::~JGEDList() = default;

JGEDList::Slot* JGEDList::SlotArray() const {
  static_assert(sizeof(Slot) == 16, "a line slot must stay 16 bytes");
  return reinterpret_cast<Slot*>(store_.get());
}

// The text begins after slotCap_ slots, so its address changes whenever slotCap_ or the store
// changes; call text() again after any Reserve.
char* JGEDList::text() const {
  return reinterpret_cast<char*>(store_.get()) + slotCap_ * sizeof(Slot);
}

// Always allocates on the heap, even for a group that was cut from slabs. Old views into the
// buffer become invalid once store_ is replaced.
void JGEDList::Reallocate(std::uint32_t slotCap, std::uint32_t textCap) {
  Store store = HeapStore(std::size_t(slotCap) * sizeof(Slot) + textCap);
  if (count_) std::memcpy(store.get(), store_.get(), count_ * sizeof(Slot));
  if (textSize_) std::memcpy(store.get() + std::size_t(slotCap) * sizeof(Slot), text(), textSize_);
  store_ = std::move(store);
  slotCap_ = slotCap;
  textCap_ = textCap;
}

void JGEDList::Enlarge(std::uint32_t slotCount, std::size_t textBytes) {
  constexpr std::size_t kMaxText = std::numeric_limits<std::uint32_t>::max();
  if (textBytes > kMaxText) throw std::length_error("record group text exceeds 4 GB");
  std::uint32_t slotCap = slotCap_;
  // Example: 8 slots and a need for 9 give max(9, 16, 8) = 16.
  if (slotCount > slotCap) slotCap = std::max<std::uint32_t>({slotCount, slotCap * 2, 8});
  std::size_t textCap = textCap_;
  if (textBytes > textCap)
    textCap = std::min(kMaxText, std::max({textBytes, textCap * 2, std::size_t(256)}));
  Reallocate(slotCap, static_cast<std::uint32_t>(textCap));
}

// What PlaceCompact does for the common line, without its general cases:
// the value copied behind the texts before it, both tags kept by number.
inline JGEDList::Slot JGEDList::PlaceStandard(int level, int tagCode, std::string_view value,
                                              int parentCode) {
  // The value is known to lie outside this buffer, so it can be copied directly after Reserve
  // without a TextPlacer.
  Reserve(static_cast<std::uint32_t>(count_) + 1, std::size_t(textSize_) + value.size());
  Slot slot{};
  slot.text = textSize_;
  slot.valueLen = static_cast<std::uint32_t>(value.size());
  if (!value.empty()) std::memcpy(text() + textSize_, value.data(), value.size());
  textSize_ += slot.valueLen;
  slot.tagLen = static_cast<std::uint8_t>(tagCode);
  slot.parentLen = parentCode >= 0 ? static_cast<std::uint8_t>(parentCode) : 0;
  slot.flags = kStandardTag | (parentCode >= 0 ? kStandardParent : 0);
  // A level-1 standard tag is kept by number and has no text, so any remembered level-1 tag text
  // is cleared.
  RememberLevel1Tag(level, {}, false);
  return slot;
}

int JGEDList::TagCode(std::string_view tag) {
  return StandardTagCode(tag);
}

int JGEDList::Add(std::uint8_t level, bool isCustom, std::string_view recordID,
                  std::string_view tag, std::string_view value, std::string_view parentTag,
                  std::string_view pointer, std::string_view rawLine) {
  return Add(level, isCustom, recordID, tag, StandardTagCode(tag), value, parentTag,
             StandardTagCode(parentTag), pointer, rawLine);
}

int JGEDList::Add(std::uint8_t level, bool isCustom, std::string_view recordID,
                  std::string_view tag, int tagCode, std::string_view value,
                  std::string_view parentTag, int parentCode, std::string_view pointer,
                  std::string_view rawLine) {
  // capacity_ is only a logical count; this check and the one after the store keep Count below
  // Capacity.
  if (count_ >= capacity_) Grow();
  const bool pointerInValue = IsValueInterior(pointer, value);
  const std::string_view groupID = RecordID();
  // The reader hands the group's own copy: same bytes, no comparison.
  const bool ownID = !(recordID.data() == groupID.data() && recordID.size() == groupID.size()) &&
                     recordID != groupID;
  // Example: value "@I5@" with pointer "I5" can stay compact, but pointer "I5" with value "text"
  // needs an Extended entry.
  const bool extended = !rawLine.empty() || ownID || (!pointer.empty() && !pointerInValue) ||
                        tag.size() > kMaxShortText || parentTag.size() > kMaxShortText;
  // Nearly every line of a file: a standard tag beneath a standard tag (or
  // none), with a value from outside this group.
  const bool standard = !extended && tagCode >= 0 && (parentCode >= 0 || parentTag.empty()) &&
                        !(textSize_ && Within(value, std::string_view(text(), textSize_)));
  Slot slot = standard   ? PlaceStandard(level, tagCode, value, parentCode)
              : extended ? PlaceExtended(level, recordID, tag, value, parentTag, pointer, rawLine,
                                         ownID, pointerInValue)
                         : PlaceCompact(level, tag, tagCode, value, parentTag, parentCode);
  // Each Place routine builds its slot from zero, so level and the shared flags are added here.
  slot.level = level;
  slot.flags |= (isCustom ? kCustom : 0) | (pointerInValue ? kPointerInValue : 0) |
                (ownID ? kOwnRecordID : 0);
  // Every Place routine reserved count_ + 1 slots, so this write stays in range.
  SlotArray()[count_] = slot;
  const int index = count_++;
  if (count_ >= capacity_) Grow();
  return index;
}

// The parent tag of most lines is the tag of the last level-1 line: share it.
bool JGEDList::SharesLastLevel1Tag(std::string_view parentTag) const {
  // A length of zero means no level-1 tag text is remembered.
  return lastLevel1TagLen_ &&
         parentTag == std::string_view(text() + lastLevel1Tag_, lastLevel1TagLen_);
}

void JGEDList::RememberLevel1Tag(int level, Span tag, bool inText) {
  if (level != 1) return;
  lastLevel1Tag_ = tag.off;
  // Only a tag whose text lies in the buffer and fits in one byte can be shared; any other level-1
  // line clears the memory.
  lastLevel1TagLen_ = inText && tag.len <= kMaxShortText ? static_cast<std::uint8_t>(tag.len) : 0;
}

JGEDList::Slot JGEDList::PlaceCompact(int level, std::string_view tag, int tagCode,
                                      std::string_view value, std::string_view parentTag,
                                      int parentCode) {
  Span parent;
  // No parent text needs placing when the parent tag is empty or standard, or when it is shared
  // below.
  bool parentKnown = parentTag.empty() || parentCode >= 0;
  if (!parentKnown && SharesLastLevel1Tag(parentTag)) {
    parent = {lastLevel1Tag_, lastLevel1TagLen_};
    parentKnown = true;
  }
  TextPlacer placer(*this);
  // Reserves the worst case; Place may reuse existing bytes and use less.
  Reserve(static_cast<std::uint32_t>(count_) + 1, textSize_ + (tagCode < 0 ? tag.size() : 0) +
                                                      value.size() +
                                                      (parentKnown ? 0 : parentTag.size()));
  if (!parentKnown) parent = placer.Place(*this, parentTag);

  Slot slot{};
  if (tagCode >= 0) {
    slot.flags = kStandardTag;
    slot.tagLen = static_cast<std::uint8_t>(tagCode);
    // A standard tag has no text, so the slot points at the value.
    slot.text = placer.Append(*this, value).off;
    RememberLevel1Tag(level, {}, false);
  } else {
    // Tag and value are appended back to back, because Get reads the value at text + tagLen.
    const Span tagSpan = placer.Append(*this, tag);
    placer.Append(*this, value);
    slot.text = tagSpan.off;
    slot.tagLen = static_cast<std::uint8_t>(tag.size());
    RememberLevel1Tag(level, tagSpan, true);
  }
  slot.valueLen = static_cast<std::uint32_t>(value.size());
  if (parentCode >= 0) {
    slot.flags |= kStandardParent;
    slot.parentLen = static_cast<std::uint8_t>(parentCode);
  } else {
    // An empty parent tag leaves offset 0 and length 0, which Get turns into an empty view.
    slot.parent = parent.off;
    slot.parentLen = static_cast<std::uint8_t>(parent.len);
  }
  return slot;
}

JGEDList::Slot JGEDList::PlaceExtended(int level, std::string_view recordID, std::string_view tag,
                                       std::string_view value, std::string_view parentTag,
                                       std::string_view pointer, std::string_view rawLine,
                                       bool ownID, bool pointerInValue) {
  const bool shared = !parentTag.empty() && SharesLastLevel1Tag(parentTag);
  Extended ext;
  if (shared) ext.parent = {lastLevel1Tag_, lastLevel1TagLen_};
  TextPlacer placer(*this);
  // The room includes sizeof ext, because the entry itself is appended after all its texts.
  Reserve(static_cast<std::uint32_t>(count_) + 1,
          textSize_ + sizeof ext + rawLine.size() + tag.size() + value.size() + pointer.size() +
              recordID.size() + (shared ? 0 : parentTag.size()));

  // The raw line is placed first, so that texts cut from it can point into its copy.
  ext.rawLine = placer.Place(*this, rawLine);
  const Span raw = ext.rawLine;
  // Texts cut from the raw line point into its copy.
  auto place = [&](std::string_view s) -> Span {
    // Example: rawLine "1 NOTE hi" with value pointing 7 bytes into it gives span {raw.off + 7,
    // 2}, so nothing is copied.
    if (!s.empty() && !placer.Inside(s) && Within(s, rawLine))
      return {raw.off +
                  static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(s.data()) -
                                             reinterpret_cast<std::uintptr_t>(rawLine.data())),
              static_cast<std::uint32_t>(s.size())};
    return placer.Place(*this, s);
  };
  ext.tag = place(tag);
  ext.value = place(value);
  if (!shared) ext.parent = place(parentTag);
  // Example: value span {40, 4} for "@F3@" gives pointer span {41, 2}.
  ext.pointer = pointerInValue ? Span{ext.value.off + 1, ext.value.len - 2} : place(pointer);
  if (ownID) ext.recordID = place(recordID);
  RememberLevel1Tag(level, ext.tag, true);

  Slot slot{};
  slot.flags = kExtended;
  // The entry is stored after the texts; the slot keeps only its offset.
  slot.text = textSize_;
  std::memcpy(text() + textSize_, &ext, sizeof ext);
  textSize_ += sizeof ext;
  return slot;
}

JGEDList::Extended JGEDList::ExtendedOf(const Slot& slot) const {
  Extended ext;
  std::memcpy(&ext, text() + slot.text, sizeof ext);
  return ext;
}

JGEDRecord JGEDList::Get(int index) const {
  CheckIndex(index);
  const Slot& slot = SlotArray()[index];
  const char* t = text();
  JGEDRecord r;
  r.Level = slot.level;
  r.IsCustom = slot.flags & kCustom;
  // Each line reports the group's RecordID unless an extended entry carries its own.
  r.RecordID = {t + recordID_, recordIDLen_};
  if (!(slot.flags & kExtended)) {
    if (slot.flags & kStandardTag) {
      r.Tag = kStandardTags[slot.tagLen];
      r.Value = {t + slot.text, slot.valueLen};
    } else {
      r.Tag = {t + slot.text, slot.tagLen};
      r.Value = {t + slot.text + slot.tagLen, slot.valueLen};
    }
    if (slot.flags & kStandardParent)
      r.ParentTag = kStandardTags[slot.parentLen];
    else
      r.ParentTag = {t + slot.parent, slot.parentLen};
    // Drops the "@" at each end of the value, mirroring IsValueInterior.
    if (slot.flags & kPointerInValue) r.Pointer = r.Value.substr(1, r.Value.size() - 2);
    return r;
  }
  const Extended ext = ExtendedOf(slot);
  auto view = [t](Span s) { return std::string_view(t + s.off, s.len); };
  r.Tag = view(ext.tag);
  r.Value = view(ext.value);
  r.ParentTag = view(ext.parent);
  r.Pointer = view(ext.pointer);
  r.RawLine = view(ext.rawLine);
  if (slot.flags & kOwnRecordID) r.RecordID = view(ext.recordID);
  return r;
}

// Reads only the level byte and builds no JGEDRecord, which keeps SkipSubtree cheap.
int JGEDList::LevelAt(int index) const {
  CheckIndex(index);
  return SlotArray()[index].level;
}

void JGEDList::CheckIndex(int index) const {
  if (index < 0 || index >= count_) Error("List index out of bounds (%d)", index);
}

void JGEDList::Delete(int index) {
  Delete(index, 1);
}

void JGEDList::Delete(int index, int count) {
  // A count of zero returns before the index check, so Delete(Count(), 0) is allowed;
  // DeleteSubtree relies on this when the last line has no children.
  if (count <= 0) return;
  CheckIndex(index);
  // Comparing with count_ - index avoids computing index + count, which could overflow.
  if (count > count_ - index) Error("List index out of bounds (%d)", index + count - 1);
  // The text stays where it is, so views of the other lines remain valid.
  Slot* s = SlotArray();
  // Later slots shift down by count; Capacity and the buffer are unchanged.
  std::memmove(s + index, s + index + count, (count_ - index - count) * sizeof(Slot));
  count_ -= count;
}

void JGEDList::SetCapacity(int n) {
  if (n < count_ || n > kMaxCapacity) Error("List capacity out of bounds (%d)", n);
  capacity_ = n;
}

// Example: capacity 100 grows by 25 to 125, 40 grows by 16 to 56, and 4 grows by 4 to 8.
void JGEDList::Grow() {
  int delta = 4;
  if (capacity_ > 64)
    delta = capacity_ / 4;
  else if (capacity_ > 8)
    delta = 16;
  SetCapacity(capacity_ + delta);
}

void JGEDList::Error(std::string_view message, long long value) const {
  std::string text(message);
  auto at = text.find("%d");
  // Only the first "%d" is replaced.
  if (at != std::string::npos) text.replace(at, 2, std::to_string(value));
  throw EGEDListError(text);
}

void JGEDList::Clear() {
  // The store and both capacities stay; a zero recordIDLen_ makes RecordID empty whatever
  // recordID_ holds.
  count_ = 0;
  textSize_ = 0;
  lastLevel1TagLen_ = 0;
  capacity_ = kInitialCapacity;
  recordIDLen_ = 0;
  processed_ = false;
  recordKind_ = ' ';
  firstLine_ = 0;
}

void JGEDList::ReleaseStorage() {
  // RecordID is a view into the buffer that is about to be freed, so it is copied out first.
  const std::string id(RecordID());
  store_.reset();
  slotCap_ = textCap_ = textSize_ = recordIDLen_ = 0;
  count_ = 0;
  lastLevel1TagLen_ = 0;
  capacity_ = kInitialCapacity;
  if (id.empty()) return;
  // The new block holds no slots and only the id bytes, with the id at offset 0.
  Reallocate(0, static_cast<std::uint32_t>(id.size()));
  std::memcpy(text(), id.data(), id.size());
  textSize_ = recordIDLen_ = static_cast<std::uint32_t>(id.size());
  recordID_ = 0;
}

std::string_view JGEDList::RecordID() const {
  // A zero length returns an empty view without calling text(), whose store may be empty.
  return recordIDLen_ ? std::string_view(text() + recordID_, recordIDLen_) : std::string_view();
}

void JGEDList::SetRecordID(std::string_view id) {
  // When the id equals the current one, nothing is placed.
  if (id == RecordID()) return;
  TextPlacer placer(*this);
  // Reserves text only, no new slot; the old id's bytes stay in the buffer.
  Reserve(static_cast<std::uint32_t>(count_), textSize_ + id.size());
  const Span span = placer.Place(*this, id);
  recordID_ = span.off;
  recordIDLen_ = span.len;
}

std::size_t JGEDList::StorageBytes() const {
  // Reports the allocated size, not the bytes in use; for exact-size copies the two are the same.
  return std::size_t(slotCap_) * sizeof(Slot) + textCap_;
}

// Example: with levels 0, 1, 2, 2, 1, index 1 gives 4.
int SkipSubtree(const JGEDList& group, int index) {
  const int level = group.LevelAt(index);
  int next = index + 1;
  while (next < group.Count() && group.LevelAt(next) > level)
    ++next;
  return next;
}

int DeleteSubtree(JGEDList& group, int index) {
  // After this deletion, index + 1 holds the line's next sibling, or equals Count.
  group.Delete(index + 1, SkipSubtree(group, index) - index - 1);
  return index + 1;
}

} // namespace kx
