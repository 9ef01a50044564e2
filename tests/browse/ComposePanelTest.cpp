/*
 * Tests ComposePanel and the helpers the browse panel uses: hover texts, display names, colour
 * codes, child numbering and the person popup. Each test builds a small family in the fixture's
 * FamilyTree, sets hover options in a Settings file kept in a temporary folder, composes a
 * PanelContent for one person and compares its texts, hints, colours and tab marks.
 */
#include "browse/ComposePanel.h"

#include "browse/ColorsOfCode.h"
#include "browse/DisplayName.h"
#include "browse/PersonInfoLong.h"
#include "browse/PersonPopup.h"
#include "model/JNote.h"
#include "model/JSour.h"
#include "model/JSourCite.h"
#include "tests/browse/BrowseFixture.h"

namespace kx::test {
namespace {

// Unlike BrowseTest there is no browsing session; the panel is composed directly from the model,
// the settings and a table of seven colour codes, all left at their defaults.
class ComposePanelTest : public ::testing::Test {
protected:
  // Every test composes for the main window unless it names a target; the colour codes are passed
  // with the target.
  PanelContent Compose(JInd& person, WindowTarget target = WindowTarget::Main) {
    return ComposePanel(person, tree.model, settings, {target, codes});
  }
  // The model's Citations vector owns the citation; the returned reference stays valid as the
  // vector grows, because the unique_ptr keeps the object where it is.
  JSourCite& Cite(std::string_view sourceID, std::string_view context) {
    auto citation = std::make_unique<JSourCite>(tree.model.Ids);
    citation->SourceID = sourceID;
    citation->Source = tree.model.Sources.ItemOf(sourceID);
    citation->Context = context;
    JSourCite& added = *citation;
    tree.model.Citations.push_back(std::move(citation));
    return added;
  }
  // The person takes ownership through AddEvent; the reference is kept so the test can fill the
  // event's fields afterwards.
  JGEDEvent& Event(JInd& person, std::string_view tag) {
    auto event = std::make_unique<JGEDEvent>(tree.model.Ids);
    event->Tag = tag;
    JGEDEvent& added = *event;
    person.AddEvent(std::move(event));
    return added;
  }
  static std::vector<std::string> Texts(const std::vector<PersonItem>& items) {
    std::vector<std::string> texts;
    for (const PersonItem& item : items)
      texts.push_back(item.Text);
    return texts;
  }

