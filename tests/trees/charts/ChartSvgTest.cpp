// The SVG of every chart kind for tests/data/charts/family.ged, compared
// byte for byte with the files in tests/data/charts/golden; rewrite them
// with KINVEX_UPDATE_GOLDEN=1 build/tests/charts_tests and look at the
// pictures before committing them. Every SVG made here, from the UTF-8,
// Windows-1252 and ANSEL copies of the family (names with "<", "&",
// quotes and control bytes), must parse as XML.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "gedcom/FileCharacterSet.h"
#include "gedcom/session/FileSession.h"
#include "services/base/SafeFile.h"
#include "tests/support/OpenedSession.h"
#include "tests/support/RecordingFrontEnd.h"
#include "tests/support/TempDir.h"
#include "trees/charts/ChartLayouts.h"
#include "trees/charts/SvgChartWriter.h"

namespace kx::test {
namespace {

const std::string kChartData = std::string(KINVEX_TEST_DATA) + "/charts/";

// Parsed by Python's XML parser, which accepts only well-formed XML.
std::string XmlFault(const TempDir& dir, const std::string& svg) {
  const auto file = dir.write("chart.svg", svg);
  const auto out = dir.path() / "fault.txt";
  const std::string command = "python3 -c 'import sys, xml.etree.ElementTree as E; "
                              "E.parse(sys.argv[1])' '" +
                              file.string() + "' 2>'" + out.string() + "'";
  return std::system(command.c_str()) == 0 ? "" : TempDir::read(out) + "\n";
}

class ChartSvgTest : public ::testing::Test, public OpenedSession {
protected:
  void Open(const std::string& name) { OpenFile(kChartData + name); }
  std::string Svg(ChartKind kind, int generations, ChartFields show = {}, bool full = false) {
    ChartRequest request;
    request.Kind = kind;
    request.Root = session.GetModel().Individuals.ItemOf("I1");
    request.Generations = generations;
    request.Show = show;
    request.FullCircle = full;
    return ChartSvg(LayOutChart(session.GetModel(), request), DetectCharacterSet(gedcom));
  }
};

struct SvgCase {
  const char* golden;
  ChartKind kind;
  int generations;
  ChartFields show;
  bool full;
};

const SvgCase kCases[] = {
    {"pedigree.svg", ChartKind::Pedigree, 4, {}, false},
    {"descendant.svg", ChartKind::Descendant, 3, {true, true, true, true}, false},
    {"fan.svg", ChartKind::AncestorFan, 4, {}, false},
    {"fan-full.svg", ChartKind::AncestorFan, 4, {true, true, false, true}, true},
    {"descendant-fan.svg", ChartKind::DescendantFan, 3, {}, false},
    {"hourglass.svg", ChartKind::Hourglass, 3, {}, false},
};

TEST_F(ChartSvgTest, EveryKindMatchesItsGoldenFile) {
  Open("family.ged");
  for (const SvgCase& c : kCases) {
    SCOPED_TRACE(c.golden);
    const std::string svg = Svg(c.kind, c.generations, c.show, c.full);
    EXPECT_EQ(XmlFault(dir, svg), "");
    const std::string golden = kChartData + "golden/" + c.golden;
    if (std::getenv("KINVEX_UPDATE_GOLDEN")) {
      ASSERT_EQ(WriteFileSafely(golden, svg), 0);
    }
    EXPECT_EQ(svg, TempDir::read(golden));
  }
}

// The same family in three character sets: the same letters come out, the
// specials escaped, the control bytes gone.
TEST_F(ChartSvgTest, EveryEncodingGivesValidSvgWithTheSameLetters) {
  for (const char* file : {"family.ged", "latin1.ged", "ansel.ged"}) {
    SCOPED_TRACE(file);
    Open(file);
    for (const SvgCase& c : kCases) {
      SCOPED_TRACE(c.golden);
      const std::string svg = Svg(c.kind, c.generations, {true, true, true, true}, c.full);
      EXPECT_EQ(XmlFault(dir, svg), "");
      if (c.kind != ChartKind::Descendant && c.kind != ChartKind::DescendantFan) {
        EXPECT_NE(svg.find("&quot;Mia&quot; &lt;Lund&gt;"), std::string::npos);
      }
      EXPECT_NE(svg.find(">Anna &lt;B\u00e9rit&gt; Berg &amp; S\u00f8n<"), std::string::npos);
      if (c.kind != ChartKind::Pedigree && c.kind != ChartKind::AncestorFan) {
        EXPECT_NE(svg.find(">Bo Tabbed<"), std::string::npos);
      }
    }
  }
}

TEST(XmlEscapeTest, SpecialsAndCharactersXmlForbids) {
  const std::pair<std::string, std::string> cases[] = {
      {"a<b>&\"c'", "a&lt;b&gt;&amp;&quot;c&apos;"},
      {std::string("x\x01y\x1b\x7fz", 6), "xy\x7fz"},
      {"\xEF\xBF\xBE\xEF\xBF\xBF\xEF\xBF\xBD", "\xEF\xBF\xBD"},
      {"caf\xC3\xA9", "caf\xC3\xA9"},
  };
  for (const auto& [in, out] : cases)
    EXPECT_EQ(XmlEscape(in), out);
}

} // namespace
} // namespace kx::test
