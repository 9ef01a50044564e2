#pragma once
// JGEDList: one level-0 GEDCOM record with its lines (a record group).
//
// A large file holds tens of millions of lines and every group exists at
// once before parsing starts, so lines are not stored as records: a group
// keeps one text buffer with the bytes of its lines and a 16-byte slot per
// line (offsets into the buffer, level, flags); standard tags are kept by
// number. Get builds a JGEDRecord whose text fields are views into that
// buffer (standard tags into a constant table); see JGEDRecord.h for how long
// they stay valid. Lines whose texts do not fit the compact slot (a raw line,
// a record identifier other than the group's, a pointer that is not the
// inside of the value, a tag or parent tag over 255 bytes) keep a larger entry
// inside the buffer; Get returns the same texts either way.
//
// Lines carry the group's RecordID unless given another one: changing the
// group's RecordID changes theirs.
//
// Capacity is the logical slot count that callers see (100 at the start,
// growing eagerly so that Count < Capacity after every Add); the memory held
// follows the lines actually stored. Copies are exact-size.
//
// Ownership and threads: the group owns its text. The reader fills it on the
// user-interface thread; afterwards exactly one parse thread reads it, sets
// Processed and releases its storage. No locking is done.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string_view>

#include "model/GroupSlabs.h"
#include "model/JGEDRecord.h"

namespace kx {

class EGEDListError : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};

class JGEDList {
public:
  static constexpr int kInitialCapacity = 100;
  static constexpr int kMaxCapacity = 134217727;

  JGEDList();
  JGEDList(const JGEDList& other);
  // An exact-size copy whose memory is cut from slabs (the reader's groups).
  JGEDList(const JGEDList& other, GroupSlabs& slabs);
  JGEDList(JGEDList&& other) noexcept;
  JGEDList& operator=(const JGEDList& other);
  JGEDList& operator=(JGEDList&& other) noexcept;
  virtual ~JGEDList();

  // Appends a line and returns its index. Texts may be views into this
  // group's own buffer.
  int Add(std::uint8_t level, bool isCustom, std::string_view recordID, std::string_view tag,
          std::string_view value, std::string_view parentTag, std::string_view pointer,
          std::string_view rawLine);
  // The same, with tagCode and parentCode what TagCode gives for tag and
  // parentTag: the reader knows them already for most lines.
  int Add(std::uint8_t level, bool isCustom, std::string_view recordID, std::string_view tag,
          int tagCode, std::string_view value, std::string_view parentTag, int parentCode,
          std::string_view pointer, std::string_view rawLine);
  // The number under which a standard tag is kept (case counts), or -1.
  static int TagCode(std::string_view tag);
  JGEDRecord Get(int index) const;
  int LevelAt(int index) const;
  void Delete(int index);
  // Removes count lines from index on at once (count may be 0).
  void Delete(int index, int count);
  void SetCapacity(int n);

  virtual void Grow();
  // Throws EGEDListError with message, its "%d" replaced by value.
  [[noreturn]] virtual void Error(std::string_view message, long long value) const;
  // Drops every line and the group's facts. The memory is kept for reuse.
  virtual void Clear();
  // Drops every line and frees the memory behind them; RecordID, FirstLine,
  // Processed and RecordKind stay.
  void ReleaseStorage();

  int Count() const { return count_; }
  int Capacity() const { return capacity_; }
  std::string_view RecordID() const;
  void SetRecordID(std::string_view id);
  int FirstLine() const { return firstLine_; }
  void SetFirstLine(int line) { firstLine_ = line; }
  bool Processed() const { return processed_; }
  void SetProcessed(bool processed) { processed_ = processed; }
  char RecordKind() const { return recordKind_; }
  void SetRecordKind(char kind) { recordKind_ = kind; }

  // Bytes held by the buffer and slots (for memory reports and tests).
  std::size_t StorageBytes() const;

private:
  struct Slot;
  struct Span;
  struct Extended;
  class TextPlacer;

  // A standard tag beneath a standard tag or none; value not in this group.
  Slot PlaceStandard(int level, int tagCode, std::string_view value, int parentCode);
  Slot PlaceCompact(int level, std::string_view tag, int tagCode, std::string_view value,
                    std::string_view parentTag, int parentCode);
  // ownID and pointerInValue are worked out by Add before any text moves: a
  // view into this group's buffer may not be read once it has grown.
  Slot PlaceExtended(int level, std::string_view recordID, std::string_view tag,
                     std::string_view value, std::string_view parentTag, std::string_view pointer,
                     std::string_view rawLine, bool ownID, bool pointerInValue);
  bool SharesLastLevel1Tag(std::string_view parentTag) const;
  void RememberLevel1Tag(int level, Span tag, bool inText);
  Slot* SlotArray() const;
  char* text() const;
  Extended ExtendedOf(const Slot& slot) const;
  void Reserve(std::uint32_t slotCount, std::size_t textBytes) {
    if (slotCount > slotCap_ || textBytes > textCap_) Enlarge(slotCount, textBytes);
  }
  void Enlarge(std::uint32_t slotCount, std::size_t textBytes);
  void Reallocate(std::uint32_t slotCap, std::uint32_t textCap);
  void CheckIndex(int index) const;

  using Store = std::unique_ptr<std::byte[], GroupSlabs::BlockRelease>;
  static Store HeapStore(std::size_t bytes) { return Store(new std::byte[bytes]); }
  void CopyLinesFrom(const JGEDList& other, GroupSlabs* slabs);

  Store store_; // slotCap_ slots, then textCap_ bytes
  std::uint32_t slotCap_ = 0;
  std::uint32_t textCap_ = 0;
  std::uint32_t textSize_ = 0;
  std::uint32_t lastLevel1Tag_ = 0; // offset of the most recent level-1 tag
  int count_ = 0;
  int capacity_ = kInitialCapacity;
  int firstLine_ = 0;
  std::uint32_t recordID_ = 0; // the group's RecordID lies in the text, like every text
  std::uint32_t recordIDLen_ = 0;
  std::uint8_t lastLevel1TagLen_ = 0;
  bool processed_ = false;
  char recordKind_ = ' ';
};

// Index of the first line after index whose level is not deeper than the
// level at index, or Count.
int SkipSubtree(const JGEDList& group, int index);
// Deletes the lines beneath the line at index; returns index + 1.
int DeleteSubtree(JGEDList& group, int index);

} // namespace kx
