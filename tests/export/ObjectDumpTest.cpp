/*
 * Checks the debug dump of a model. With the small hand-built model, the dump must list every
 * object between an opening and a closing frame line, with people in navigation-list order. An
 * empty model must give only the frames and the section headings.
 */
#include "export/ObjectDump.h"

#include <gtest/gtest.h>

#include "model/Model.h"
#include "tests/export/SmallModel.h"

namespace kx {
namespace {

TEST(ObjectDump, WritesEveryObjectInListOrder) {
  Model model;
  test::FillSmallModel(model);
  // The navigation order, not the order of Individuals.
  model.NavigationList.AddItem("I2", model.Individuals.ItemOf("I2"));
  model.NavigationList.AddItem("I1", model.Individuals.ItemOf("I1"));
  const std::vector<std::string> expected{
      "========  DEBUG DUMP FOLLOWS ===========",
      "--------------People------------",
      ">I2;Mary;Jones;F;; ;; ;; ;; ;; ;; ;; ;;0;0;0;0",
      ">I1;John;Smith;M;12 JAN 1900;1900;Boston, MA;MA;; ;; ;; ;; ;; ;Farmer;0;1;1;2",
      "(----Person Events---)",
      ">OCCU Occupation",
      ">_XYZ Unrecognized GEDCOM tag: _XYZ",
      "--------------Families------------",
      ">0;0;0;; ;; ;; ;; ;0;0;0",
      ">F1;I1;I2;ABT 1925;1925;; ;; ;; ;0;0;1",
      ">F1ENGA Engagement",
      "--------------Sources------------",
      ">Census 1910",
      "--------------Citations------------",
      ">Birth",
      "--------------Notes------------",
      ">A note",
      "========  DEBUG DUMP COMPLETE ==========="};
  EXPECT_EQ(ObjectDumpLines(model), expected);
}

// Seven lines are the two frame lines plus the five section headings, so the person-events heading
// appears only when some person has an event.
TEST(ObjectDump, EmptyModelGivesTheFramesOnly) {
  Model model;
  EXPECT_EQ(ObjectDumpLines(model).size(), 7u);
}

} // namespace
} // namespace kx
