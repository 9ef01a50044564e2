/*
 * Builds the PanelContent for one person in a single pass of a private PanelComposer. It fills the
 * name and dates first and then, unless the person is the placeholder, parents, marriages with
 * their family events, children, notes, person events, attachments, sources and to-do items.
 * Citations are collected into Sources wherever they are met (family, person, event), and their
 * attachments join Attachments at the same moment. The order of the Compose steps therefore sets
 * the order of both lists. The composer only reads the model and the settings and hands back its
 * panel by move.
 */
#include "browse/ComposePanel.h"

#include "browse/ColorsOfCode.h"
#include "browse/DisplayName.h"
#include "browse/PersonInfoLong.h"
#include "browse/order/FamilyLinks.h"
#include "model/JFam.h"
#include "model/JInd.h"
#include "model/JNote.h"
#include "model/JSour.h"
#include "model/JSourCite.h"
#include "model/Model.h"
#include "model/TagDescription.h"
#include "search/match/TextRoutines.h"
#include "services/base/Settings.h"

namespace kx {
namespace {

// A lone space serves both as the blank line between entries and as the value that the birth and
// death hints are compared against.
constexpr const char* kSeparator = " ";

// The placeholder counts as childless. Otherwise the answer is true as soon as one non-null spouse
// family has a child.
bool HasChildren(const JInd& person) {
  if (IsPlaceholder(&person)) return false;
  const auto& families = person.SpouseFamilies();
  for (int i = 0; i < families.Count(); ++i)
    if (const JFam* family = families.Item(i); family && family->ChildrenCount() > 0) return true;
  return false;
}

// Compares the trimmed value with HUSB, WIFE and BOTH. Any other value, empty included, gives no
// prefix.
std::string AdoptedByPrefix(std::string_view adoptedBy) {
  const std::string_view by = Trim(adoptedBy);
  if (SameText(by, "HUSB")) return "(father) ";
  if (SameText(by, "WIFE")) return "(mother) ";
  if (SameText(by, "BOTH")) return "(both) ";
  return {};
}

class PanelComposer {
public:
  PanelComposer(JInd& person, const Model& model, const Settings& settings,
                const PanelOptions& options)
      : person_(person), model_(model), settings_(settings), options_(options),
        names_(SurnameCaseFor(settings.GetBool("UpperDsp"))) {}

  PanelContent Compose() {
    ComposeNameAndDates();
    // The placeholder panel holds only the name and the dates; every other tab stays empty and
    // unmarked.
    if (IsPlaceholder(&person_)) return std::move(panel_);
    panel_.Father = ParentField(FatherOf(person_));
    panel_.Mother = ParentField(MotherOf(person_));
    // Only the main window carries the user comment.
    if (options_.Target == WindowTarget::Main) panel_.UserComment = person_.UserComment.str();
    ComposeMarriages();
    ComposeChildren();
    // Marriages have already added their family and family-event citations. So Sources lists those
    // first, then the person's own, then the person's event citations from ComposeOther.
    AddCitations(person_.Citations());
    ComposeNotes();
    ComposeOther();
    AddAttachments(person_.Attachments());
    AddSpouseFamilyAttachments();
    FinishSources();
    // This mark is set only after all three attachment sources (citations, person, spouse
    // families) have been collected.
    panel_.TabMarks[TabAttachments] = !panel_.Attachments.empty();
    ComposeToDos();
    return std::move(panel_);
  }

private:
  FieldColors ColorsOf(const JInd* person) const {
    return ColorsOfCode(PersonOrNobody(person).ColorCode, options_.ColorCodes);
  }

  void ComposeNameAndDates() {
    panel_.Person = &person_;
    panel_.Name = {DisplayName(&person_, names_), &person_, true, ColorsOf(&person_), {}};
    panel_.Tagged = person_.Tagged;
    panel_.Watched = person_.Watched;
    panel_.Bookmarked = model_.Bookmarks.IndexOf(person_.ID) >= 0;
    // Date and place are joined with a space, so a person with neither gives " ".
    panel_.Born = person_.BirthDate.str() + " " + person_.BirthPlace.str();
    panel_.Died = person_.DeathDate.str() + " " + person_.DeathPlace.str();
    // The hint is shown only when the text compares greater than a lone space. For example, " "
    // gives false, while " Boston" (no date) gives true because it extends the space.
    panel_.BornHint = {panel_.Born, std::string_view(panel_.Born) > kSeparator};
    panel_.DiedHint = {panel_.Died, std::string_view(panel_.Died) > kSeparator};
  }

