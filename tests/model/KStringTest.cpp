#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "model/KString.h"
#include "model/StringArena.h"

namespace kx {
namespace {

// Every length around the inline limit, made on the heap and in an arena.
TEST(KString, KeepsEveryLengthWhereverItLives) {
  StringArena arena;
  for (bool inArena : {false, true}) {
    for (std::size_t length = 0; length <= 40; ++length) {
      std::string text;
      for (std::size_t i = 0; i < length; ++i)
        text.push_back(static_cast<char>('A' + (i * 7 + length) % 26));
      KString s;
      if (inArena) {
        ArenaScope scope(arena);
        s = text;
      } else {
        s = text;
      }
      EXPECT_EQ(s.view(), text) << length << (inArena ? " arena" : " heap");
      EXPECT_EQ(s.size(), length);
      EXPECT_EQ(s.empty(), length == 0);
      KString copy = s; // made outside any arena: its own heap block
      KString moved = std::move(copy);
      EXPECT_EQ(moved.view(), text);
    }
  }
}

TEST(KString, ArenaHoldsTheTextsOfItsThreadOnly) {
  StringArena arena;
  KString inArena;
  KString onHeap;
  std::thread worker([&] {
    ArenaScope scope(arena);
    inArena = std::string(100, 'x');
  });
  worker.join();
  onHeap = std::string(100, 'y'); // this thread has no arena in use
  EXPECT_GE(arena.BytesHeld(), 104u);
  const std::size_t held = arena.BytesHeld();
  KString more = std::string(200, 'z');
  EXPECT_EQ(arena.BytesHeld(), held);
  EXPECT_EQ(inArena.view(), std::string(100, 'x'));
  inArena = "short";
  inArena = std::string(30, 'w'); // replacing an arena text frees nothing
  EXPECT_EQ(inArena.view(), std::string(30, 'w'));
}

TEST(StringArena, BlocksAreAlignedAndLargeTextsFit) {
  StringArena arena;
  std::vector<char*> blocks;
  for (std::size_t size : {1u, 5u, 17u, 3u, 2'000'000u, 9u})
    blocks.push_back(arena.Allocate(size));
  for (char* block : blocks)
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(block) % 4, 0u);
}

} // namespace
} // namespace kx

namespace kx {
namespace {

// Objects that outlive a load (the reference tables, built on first use,
// maybe by a parse thread) keep their texts out of the load's arena: they
// stay readable after the arena is gone (the sanitizer build checks).
TEST(KString, NoArenaScopeKeepsTextsOnTheHeap) {
  KString outside;
  {
    StringArena arena;
    ArenaScope scope(arena);
    {
      NoArenaScope heap;
      EXPECT_EQ(ArenaScope::Current(), nullptr);
      outside = "made for an object that outlives the load";
    }
    EXPECT_EQ(ArenaScope::Current(), &arena);
  }
  EXPECT_EQ(outside.view(), "made for an object that outlives the load");
}

} // namespace
} // namespace kx