  TempDir dir;
  RecordingFrontEnd frontEnd;
  Settings settings{frontEnd, dir.path() / "Kinvex.ini"};
  FamilyTree tree;
  std::vector<JColorCode> codes = std::vector<JColorCode>(7);
};

// Even with a birth date and a to-do entry under its ID, the placeholder yields only the name,
// birth and death fields, empty lists and all six tab marks off.
TEST_F(ComposePanelTest, ThePlaceholderFillsOnlyNameBirthAndDeath) {
  JInd& nobody = *tree.model.PlaceholderPerson();
  nobody.BirthDate = "1900";
  tree.model.ToDoItems.AddItem("0", nullptr);
  const PanelContent panel = Compose(nobody);
  EXPECT_EQ(panel.Name.Text, " Unknown (0)");
  EXPECT_EQ(panel.Born, "1900 ");
  EXPECT_TRUE(panel.BornHint.Show);
  EXPECT_EQ(panel.Died, " ");
  EXPECT_FALSE(panel.DiedHint.Show);
  EXPECT_EQ(panel.Father.Text, "");
  EXPECT_EQ(panel.Mother.Text, "");
  EXPECT_TRUE(panel.Spouses.empty() && panel.Children.empty() && panel.Marriages.empty() &&
              panel.Notes.empty() && panel.Other.empty() && panel.Sources.empty() &&
              panel.Attachments.empty() && panel.ToDos.empty());
  EXPECT_EQ(panel.TabMarks, (std::array<bool, 6>{}));
}

// Both hover settings are on, yet the placeholder parents of a person without a parent family get
// no popup, no hint and the default colours.
TEST_F(ComposePanelTest, WithoutParentFamilyBothParentsAreThePlaceholderWithoutHints) {
  settings.SetBool("LBXMouseOver", true);
  settings.SetBool("LBXInfoBox", true);
  JInd& lone = tree.Person("I1", "Lone", "Wolf");
  const PanelContent panel = Compose(lone);
  for (const PersonField* parent : {&panel.Father, &panel.Mother}) {
    EXPECT_EQ(parent->Text, " Unknown (0)");
    EXPECT_FALSE(parent->HasPopup);
    EXPECT_FALSE(parent->Hint.Show);
    EXPECT_EQ(parent->Hint.Text, "");
    EXPECT_EQ(parent->Colors, FieldColors());
  }
}

// LBXMouseOver alone decides whether the hint shows; LBXInfoBox chooses the long text over the
// short one, even while the hint is hidden, as the last case shows.
TEST_F(ComposePanelTest, ParentHintsFollowTheHoverSettings) {
  JInd& father = tree.Person("I1", "John", "Smith");
  JInd& child = tree.Person("I2", "Ann", "Smith", 'F');
  tree.Family("F1", &father, nullptr, {&child});
  const struct {
    bool mouseOver, infoBox;
    bool shown;
    std::string text;
  } cases[] = {{false, false, false, ""},
               {true, false, true, PersonInfoShort(father, SurnameCase::AsWritten)},
               {true, true, true, PersonInfoLong(father, SurnameCase::AsWritten)},
               {false, true, false, PersonInfoLong(father, SurnameCase::AsWritten)}};
  for (const auto& c : cases) {
    settings.SetBool("LBXMouseOver", c.mouseOver);
    settings.SetBool("LBXInfoBox", c.infoBox);
    const PanelContent panel = Compose(child);
    EXPECT_EQ(panel.Father.Hint.Show, c.shown);
    EXPECT_EQ(panel.Father.Hint.Text, c.text);
    EXPECT_TRUE(panel.Father.HasPopup);
    EXPECT_EQ(ListHoverHint(&father, settings), c.mouseOver ? std::optional(c.text) : std::nullopt);
  }
  settings.SetBool("LBXMouseOver", true);
  // The placeholder gets no list hint even with LBXMouseOver on.
  EXPECT_EQ(ListHoverHint(tree.model.PlaceholderPerson(), settings), std::nullopt);
}

// A spouse family the person is no spouse of adds no spouse; the marriage
// line must still take its date from the family of that spouse.
TEST_F(ComposePanelTest, EachSpouseIsPairedWithTheFamilyLinkingThem) {
  JInd& john = tree.Person("I1", "John", "Smith");
  JInd& mary = tree.Person("I2", "Mary", "Jones", 'F');
  JInd& other = tree.Person("I3", "Other", "Man");
  // John is listed in F1 only through his spouse families; F1's husband is someone else, so it
  // adds no spouse and its attachment must not show either.
  JFam& stray = tree.Family("F1", &other, nullptr, {}, "1800", "Nowhere");
  john.SpouseFamilies().AddItem("F1", &stray);
  JFam& marriage = tree.Family("F2", &john, &mary, {}, "1850", "Boston");
  marriage.AddAttachment(std::make_unique<JAttachInfo>(tree.model.Ids));
  marriage.Attachments().Item(0)->FileName = "wedding.jpg";
  stray.AddAttachment(std::make_unique<JAttachInfo>(tree.model.Ids));
  const PanelContent panel = Compose(john);
  EXPECT_EQ(Texts(panel.Spouses), (std::vector<std::string>{"Mary Jones (I2)"}));
  EXPECT_EQ(panel.Marriages, (std::vector<std::string>{"1. Mary Jones (I2)  1850 Boston", " "}));
  ASSERT_EQ(panel.Attachments.size(), 1u);
  EXPECT_EQ(panel.Attachments[0].Text, "wedding.jpg");
  EXPECT_FALSE(panel.MultSpouseVisible);
}

// A "+" marks a child who has children. Kid2 has a spouse family but no children, so he gets no
// mark. ChildNumberText right-aligns to two characters and keeps only the last two digits: 100
// gives "00", 123 gives "23".
TEST_F(ComposePanelTest, ChildrenAreNumberedAndMarkedWhenTheyHaveChildren) {
  JInd& father = tree.Person("I1", "John", "Smith");
  std::vector<JInd*> children;
  for (int n = 1; n <= 10; ++n)
    children.push_back(&tree.Person("C" + std::to_string(n), "Kid" + std::to_string(n), "Smith"));
  tree.Family("F1", &father, nullptr, children);
  JInd& grandchild = tree.Person("G1", "Grand", "Smith");
  tree.Family("F2", children[0], nullptr, {&grandchild});
  tree.Family("F3", children[1], nullptr); // a family, but no children
  const PanelContent panel = Compose(father);
  ASSERT_EQ(panel.Children.size(), 10u);
  EXPECT_EQ(panel.Children[0].Text, "  1.  + Kid1 Smith (C1)");
  EXPECT_EQ(panel.Children[1].Text, "  2.      Kid2 Smith (C2)");
  EXPECT_EQ(panel.Children[9].Text, "10.      Kid10 Smith (C10)");
  EXPECT_EQ(panel.Children[9].Person, children[9]);
  const std::pair<int, const char*> numbers[] = {{1, "  1"}, {9, "  9"},  {10, "10"},
                                                 {99, "99"}, {100, "00"}, {123, "23"}};
  for (const auto& [n, text] : numbers)
    EXPECT_EQ(ChildNumberText(n), text) << n;
}

// The AdoptedBy value chooses the word in brackets, with none for an empty value; both adoptive
// parents are named in every case. Each case gets a new person whose ID joins the two fields, for
// example "ABOTHF1" or "AF1", so the IDs never clash.
TEST_F(ComposePanelTest, AdoptionNamesBothAdoptiveParents) {
  JInd& john = tree.Person("I1", "John", "Smith");
  JInd& mary = tree.Person("I2", "Mary", "Jones", 'F');
  tree.Family("F1", &john, &mary);
  const struct {
    const char* familyID;
    const char* adoptedBy;
    const char* line; // "" for none
  } cases[] = {
      {"F1", "BOTH", "Adopted by: (both) John Smith (I1) and Mary Jones (I2)"},
      {"F1", "HUSB", "Adopted by: (father) John Smith (I1) and Mary Jones (I2)"},
      {"F1", "WIFE", "Adopted by: (mother) John Smith (I1) and Mary Jones (I2)"},
      {"F1", "", "Adopted by: John Smith (I1) and Mary Jones (I2)"},
      {"F9", "BOTH", ""}, // adoptive family not found
  };
  for (const auto& c : cases) {
    JInd& person = tree.Person(std::string("A") + c.adoptedBy + c.familyID, "X", "Y");
    JGEDEvent& adoption = Event(person, "ADOP");
    adoption.AdoptionFamilyID = c.familyID;
    adoption.AdoptedBy = c.adoptedBy;
    adoption.Date = "1900";
    std::vector<std::string> expected = {adoption.ID.str() + " Adoption"};
    if (*c.line) expected.push_back(c.line);
    expected.insert(expected.end(), {"Date1: 1900", " "});
    EXPECT_EQ(Compose(person).Other, expected) << c.adoptedBy << c.familyID;
  }
}

// Only the person's own citation is present at first, so there is no attachment and no tab mark.
// An attachment of that citation then counts; because the attachment carries a note, its title
// gets the "[N] " prefix.
TEST_F(ComposePanelTest, WithoutAttachmentsThereIsNoAttachmentsTab) {
  JInd& person = tree.Person("I1", "John", "Smith");
  tree.model.Sources.AddItem("S1", new JSour("S1"));
  person.Citations().AddItem("c", &Cite("S1", "Birth"));
  PanelContent panel = Compose(person);
  EXPECT_TRUE(panel.Attachments.empty());
  EXPECT_FALSE(panel.TabMarks[TabAttachments]);
  // An attachment of a citation counts.
  JSourCite& cited = *person.Citations().Item(0);
  cited.AddAttachment(std::make_unique<JAttachInfo>(tree.model.Ids));
  cited.Attachments().Item(0)->Title = "Register page";
  cited.Attachments().Item(0)->Notes().AddItem("N1", nullptr);
  panel = Compose(person);
  ASSERT_EQ(panel.Attachments.size(), 1u);
  EXPECT_EQ(panel.Attachments[0].Text, "[N] Register page");
  EXPECT_TRUE(panel.TabMarks[TabAttachments]);
}

// Source S404 is never added to the model, so the item shows the citation's context followed by an
// empty title, and the details still give both IDs in braces.
TEST_F(ComposePanelTest, ACitationOfAnUnknownSourceShowsItsIDAndNoTitle) {
  JInd& person = tree.Person("I1", "John", "Smith");
  JSourCite& citation = Cite("S404", "Individual");
  citation.Page = "p. 7";
  person.Citations().AddItem(citation.ID, &citation);
  const PanelContent panel = Compose(person);
  ASSERT_EQ(panel.Sources.size(), 1u);
  EXPECT_EQ(panel.Sources[0].Text, "Individual: ");
  EXPECT_EQ(panel.SourceIndex, 0);
  EXPECT_EQ(panel.SourceDetails, "\r\n\r\nCitation ID: {" + citation.ID.str() +
                                     "} Source ID: {S404}\r\nEvent/Type: Individual\r\n"
                                     "Page: p. 7\r\nQuality: \r\nText: ");
  EXPECT_TRUE(panel.TabMarks[TabSources]);
}

// Codes 0 and 1 give the defaults, and so do codes outside the table (7 and -1) and any code
// looked up in an empty table. A field left unset in a code falls back to its default, as code 2
// sets only the back colour.
TEST_F(ComposePanelTest, ColourCodesColourFieldsAndItems) {
  codes[2].BackColor = "clYellow";
  codes[3].FontColor = "clRed";
  codes[6].BackColor = "$00FF8080";
  codes[6].FontColor = "clNavy";
  const struct {
    int code;
    FieldColors colors;
  } cases[] = {
      {0, {ColorSilver, ColorWindowText}},  {1, {ColorSilver, ColorWindowText}}, // DEFAULT
      {2, {"clYellow", ColorWindowText}},   {3, {ColorSilver, "clRed"}},
      {6, {"$00FF8080", "clNavy"}},         {7, {ColorSilver, ColorWindowText}}, // beyond
      {-1, {ColorSilver, ColorWindowText}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(ColorsOfCode(c.code, codes), c.colors) << c.code;
  EXPECT_EQ(ColorsOfCode(3, {}), FieldColors());

  // Each field and list item takes its colours from its own person's code, not from the person the
  // panel is for.
  JInd& john = tree.Person("I1", "John", "Smith");
  JInd& mary = tree.Person("I2", "Mary", "Jones", 'F');
  JInd& ann = tree.Person("I3", "Ann", "Smith", 'F');
  tree.Family("F1", &john, &mary, {&ann});
  john.ColorCode = 2;
  mary.ColorCode = 3;
  ann.ColorCode = 6;
  const PanelContent panel = Compose(ann);
  EXPECT_EQ(panel.Name.Colors, (FieldColors{"$00FF8080", "clNavy"}));
  EXPECT_EQ(panel.Father.Colors, (FieldColors{"clYellow", ColorWindowText}));
  EXPECT_EQ(panel.Mother.Colors, (FieldColors{ColorSilver, "clRed"}));
  EXPECT_EQ(Compose(john).Spouses[0].Colors, (FieldColors{ColorSilver, "clRed"}));
  EXPECT_EQ(Compose(john).Children[0].Colors, (FieldColors{"$00FF8080", "clNavy"}));
}

// The long text adds birth and death lines, marriage dates and places, and children; the short one
// puts the years after the sex and drops the dates.
TEST_F(ComposePanelTest, HoverTextsDescribeThePerson) {
  JInd& john = tree.Person("I1", "John", "Smith");
  JInd& mary = tree.Person("I2", "Mary", "Jones", 'F');
  JInd& zoe = tree.Person("I3", "Zoe", "Adams", 'F');
  JInd& ann = tree.Person("I4", "Ann", "Smith", 'F');
  JInd& father = tree.Person("I5", "Old", "Smith");
  tree.Family("F0", &father, nullptr, {&john});
  tree.Family("F1", &john, &mary, {&ann}, "1850", "Boston");
  tree.Family("F2", &john, &zoe, {}, "ABT 1860", "");
  john.BirthDate = "1825";
  john.BirthPlace = "Salem";
  john.BirthDateSort = "1825";
  EXPECT_EQ(PersonInfoLong(john, SurnameCase::AsWritten),
            "John Smith (I1) [M]\r\nb. 1825 Salem\r\nd.  \r\n\r\n"
            "Father: Old Smith (I5)\r\nMother:  Unknown (0)\r\n"
            "\r\nMarried: \r\n  1. Mary Jones (I2)  1850 Boston\r\n"
            "  2. Zoe Adams (I3)  ABT 1860 \r\n"
            "\r\nChildren: \r\n  1. Ann Smith (I4)  \r\n");
  EXPECT_EQ(PersonInfoShort(john, SurnameCase::AsWritten),
            "John Smith (I1) [M] 1825-\r\n\r\n"
            "Father: Old Smith (I5)\r\nMother:  Unknown (0)\r\n"
            "\r\nMarried: \r\n  1. Mary Jones (I2)  \r\n"
            "  2. Zoe Adams (I3)  \r\n");
  const struct {
    const char* born;
    const char* died;
    const char* years;
  } cases[] = {{"1900", "1950", "1900-1950"},
               {"1900", "INVALID", "1900-"},
               {"INVALID", "1950", "-1950"},
               {"INVALID", "INVALID", ""}};
  // An "INVALID" sort text leaves its side of the range empty; with both invalid, nothing but the
  // space after "[F]" remains.
  for (const auto& c : cases) {
    ann.BirthDateSort = c.born;
    ann.DeathDateSort = c.died;
    EXPECT_EQ(PersonInfoShort(ann, SurnameCase::AsWritten),
              std::string("Ann Smith (I4) [F] ") + c.years +
                  "\r\n\r\nFather: John Smith (I1)\r\n"
                  "Mother: Mary Jones (I2)\r\n");
  }
}

// Upper capitalises the whole surname, particle included; nullptr gives the same text as the
// placeholder.
TEST_F(ComposePanelTest, DisplayNameFollowsTheSurnameSwitch) {
  JInd& ann = tree.Person("I4", "Ann", "van Dyke", 'F');
  EXPECT_EQ(DisplayName(&ann, SurnameCase::AsWritten), "Ann van Dyke (I4)");
  EXPECT_EQ(DisplayName(nullptr, SurnameCase::AsWritten), " Unknown (0)");
  EXPECT_EQ(DisplayName(&ann, SurnameCase::Upper), "Ann VAN DYKE (I4)");
}

// The entry that would show a person in the window already showing them is hidden: Ann in Main
// hides "Make Current", Ann in Alternate hides "Show as Alternate". The bookmark toggle is hidden
// for the panel's own name, and its caption becomes "Reset Bookmark" for a bookmarked person, here
// Mary.
TEST_F(ComposePanelTest, ThePersonPopupChoosesItsPersonAndItems) {
  JInd& john = tree.Person("I1", "John", "Smith");
  JInd& mary = tree.Person("I2", "Mary", "Jones", 'F');
  JInd& ann = tree.Person("I3", "Ann", "Smith", 'F');
  tree.Family("F1", &john, &mary, {&ann});
  tree.model.Bookmarks.AddItem("I2", &mary);
  const PanelContent annPanel = Compose(ann);
  const PanelContent johnPanel = Compose(john);
  const struct {
    const PanelContent* panel;
    WindowTarget window;
    PopupField field;
    int item;
    JInd* person;
    bool current, alternate, bookmark;
    const char* caption;
  } cases[] = {
      {&annPanel, WindowTarget::Main, PopupField::Name, -1, &ann, false, true, false,
       "Bookmark This Person"},
      {&annPanel, WindowTarget::Alternate, PopupField::Name, -1, &ann, true, false, false,
       "Bookmark This Person"},
      {&annPanel, WindowTarget::Main, PopupField::Father, -1, &john, true, true, true,
       "Bookmark This Person"},
      {&annPanel, WindowTarget::Alternate, PopupField::Mother, -1, &mary, true, true, true,
       "Reset Bookmark"},
      {&johnPanel, WindowTarget::Main, PopupField::Spouses, 0, &mary, true, true, true,
       "Reset Bookmark"},
      {&johnPanel, WindowTarget::Main, PopupField::Children, 0, &ann, true, true, true,
       "Bookmark This Person"},
  };
  for (const auto& c : cases) {
    const PersonPopupMenu menu =
        PreparePersonPopup(*c.panel, c.window, c.field, c.item, tree.model);
    EXPECT_TRUE(menu.Show);
    EXPECT_EQ(menu.Person, c.person);
    EXPECT_EQ(menu.MakeCurrentVisible, c.current);
    EXPECT_EQ(menu.ShowAsAlternateVisible, c.alternate);
    EXPECT_EQ(menu.ToggleBookmarkVisible, c.bookmark);
    EXPECT_EQ(menu.BookmarkCaption, c.caption);
  }
  // Nothing under the click point, or the placeholder: no menu.
  EXPECT_FALSE(
      PreparePersonPopup(johnPanel, WindowTarget::Main, PopupField::Children, -1, tree.model).Show);
  EXPECT_FALSE(
      PreparePersonPopup(johnPanel, WindowTarget::Main, PopupField::Father, -1, tree.model).Show);
  EXPECT_FALSE(
      PreparePersonPopup(PanelContent(), WindowTarget::Main, PopupField::Name, -1, tree.model)
          .Show);
}

} // namespace
} // namespace kx::test