  PersonField ParentField(JInd* parent) const {
    PersonField field;
    field.Text = DisplayName(parent, names_);
    field.Person = parent;
    // A placeholder parent gets only the name text: no pop-up, no colours and no hint.
    if (IsPlaceholder(parent)) return field;
    field.HasPopup = true;
    field.Colors = ColorsOf(parent);
    const bool mouseOver = settings_.GetBool("LBXMouseOver");
    field.Hint.Show = mouseOver;
    // LBXInfoBox takes precedence and sets the long text even when LBXMouseOver is off. Whether
    // the hint shows still follows LBXMouseOver alone.
    if (settings_.GetBool("LBXInfoBox"))
      field.Hint.Text = PersonInfoLong(*parent, names_);
    else if (mouseOver)
      field.Hint.Text = PersonInfoShort(*parent, names_);
    return field;
  }

  void ComposeMarriages() {
    int number = 0;
    for (const SpouseLink& link : SpouseLinksOf(person_)) {
      const JInd& spouse = PersonOrNobody(link.Spouse);
      panel_.Spouses.push_back({DisplayName(&spouse, names_), link.Spouse, ColorsOf(&spouse)});
      const JFam& family = *link.Family;
      // Each spouse link gets a number. For example, the first gives "1. Name (ID)  date place",
      // with two spaces before the date.
      panel_.Marriages.push_back(std::to_string(++number) + ". " + DisplayName(&spouse, names_) +
                                 "  " + family.MarriageDate.str() + " " +
                                 family.MarriagePlace.str());
      AddNoteLines(family.Notes(), panel_.Marriages);
      AddCitations(family.Citations());
      // The separator closes the marriage line and its notes; each family event that follows ends
      // with its own separator.
      panel_.Marriages.emplace_back(kSeparator);
      const auto& events = family.Events();
      for (int i = 0; i < events.Count(); ++i)
        if (const JGEDEvent* event = events.Item(i)) AddEvent(*event, false, panel_.Marriages);
    }
    // The multiple-spouse control appears from two spouse links upward.
    panel_.MultSpouseVisible = panel_.Spouses.size() >= 2;
    panel_.TabMarks[TabMarriages] = !panel_.Marriages.empty();
  }

  void ComposeChildren() {
    int number = 0;
    for (JInd* child : ChildrenOf(&person_)) {
      const JInd& shown = PersonOrNobody(child);
      // A child who has children of their own is marked " + ", else five spaces. For example, the
      // third child gives "  3.  + Name (ID)".
      const char* mark = HasChildren(shown) ? " + " : "     ";
      panel_.Children.push_back(
          {ChildNumberText(++number) + ". " + mark + DisplayName(&shown, names_), child,
           ColorsOf(&shown)});
    }
  }

  void ComposeNotes() {
    const auto& notes = person_.Notes();
    for (int i = 0; i < notes.Count(); ++i) {
      // Note IDs not found in the model are skipped. Each found note is followed by a separator
      // line.
      if (const JNote* note = model_.Notes.ItemOf(notes.Strings(i))) {
        panel_.Notes.push_back(note->Text.str());
        panel_.Notes.emplace_back(kSeparator);
      }
    }
    panel_.TabMarks[TabNotes] = !panel_.Notes.empty();
  }

  void ComposeOther() {
    const auto& events = person_.Events();
    for (int i = 0; i < events.Count(); ++i)
      if (const JGEDEvent* event = events.Item(i)) AddEvent(*event, true, panel_.Other);
    panel_.TabMarks[TabOther] = !panel_.Other.empty();
  }

  // The event's heading, its adoption (person events only), its texts, its
  // notes, its citations to the source list, then the separator. Family
  // events are indented under their marriage.
  void AddEvent(const JGEDEvent& event, bool personEvent, std::vector<std::string>& lines) {
    // Family events are indented four spaces under their marriage; person events are not indented.
    const std::string indent = personEvent ? "" : "    ";
    lines.push_back(indent + event.ID.str() + " " + EventDescription(event));
    if (personEvent) AddAdoption(event, lines);
    // The six labelled fields are listed in this order, and empty ones are left out.
    const std::pair<const char*, const KString*> fields[] = {
        {"Text: ", &event.Description}, {"Text2: ", &event.EventType}, {"Date1: ", &event.Date},
        {"Place1: ", &event.Place},     {"Date2: ", &event.Date2},     {"Place2: ", &event.Place2}};
    for (const auto& [label, value] : fields)
      if (!value->empty()) lines.push_back(indent + label + value->str());
    AddNoteLines(event.Notes(), lines);
    AddCitations(event.Citations());
    lines.emplace_back(kSeparator);
  }

  void AddAdoption(const JGEDEvent& event, std::vector<std::string>& lines) const {
    // Only ADOP events add a line, and only when the adopting family is found in the model.
    if (event.Tag != "ADOP") return;
    const JFam* family = model_.Families.ItemOf(event.AdoptionFamilyID);
    if (!family) return;
    lines.push_back("Adopted by: " + AdoptedByPrefix(event.AdoptedBy) +
                    DisplayName(family->Husband, names_) + " and " +
                    DisplayName(family->Wife, names_));
  }

  void AddNoteLines(const JStringItemList<JNote>& notes, std::vector<std::string>& lines) const {
    for (int i = 0; i < notes.Count(); ++i)
      if (const JNote* note = model_.Notes.ItemOf(notes.Strings(i)))
        lines.push_back("      Note: " + note->Text.str());
  }

