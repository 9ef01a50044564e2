/*
 * Builds a filtered copy of a model for output, or passes the source through untouched when the
 * choice is Include. Build first gives each real person a fate from the living rule, then has Uses
 * record which notes and citations the kept records need and which only hidden ones need. It then
 * copies sources, notes and citations, fills the lists inside them once every copy exists, and
 * finally copies people, families, the links between them, navigation, bookmarks and to-dos.
 * Copier's pointer maps and people_ tie each source object to its copy, so every list in the copy
 * points only at copied objects; Counterpart and CopyMarksBack read people_.
 */
#include "services/privacy/OutputModel.h"

#include <unordered_set>
#include <vector>

#include "browse/order/FamilyLinks.h"
#include "model/Model.h"

namespace kx {

namespace {

// Kept copies a person in full, Private copies a shell (ID, surname, sex, parent family ID, marks
// and the given name "Living"), and Gone copies nothing; a run uses Private or Gone, never both.
enum class Fate { Kept, Private, Gone };

// Which notes and citations the kept records use, and which only hidden
// ones do.
struct Uses {
  // Note IDs are stored in upper case so lookups ignore letter case; citations are keyed by the
  // source object's address.
  std::unordered_set<std::string> keptNotes, hiddenNotes;
  std::unordered_set<const JSourCite*> keptCitations, hiddenCitations;

  // Entries are keyed by their ID string rather than by the note object, so a reference whose note
  // did not resolve still counts.
  void Notes(const JStringItemList<JNote>& list, int count, bool kept) {
    for (int i = 0; i < count; ++i)
      (kept ? keptNotes : hiddenNotes).insert(UpperId(list.Strings(i).view()));
  }
  // Null items are skipped; a citation's own notes take the same kept flag as the citation.
  void Citations(const JStringItemList<JSourCite>& list, int count, bool kept) {
    for (int i = 0; i < count; ++i)
      if (const JSourCite* citation = list.Item(i)) {
        (kept ? keptCitations : hiddenCitations).insert(citation);
        Notes(citation->Notes(), citation->NotesCount(), kept);
      }
  }
  // A note or citation reached from both a kept and a hidden record lands in both sets, and the
  // kept entry wins later.
  template <class Owner> void Record(const Owner& owner, bool kept) {
    Notes(owner.Notes(), owner.NotesCount(), kept);
    Citations(owner.Citations(), owner.CitationsCount(), kept);
    const auto& events = owner.Events();
    for (int i = 0; i < owner.EventsCount(); ++i)
      if (const JGEDEvent* event = events.Item(i)) {
        Notes(event->Notes(), event->NotesCount(), kept);
        Citations(event->Citations(), event->CitationsCount(), kept);
      }
    const auto& attachments = owner.Attachments();
    for (int i = 0; i < owner.AttachmentsCount(); ++i)
      if (const JAttachInfo* attachment = attachments.Item(i))
        Notes(attachment->Notes(), attachment->NotesCount(), kept);
  }
  // Only ASCII letters change, so "@n1@" becomes "@N1@" and anything else passes through as is.
  static std::string UpperId(std::string_view id) {
    std::string upper(id);
    for (char& c : upper)
      if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return upper;
  }
  // True when a kept record uses the note, or when no hidden record uses it. A note nothing refers
  // to is therefore still copied. Example: a note used by one private person and one kept person
  // is in both sets and is copied; a note used only by the private person is dropped.
  bool Note(std::string_view id) const {
    const std::string key = UpperId(id);
    return keptNotes.count(key) || !hiddenNotes.count(key);
  }
  // The same rule as Note, keyed by the citation object.
  bool Citation(const JSourCite* citation) const {
    return keptCitations.count(citation) || !hiddenCitations.count(citation);
  }
};

// Copies made into the new model, with the old objects mapped to the new.
class Copier {
public:
  // to_ supplies the Ids that the copied events, attachments and citations are created with.
  explicit Copier(Model& to) : to_(to) {}

  std::unordered_map<const JNote*, JNote*> notes;
  std::unordered_map<const JSour*, JSour*> sources;
  std::unordered_map<const JSourCite*, JSourCite*> citations;

