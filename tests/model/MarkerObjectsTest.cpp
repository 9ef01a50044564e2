/*
 * Checks the change flags of JStateChange and the default values of the small marker objects. Each
 * flag is reached through a pair of member-function pointers in a table, so the same test body
 * runs for all six flags. Setting a flag to true fires OnChange, setting it to false never does,
 * and Reset clears every flag without firing. The defaults test only reads freshly constructed
 * objects.
 */
#include "model/JColorCode.h"
#include "model/JStateChange.h"
#include "model/JTafelData.h"
#include "model/JTreeInfo.h"
#include "model/TToDoItem.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace kx {
namespace {

using Setter = void (JStateChange::*)(bool);
using Getter = bool (JStateChange::*)() const;

// Pairs a flag's setter with its getter, so the tests can loop over the table instead of naming
// each flag.
struct Flag {
  Setter set;
  Getter get;
};

const std::vector<Flag> kFlags = {
    {&JStateChange::SetCommentsChanged, &JStateChange::CommentsChanged},
    {&JStateChange::SetBookmarksChanged, &JStateChange::BookmarksChanged},
    {&JStateChange::SetToDoChanged, &JStateChange::ToDoChanged},
    {&JStateChange::SetColorCodesChanged, &JStateChange::ColorCodesChanged},
    {&JStateChange::SetStateLoaded, &JStateChange::StateLoaded},
    {&JStateChange::SetStateSaved, &JStateChange::StateSaved},
};

// Two true settings in a row must give two calls, so the handler fires on every true setting, not
// only when the value changes. A false setting fires nothing, even when it turns the flag off.
TEST(StateChangeTest, OnlyTrueCallsOnChangeAndEveryTime) {
  for (const Flag& flag : kFlags) {
    JStateChange state;
    int calls = 0;
    state.OnChange = [&calls](JStateChange&) { ++calls; };
    (state.*flag.set)(false);
    EXPECT_EQ(calls, 0);
    (state.*flag.set)(true);
    (state.*flag.set)(true);
    EXPECT_EQ(calls, 2);
    EXPECT_TRUE((state.*flag.get)());
    (state.*flag.set)(false);
    EXPECT_FALSE((state.*flag.get)());
    EXPECT_EQ(calls, 2);
  }
}

// The flags are set before the handler is attached, so only Reset could raise the count here.
TEST(StateChangeTest, ResetClearsAllFlagsSilently) {
  JStateChange state;
  for (const Flag& flag : kFlags)
    (state.*flag.set)(true);
  int calls = 0;
  state.OnChange = [&calls](JStateChange&) { ++calls; };
  state.Reset();
  for (const Flag& flag : kFlags)
    EXPECT_FALSE((state.*flag.get)());
  EXPECT_EQ(calls, 0);
}

TEST(StateChangeTest, WithoutHandlerSettingIsHarmless) {
  JStateChange state;
  state.SetToDoChanged(true);
  EXPECT_TRUE(state.ToDoChanged());
}

TEST(MarkerObjectsTest, Defaults) {
  const JColorCode color;
  EXPECT_EQ(color.BackColor, "DEFAULT");
  EXPECT_EQ(color.FontColor, "DEFAULT");
  EXPECT_EQ(color.Number, 0);
  EXPECT_FALSE(color.Bold);
  const JTreeInfo info;
  EXPECT_EQ(info.Level, -1);
  EXPECT_EQ(info.Person, nullptr);
  const JTafelData tafel;
  EXPECT_EQ(tafel.Generation, -1);
  EXPECT_EQ(tafel.Number, -1);
  EXPECT_EQ(tafel.ColorLine, ' ');
  EXPECT_EQ(tafel.SymbolLine, ' ');
  const TToDoItem todo;
  EXPECT_FALSE(todo.Done);
  EXPECT_EQ(todo.Reserved2, 0);
  EXPECT_EQ(todo.Reserved4, 0);
}

} // namespace
} // namespace kx