  // Each citation goes to the panel's Sources with its own attachments, whichever part of the
  // person it came from.
  void AddCitations(const JStringItemList<JSourCite>& citations) {
    for (int i = 0; i < citations.Count(); ++i) {
      JSourCite* citation = citations.Item(i);
      if (!citation) continue;
      // An unknown source leaves the title empty; nothing reads it.
      const std::string title = citation->Source ? citation->Source->Title.str() : std::string();
      // The entry text is the citation's context, ": ", then the source title.
      panel_.Sources.push_back({citation->Context.str() + ": " + title, citation});
      AddAttachments(citation->Attachments());
    }
  }

  void AddAttachments(const JStringItemList<JAttachInfo>& attachments) {
    for (int i = 0; i < attachments.Count(); ++i) {
      JAttachInfo* attachment = attachments.Item(i);
      if (!attachment) continue;
      std::string text =
          attachment->Title.empty() ? attachment->FileName.str() : attachment->Title.str();
      // The title falls back to the file name, and attachments that have notes are prefixed "[N]
      // ".
      if (attachment->NotesCount() > 0) text.insert(0, "[N] ");
      panel_.Attachments.push_back({std::move(text), attachment});
    }
  }

  // The families of the Marriages tab, each once (a person who is both
  // husband and wife of one family is listed twice there).
  void AddSpouseFamilyAttachments() {
    // Only a family repeated on consecutive links is skipped, since the comparison is with the
    // previous link alone.
    const JFam* previous = nullptr;
    for (const SpouseLink& link : SpouseLinksOf(person_)) {
      if (link.Family != previous) AddAttachments(link.Family->Attachments());
      previous = link.Family;
    }
  }

  void FinishSources() {
    if (!panel_.Sources.empty()) {
      // The first source is preselected and its details are filled, so memSources is not empty on
      // show.
      panel_.SourceIndex = 0;
      panel_.SourceDetails = CitationDetailsText(*panel_.Sources.front().Citation, model_);
    }
    panel_.TabMarks[TabSources] = !panel_.Sources.empty();
  }

  void ComposeToDos() {
    const auto& items = model_.ToDoItems;
    // IndexOf finds the first item for this ID. The loop then checks every later item with
    // SameText, so a person's items need not be adjacent. With none, the To-Do tab stays unmarked
    // and gets no categories.
    const int first = items.IndexOf(person_.ID);
    if (first < 0) return;
    for (int i = first; i < items.Count(); ++i) {
      if (!SameText(items.Strings(i), person_.ID)) continue;
      TToDoItem* item = items.Item(i);
      // A null item still gives a line, with empty text and not done.
      panel_.ToDos.push_back({item ? item->Text.str() : std::string(), item && item->Done, item});
    }
    for (const StringItem& category : model_.ToDoCategories)
      panel_.ToDoCategories.push_back(category.Text.str());
    // The category filter starts at "All".
    panel_.ToDoCategoryText = "All";
    panel_.TabMarks[TabToDo] = true;
  }

  JInd& person_;
  const Model& model_;
  const Settings& settings_;
  const PanelOptions& options_;
  const SurnameCase names_;
  PanelContent panel_;
};

} // namespace

PanelContent ComposePanel(JInd& person, const Model& model, const Settings& settings,
                          const PanelOptions& options) {
  // A fresh composer per call, so no state passes from one panel to the next.
  return PanelComposer(person, model, settings, options).Compose();
}

std::string CitationDetailsText(const JSourCite& citation, const Model& model) {
  // Lines are joined with CRLF for the memo, and the title is empty when the source is not
  // resolved.
  std::string text = citation.Source ? citation.Source->Title.str() : std::string();
  text += "\r\n\r\nCitation ID: {" + citation.ID.str() + "} Source ID: {" +
          citation.SourceID.str() + "}\r\nEvent/Type: " + citation.Context.str() +
          "\r\nPage: " + citation.Page.str() + "\r\nQuality: " + citation.Quality.str() +
          "\r\nText: " + citation.Text.str();
  // Each note found in the model is appended between CRLFs; unknown note IDs are skipped.
  const auto& notes = citation.Notes();
  for (int i = 0; i < notes.Count(); ++i)
    if (const JNote* note = model.Notes.ItemOf(notes.Strings(i)))
      text += "\r\n" + note->Text.str() + "\r\n";
  return text;
}

std::string ChildNumberText(int n) {
  // Pads with three spaces and keeps the tail. For example, 7 gives "   7" and keeps 3, giving "
  // 7"; 12 keeps 2, giving "12"; 100 keeps 2, giving "00".
  const std::string padded = "   " + std::to_string(n);
  const std::size_t keep = n >= 1 && n <= 9 ? 3 : 2;
  return padded.substr(padded.size() - keep);
}

} // namespace kx