  // Entries that Uses rejects are dropped. An accepted entry whose note was not copied, or never
  // resolved, keeps its ID with a null item.
  void NoteList(const JStringItemList<JNote>& from, int count, JStringItemList<JNote>& into,
                const Uses& uses) const {
    for (int i = 0; i < count; ++i) {
      const std::string_view id = from.Strings(i).view();
      if (!uses.Note(id)) continue;
      const JNote* note = from.Item(i);
      const auto found = note ? notes.find(note) : notes.end();
      into.AddItem(id, found == notes.end() ? nullptr : found->second);
    }
  }
  // Unlike notes, a citation that was not copied loses its entry entirely; the citations map must
  // already be complete when this runs.
  void CitationList(const JStringItemList<JSourCite>& from, int count,
                    JStringItemList<JSourCite>& into) const {
    for (int i = 0; i < count; ++i) {
      const auto found = citations.find(from.Item(i));
      if (found != citations.end()) into.AddItem(from.Strings(i).view(), found->second);
    }
  }
  // Copies the ID, format, title and file name, plus the notes Uses accepts; attachments carry no
  // citations here.
  std::unique_ptr<JAttachInfo> Attachment(const JAttachInfo& from, const Uses& uses) const {
    auto copy = std::make_unique<JAttachInfo>(to_.Ids);
    copy->ID = from.ID;
    copy->Format = from.Format;
    copy->Title = from.Title;
    copy->FileName = from.FileName;
    if (from.NotesCount()) NoteList(from.Notes(), from.NotesCount(), copy->Notes(), uses);
    return copy;
  }
  // Copies the event field by field, remapping its citations and filtering its notes; this needs
  // the citation map filled first, which Build ensures.
  std::unique_ptr<JGEDEvent> Event(const JGEDEvent& from, const Uses& uses) const {
    auto copy = std::make_unique<JGEDEvent>(to_.Ids);
    copy->ID = from.ID;
    copy->Tag = from.Tag;
    copy->Description = from.Description;
    copy->EventType = from.EventType;
    copy->Date = from.Date;
    copy->DateSort = from.DateSort;
    copy->Date2 = from.Date2;
    copy->Date2Sort = from.Date2Sort;
    copy->Place = from.Place;
    copy->State = from.State;
    copy->Place2 = from.Place2;
    copy->State2 = from.State2;
    copy->AdoptionFamilyID = from.AdoptionFamilyID;
    copy->AdoptedBy = from.AdoptedBy;
    if (from.CitationsCount())
      CitationList(from.Citations(), from.CitationsCount(), copy->Citations());
    if (from.NotesCount()) NoteList(from.Notes(), from.NotesCount(), copy->Notes(), uses);
    return copy;
  }
  // Shared by people and families; Build calls it only for kept people and for families whose
  // spouses are both kept.
  template <class Owner> void Facts(const Owner& from, Owner& into, const Uses& uses) const {
    if (from.NotesCount()) NoteList(from.Notes(), from.NotesCount(), into.Notes(), uses);
    if (from.CitationsCount())
      CitationList(from.Citations(), from.CitationsCount(), into.Citations());
    const auto& events = from.Events();
    for (int i = 0; i < from.EventsCount(); ++i)
      if (const JGEDEvent* event = events.Item(i)) into.AddEvent(Event(*event, uses));
    const auto& attachments = from.Attachments();
    for (int i = 0; i < from.AttachmentsCount(); ++i)
      if (const JAttachInfo* attachment = attachments.Item(i))
        into.AddAttachment(Attachment(*attachment, uses));
  }

private:
  Model& to_;
};

// Marks are copied even for private people, so tags, results, the partial list and tree depths
// survive in the copy.
void CopyMarks(const JInd& from, JInd& into) {
  into.Tagged = from.Tagged;
  into.Watched = from.Watched;
  into.InResults = from.InResults;
  into.InPartial = from.InPartial;
  into.TreeDepth = from.TreeDepth;
  into.OutlineNode = from.OutlineNode;
  into.ColorCode = from.ColorCode;
}

// The names, dates, places, occupation and comment that only a kept person receives.
void CopyPersonFacts(const JInd& from, JInd& into) {
  into.GivenName = from.GivenName;
  into.Nickname = from.Nickname;
  into.NamePrefix = from.NamePrefix;
  into.NameSuffix = from.NameSuffix;
  into.BirthDate = from.BirthDate;
  into.BirthDateSort = from.BirthDateSort;
  into.BirthPlace = from.BirthPlace;
  into.BirthState = from.BirthState;
  into.DeathDate = from.DeathDate;
  into.DeathDateSort = from.DeathDateSort;
  into.DeathPlace = from.DeathPlace;
  into.DeathState = from.DeathState;
  into.WillDate = from.WillDate;
  into.WillDateSort = from.WillDateSort;
  into.WillPlace = from.WillPlace;
  into.WillState = from.WillState;
  into.BurialPlace = from.BurialPlace;
  into.BurialState = from.BurialState;
  into.Occupation = from.Occupation;
  into.UserComment = from.UserComment;
}

// The marriage and divorce facts that only a family with both spouses kept receives.
void CopyFamilyFacts(const JFam& from, JFam& into) {
  into.MarriageDate = from.MarriageDate;
  into.MarriageDateSort = from.MarriageDateSort;
  into.MarriagePlace = from.MarriagePlace;
  into.MarriageState = from.MarriageState;
  into.DivorceDate = from.DivorceDate;
  into.DivorceDateSort = from.DivorceDateSort;
  into.DivorcePlace = from.DivorcePlace;
  into.DivorceState = from.DivorceState;
}

} // namespace

// With Include, copy_ stays null, and View, Counterpart and CopyMarksBack test for that.
OutputModel::OutputModel(Model& source, LivingChoice choice, const LivingRule& rule)
    : source_(source), choice_(choice), rule_(rule) {
  if (choice_ != LivingChoice::Include) Build();
}

OutputModel::~OutputModel() = default;

// Without a copy, the source person itself is returned. Otherwise it returns the mapped copy, or
// null for Gone people; the placeholder maps to the copy's placeholder.
JInd* OutputModel::Counterpart(const JInd* person) const {
  if (!copy_) return const_cast<JInd*>(person);
  const auto found = people_.find(person);
  return found == people_.end() ? nullptr : found->second;
}

// Only InPartial and OutlineNode travel back, for every pair in people_, including the placeholder
// pair.
void OutputModel::CopyMarksBack() const {
  if (!copy_) return;
  for (const auto& [from, into] : people_) {
    auto* person = const_cast<JInd*>(from);
    person->InPartial = into->InPartial;
    person->OutlineNode = into->OutlineNode;
  }
}

// The order matters: fates first, then the Uses pass, then sources before citations (for the
// Source remap) and citations before any event or list that refers to them.
void OutputModel::Build() {
  const Model& from = source_;
  copy_ = std::make_unique<Model>();
  Model& to = *copy_;
  to.CreatePlaceholders();
  // Exclude removes living people; any other non-Include choice makes them private.
  const Fate hidden = choice_ == LivingChoice::Exclude ? Fate::Gone : Fate::Private;

  std::unordered_map<const JInd*, Fate> fates;
  // The placeholder gets no fate, and the rule keeps its answers, so asking again later costs
  // little.
  for (int i = 0; i < from.Individuals.Count(); ++i)
    if (const JInd* person = from.Individuals.Item(i); person && !IsPlaceholder(person))
      fates[person] = rule_.IsLiving(*person) ? hidden : Fate::Kept;
  // A person with no fate (the placeholder or an unknown pointer) counts as Kept, so a family with
  // a placeholder spouse and a kept spouse counts as open.
  auto fateOf = [&fates](const JInd* person) {
    const auto found = fates.find(person);
    return found == fates.end() ? Fate::Kept : found->second;
  };
  // A family is dropped only under Exclude and only when both spouses are Gone. Example: husband
  // Gone and wife the placeholder gives Kept for the wife, so the family is copied with nobody as
  // husband.
  auto familyGone = [&](const JFam* family) {
    return hidden == Fate::Gone && fateOf(family->Husband) == Fate::Gone &&
           fateOf(family->Wife) == Fate::Gone;
  };
  // An open family keeps its facts; one private or gone spouse closes it.
  auto familyOpen = [&](const JFam* family) {
    return fateOf(family->Husband) == Fate::Kept && fateOf(family->Wife) == Fate::Kept;
  };

  // Every decision about notes and citations is made before anything is copied, so the copy loops
  // only read Uses.
  Uses uses;
  for (const auto& [person, fate] : fates)
    uses.Record(*person, fate == Fate::Kept);
  for (int i = 0; i < from.Families.Count(); ++i)
    if (const JFam* family = from.Families.Item(i); family && family != from.PlaceholderFamily())
      uses.Record(*family, familyOpen(family));
  // A note that will be dropped passes its citations to the hidden side. A citation used only by
  // such notes is then dropped too, while one also used by a kept record stays.
  for (int i = 0; i < from.Notes.Count(); ++i)
    if (const JNote* note = from.Notes.Item(i); note && !uses.Note(note->ID.view()))
      uses.Citations(note->Citations(), note->CitationsCount(), false);

  Copier copier(to);
  // Every source is copied, whoever uses it; they come first so citations can find their copies.
  for (int i = 0; i < from.Sources.Count(); ++i) {
    const JSour* source = from.Sources.Item(i);
    if (!source) continue;
    auto* copy = new JSour(source->ID.view());
    copy->Title = source->Title;
    copy->Text = source->Text;
    copy->RepositoryID = source->RepositoryID;
    copy->CallNumber = source->CallNumber;
    copy->Publication = source->Publication;
    copy->Abbreviation = source->Abbreviation;
    copy->Author = source->Author;
    copy->Found = source->Found;
    copy->IsEmbedded = source->IsEmbedded;
    to.Sources.AddItem(copy->ID.view(), copy);
    copier.sources[source] = copy;
  }
  // Notes are copied only when Uses accepts their ID.
  for (int i = 0; i < from.Notes.Count(); ++i) {
    const JNote* note = from.Notes.Item(i);
    if (!note || !uses.Note(note->ID.view())) continue;
    auto* copy = new JNote(note->ID.view());
    copy->Text = note->Text;
    copy->MatchContext = note->MatchContext;
    copy->Found = note->Found;
    to.Notes.AddItem(copy->ID.view(), copy);
    copier.notes[note] = copy;
  }
  // Citations that Uses rejects are skipped; the Source pointer is remapped, becoming null if it
  // is not found, while SourceID is copied as written.
  for (const auto& citation : from.Citations) {
    if (!uses.Citation(citation.get())) continue;
    auto copy = std::make_unique<JSourCite>(to.Ids);
    copy->ID = citation->ID;
    copy->SourceID = citation->SourceID;
    if (citation->Source) {
      const auto found = copier.sources.find(citation->Source);
      copy->Source = found == copier.sources.end() ? nullptr : found->second;
    }
    copy->Page = citation->Page;
    copy->Text = citation->Text;
    copy->Context = citation->Context;
    copy->Quality = citation->Quality;
    copy->Found = citation->Found;
    copier.citations[citation.get()] = copy.get();
    to.Citations.push_back(std::move(copy));
  }
  // The lists inside notes, sources and citations, now that all exist.
  for (const auto& [note, copy] : copier.notes)
    if (note->CitationsCount())
      copier.CitationList(note->Citations(), note->CitationsCount(), copy->Citations());
  // Source notes are filtered and source attachments copied; this needs every note copy in place
  // first.
  for (const auto& [source, copy] : copier.sources) {
    if (source->NotesCount())
      copier.NoteList(source->Notes(), source->NotesCount(), copy->Notes(), uses);
    const auto& attachments = source->Attachments();
    for (int i = 0; i < source->AttachmentsCount(); ++i)
      if (const JAttachInfo* attachment = attachments.Item(i))
        copy->AddAttachment(copier.Attachment(*attachment, uses));
  }
  // Citation notes and attachments are filled the same way, after every citation copy exists.
  for (const auto& [citation, copy] : copier.citations) {
    if (citation->NotesCount())
      copier.NoteList(citation->Notes(), citation->NotesCount(), copy->Notes(), uses);
    const auto& attachments = citation->Attachments();
    for (int i = 0; i < citation->AttachmentsCount(); ++i)
      if (const JAttachInfo* attachment = attachments.Item(i))
        copy->AddAttachment(copier.Attachment(*attachment, uses));
  }

  // People, then families, then the links between them.
  people_[from.PlaceholderPerson()] = to.PlaceholderPerson();
  // Gone people are skipped. ParentFamilyID is copied here but may be reset to "0" when the links
  // are made.
  for (int i = 0; i < from.Individuals.Count(); ++i) {
    const JInd* person = from.Individuals.Item(i);
    if (!person || IsPlaceholder(person) || fateOf(person) == Fate::Gone) continue;
    auto* copy = new JInd;
    copy->ID = person->ID;
    copy->Surname = person->Surname;
    copy->Sex = person->Sex;
    copy->ParentFamilyID = person->ParentFamilyID;
    CopyMarks(*person, *copy);
    // A private person keeps only the shell fields set above plus this given name.
    if (fateOf(person) == Fate::Private) {
      copy->GivenName = "Living";
    } else {
      CopyPersonFacts(*person, *copy);
      copier.Facts(*person, *copy, uses);
    }
    to.Individuals.AddItem(copy->ID.view(), copy);
    people_[person] = copy;
  }
  // A person with no copy, such as one excluded, resolves to the placeholder, so an excluded
  // spouse becomes nobody.
  auto personOf = [&](const JInd* person) -> JInd* {
    const auto found = people_.find(person);
    return found == people_.end() ? to.PlaceholderPerson() : found->second;
  };
  std::unordered_map<const JFam*, JFam*> families;
  families[from.PlaceholderFamily()] = to.PlaceholderFamily();
  // Each family not dropped is copied, with spouses resolved through personOf.
  for (int i = 0; i < from.Families.Count(); ++i) {
    const JFam* family = from.Families.Item(i);
    if (!family || family == from.PlaceholderFamily() || familyGone(family)) continue;
    auto* copy = new JFam;
    copy->ID = family->ID;
    copy->Husband = personOf(family->Husband);
    copy->Wife = personOf(family->Wife);
    // A spouse who became the placeholder gets the ID "0", matching that nobody.
    copy->HusbandID = IsPlaceholder(copy->Husband) ? KString("0") : family->HusbandID;
    copy->WifeID = IsPlaceholder(copy->Wife) ? KString("0") : family->WifeID;
    // Facts are copied only when both spouses are kept.
    if (familyOpen(family)) {
      CopyFamilyFacts(*family, *copy);
      copier.Facts(*family, *copy, uses);
    }
    const auto& children = family->Children();
    // Children without a copy (Gone) are left out, while private children stay listed.
    for (int c = 0; c < family->ChildrenCount(); ++c) {
      const auto found = people_.find(children.Item(c));
      if (found != people_.end() && !IsPlaceholder(found->second))
        copy->Children().AddItem(children.Strings(c).view(), found->second);
    }
    to.Families.AddItem(copy->ID.view(), copy);
    families[family] = copy;
  }
  // The placeholder's copy keeps its own links. A parent family that was dropped or absent becomes
  // the placeholder with ID "0"; one that was already the placeholder keeps its original ID.
  for (const auto& [person, copy] : people_) {
    if (IsPlaceholder(copy)) continue;
    const auto parents =
        person->ParentFamily ? families.find(person->ParentFamily) : families.end();
    if (parents == families.end() || parents->second == to.PlaceholderFamily()) {
      copy->ParentFamily = to.PlaceholderFamily();
      if (parents == families.end()) copy->ParentFamilyID = "0";
    } else {
      copy->ParentFamily = parents->second;
    }
    // Only spouse families that were copied are listed.
    const auto& spouseFamilies = person->SpouseFamilies();
    for (int f = 0; f < person->SpouseFamiliesCount(); ++f) {
      const auto found = families.find(spouseFamilies.Item(f));
      if (found != families.end())
        copy->SpouseFamilies().AddItem(spouseFamilies.Strings(f).view(), found->second);
    }
  }

  // Navigation and bookmark entries for people without a copy are dropped.
  for (int i = 0; i < from.NavigationList.Count(); ++i) {
    const auto found = people_.find(from.NavigationList.Item(i));
    if (found != people_.end())
      to.NavigationList.AddItem(from.NavigationList.Strings(i).view(), found->second);
  }
  for (int i = 0; i < from.Bookmarks.Count(); ++i) {
    const auto found = people_.find(from.Bookmarks.Item(i));
    if (found != people_.end())
      to.Bookmarks.AddItem(from.Bookmarks.Strings(i).view(), found->second);
  }
  // The owner is looked up by the item's key. Items of private or gone owners are dropped, while
  // items whose key names no person are copied.
  for (int i = 0; i < from.ToDoItems.Count(); ++i) {
    const TToDoItem* item = from.ToDoItems.Item(i);
    const JInd* owner = from.Individuals.ItemOf(from.ToDoItems.Strings(i).view());
    if (!item || (owner && fateOf(owner) != Fate::Kept)) continue;
    to.ToDoItems.AddItem(from.ToDoItems.Strings(i).view(), new TToDoItem(*item));
  }
  // Categories and repositories are copied as plain strings.
  for (int i = 0; i < from.ToDoCategories.Count(); ++i)
    to.ToDoCategories.Add(from.ToDoCategories.Strings(i).view());
  for (int i = 0; i < from.Repositories.Count(); ++i)
    to.Repositories.Add(from.Repositories.Strings(i).view());
}

} // namespace kx
