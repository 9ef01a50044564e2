#include "gedcom/ResolveLinks.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "browse/order/SortOrders.h"
#include "model/Prefetch.h"
#include "search/match/TextRoutines.h"
#include "services/base/RunResponsively.h"
#include "services/base/ThreadPool.h"

namespace kx {

namespace {

constexpr std::string_view kWebSite = "https://www.kinvex.org";
// The first few invalid pointers are worth a message each; a broken file
// may hold thousands.
constexpr int kShownInvalidPointers = 4;
// Progress updates cost a repaint; a step of this many items keeps a file
// of a million people fast.
constexpr long long kProgressStep = 1000;

// Identifier look-ups without regard to case, with the lists' own result,
// but fast: resolution makes millions of look-ups in a large file. The
// lists are sorted by upper-cased bytes, so the first eight upper-cased
// bytes of each identifier, read as one big-endian number, never decrease
// along the list; a search over those numbers finds the few candidates,
// and only they are compared as text (UpperKeyPart).
template <class T> class IdIndex {
public:
  explicit IdIndex(const JStringItemList<T>& list) : list_(list) {
    keys_.reserve(static_cast<std::size_t>(list.Count()));
    for (int i = 0; i < list.Count(); ++i)
      keys_.push_back(UpperKeyPart(list.Strings(i).view()));
  }
  T* ItemOf(std::string_view id) const {
    const std::uint64_t key = UpperKeyPart(id);
    auto [low, high] = std::equal_range(keys_.begin(), keys_.end(), key);
    // The first candidate not below id, as the list's own search gives it.
    auto first = std::partition_point(low, high, [&](const std::uint64_t& k) {
      return CompareText(list_.Strings(Index(k)).view(), id) < 0;
    });
    if (first == high) return nullptr;
    const int index = Index(*first);
    return CompareText(list_.Strings(index).view(), id) == 0 ? list_.Item(index) : nullptr;
  }

private:
  int Index(const std::uint64_t& key) const { return static_cast<int>(&key - keys_.data()); }

  const JStringItemList<T>& list_;
  std::vector<std::uint64_t> keys_;
};

// The first sixteen bytes of an identifier as a number pair in byte order,
// so most comparisons of the sort need not reach the text.
struct CitationKey {
  std::uint64_t High = 0;
  std::uint64_t Low = 0;
  JSourCite* Citation = nullptr;
};

CitationKey KeyOf(JSourCite* citation) {
  unsigned char bytes[16] = {};
  std::string_view id = citation->ID.view();
  std::memcpy(bytes, id.data(), std::min<std::size_t>(id.size(), sizeof bytes));
  CitationKey key;
  for (int i = 0; i < 8; ++i) {
    key.High = key.High << 8 | bytes[i];
    key.Low = key.Low << 8 | bytes[8 + i];
  }
  key.Citation = citation;
  return key;
}

class LinkResolver {
public:
  LinkResolver(Model& model, FrontEnd& frontEnd, bool adopFam, bool adopPar, ThreadPool* pool)
      : model_(model), frontEnd_(frontEnd), adopFam_(adopFam), adopPar_(adopPar), pool_(pool) {
    model_.CreatePlaceholders();
    person0_ = model_.PlaceholderPerson();
    family0_ = model_.PlaceholderFamily();
  }

  int Run() {
    {
      // Gone before the citation sort makes its keys: the peak of a load.
      // Indexing a million people takes long enough to be done beside a
      // live window.
      std::optional<IdIndex<JInd>> people;
      std::optional<IdIndex<JFam>> families;
      RunResponsively(
          frontEnd_,
          [&] {
            people.emplace(model_.Individuals);
            families.emplace(model_.Families);
          },
          pool_);
      people_ = &*people;
      families_ = &*families;
      ResolveFamilies();
      ResolvePersons();
      people_ = nullptr;
      families_ = nullptr;
      RunResponsively(
          frontEnd_,
          [&] {
            people.reset();
            families.reset();
          },
          pool_);
    }
    ResolveCitations();
    SortCitations();
    return invalidPointers_;
  }

private:
  void Status(std::string_view text) {
    frontEnd_.ShowStatus(StatusKind::Info, text);
    frontEnd_.ShowStatus(StatusKind::Status, text);
  }

  void BeginPhase(int count, std::string_view text) {
    frontEnd_.ProgressRange(0, count);
    frontEnd_.ProgressPosition(0);
    Status(text);
  }

  // The window repaints and takes input as the bar moves, so that a
  // phase over a million records does not freeze it.
  void Progress(int index) {
    if ((index + 1) % kProgressStep != 0) return;
    frontEnd_.ProgressPosition(index + 1);
    frontEnd_.ProcessPendingEvents();
  }

  void EndPhase(int count) { frontEnd_.ProgressPosition(count); }

  void InvalidPointer(const std::string& message) {
    if (invalidPointers_ < kShownInvalidPointers) frontEnd_.Message(message);
    if (invalidPointers_ == kShownInvalidPointers - 1)
      frontEnd_.Message("Additional Invalid pointers will not be shown. Please see " +
                        std::string(kWebSite) + " and click on Support.");
    ++invalidPointers_;
  }

  JInd* SpouseOf(const JFam& family, const KString& id, std::string_view role) {
    if (id == "0") return person0_;
    if (JInd* person = people_->ItemOf(id)) return person;
    InvalidPointer("Invalid pointer in Fam " + family.ID + " to " + std::string(role) + " ID " +
                   id);
    return person0_;
  }

  void ResolveFamilies() {
    const int count = model_.Families.Count();
    BeginPhase(count, "Optimizing Family Data...");
    frontEnd_.ProcessPendingEvents();
    for (int i = 0; i < count; ++i) {
      if (i + kPrefetchAhead < count) PrefetchObject(model_.Families.Item(i + kPrefetchAhead));
      ResolveFamily(*model_.Families.Item(i));
      Progress(i);
    }
    EndPhase(count);
  }

  void ResolveFamily(JFam& family) {
    family.Husband = SpouseOf(family, family.HusbandID, "Husband");
    family.Wife = SpouseOf(family, family.WifeID, "Wife");
    if (family.ChildrenCount() == 0) return;
    JStringItemList<JInd>& children = family.Children();
    for (int c = 0; c < children.Count(); ++c) {
      const KString& id = children.Strings(c);
      JInd* child = people_->ItemOf(id);
      if (!child) {
        InvalidPointer("Invalid pointer in Fam " + family.ID + " to FC ID " + id);
        child = person0_;
      }
      children.SetItem(c, child);
    }
  }

  void ResolvePersons() {
    const int count = model_.Individuals.Count();
    BeginPhase(count, "Optimizing Person Data...");
    frontEnd_.ProcessPendingEvents();
    person0_->ParentFamily = family0_;
    for (int i = 0; i < count; ++i) {
      if (i + kPrefetchAhead < count) PrefetchObject(model_.Individuals.Item(i + kPrefetchAhead));
      JInd* person = model_.Individuals.Item(i);
      if (person != person0_) ResolvePerson(*person);
      Progress(i);
    }
    EndPhase(count);
  }

  void ResolvePerson(JInd& person) {
    ResolveParentFamily(person);
    if (person.SpouseFamiliesCount() > 0) ResolveSpouseFamilies(person);
    if (adopFam_ || adopPar_) ResolveAdoptions(person);
  }

  void ResolveParentFamily(JInd& person) {
    person.ParentFamily = family0_;
    if (person.ParentFamilyID != "0") {
      if (JFam* family = families_->ItemOf(person.ParentFamilyID))
        person.ParentFamily = family;
      else
        InvalidPointer("Invalid pointer in Person " + person.ID + " to Child Of " +
                       person.ParentFamilyID);
    }
    // A family without parents gives the child nobody to show.
    const JFam& parents = *person.ParentFamily;
    if (parents.HusbandID == "0" && parents.WifeID == "0") {
      person.ParentFamily = family0_;
      person.ParentFamilyID = "0";
    }
  }

  void ResolveSpouseFamilies(JInd& person) {
    JStringItemList<JFam>& families = person.SpouseFamilies();
    for (int f = 0; f < families.Count(); ++f) {
      const KString& id = families.Strings(f);
      JFam* family = families_->ItemOf(id);
      if (!family) {
        InvalidPointer("Invalid pointer in Person " + person.ID + " to PF " + id);
        family = family0_;
      }
      families.SetItem(f, family);
    }
    // Most people have one spouse family; sorting that would only cost time.
    if (families.Count() > 1)
      families.SortItems([](const JFam* a, const JFam* b) { return CompareSpouseFamilies(a, b); });
  }

  // An ADOP event without a family (AdoptionFamilyID "0") names no adoptive
  // parents, so it changes neither the children of the placeholder family
  // nor the person's own parent family.
  void ResolveAdoptions(JInd& person) {
    const JStringItemList<JGEDEvent>& events = std::as_const(person).Events();
    for (int e = 0; e < events.Count(); ++e) {
      const JGEDEvent& event = *events.Item(e);
      if (event.Tag != "ADOP" || event.AdoptionFamilyID == "0") continue;
      if (adopFam_) AddAdoptee(person, event);
      if (adopPar_) SetAdoptiveParents(person, event);
    }
  }

  std::string AdoptionMessage(int which, const JInd& person, const JGEDEvent& event) {
    return "Invalid pointer in Person ADOP (" + std::to_string(which) + ") event " + person.ID +
           "/" + event.ID + " to Family ID " + event.AdoptionFamilyID;
  }

  void AddAdoptee(JInd& person, const JGEDEvent& event) {
    JFam* family = families_->ItemOf(event.AdoptionFamilyID);
    if (!family) {
      InvalidPointer(AdoptionMessage(1, person, event));
      return;
    }
    // A child already listed (by its own record or an earlier ADOP event)
    // is not listed twice.
    JStringItemList<JInd>& children = family->Children();
    if (children.IndexOfObject(&person) < 0) children.AddItem(person.ID, &person);
  }

  void SetAdoptiveParents(JInd& person, const JGEDEvent& event) {
    JFam* family = families_->ItemOf(event.AdoptionFamilyID);
    if (!family) {
      InvalidPointer(AdoptionMessage(2, person, event));
      return;
    }
    person.ParentFamilyID = family->ID;
    person.ParentFamily = family;
  }

  void ResolveCitations() {
    Status("Optimizing Source Data...");
    const int count = static_cast<int>(model_.Citations.size());
    frontEnd_.ProgressRange(0, count);
    frontEnd_.ProgressPosition(0);
    // Of equal identifiers the first one added, as the list's own search.
    const IdIndex<JSour> sources(model_.Sources);
    for (int i = 0; i < count; ++i) {
      JSourCite& citation = *model_.Citations[static_cast<std::size_t>(i)];
      // Citations of inline sources already have theirs; an unknown source
      // is left absent without a message.
      if (!citation.Source) citation.Source = sources.ItemOf(citation.SourceID);
      Progress(i);
    }
    EndPhase(count);
  }

  void SortCitations() {
    Status("Sorting Sources...");
    frontEnd_.ProcessPendingEvents();
    frontEnd_.ProgressPosition(0);
    // A million citations take a second to sort: the window stays alive.
    RunResponsively(
        frontEnd_,
        [this] {
          std::vector<CitationKey> keys;
          keys.reserve(model_.Citations.size());
          for (auto& citation : model_.Citations)
            keys.push_back(KeyOf(citation.release()));
          std::sort(keys.begin(), keys.end(), [](const CitationKey& a, const CitationKey& b) {
            if (a.High != b.High) return a.High < b.High;
            if (a.Low != b.Low) return a.Low < b.Low;
            return CompareCitationIDs(a.Citation, b.Citation) < 0;
          });
          for (std::size_t i = 0; i < keys.size(); ++i)
            model_.Citations[i].reset(keys[i].Citation);
        },
        pool_);
    frontEnd_.ShowStatus(StatusKind::Blank, "");
  }

  Model& model_;
  FrontEnd& frontEnd_;
  const bool adopFam_;
  const bool adopPar_;
  ThreadPool* const pool_;
  const IdIndex<JInd>* people_ = nullptr;
  const IdIndex<JFam>* families_ = nullptr;
  JInd* person0_ = nullptr;
  JFam* family0_ = nullptr;
  int invalidPointers_ = 0;
};

} // namespace

int ResolveLinks(Model& model, FrontEnd& frontEnd, bool adopFam, bool adopPar, ThreadPool* pool) {
  return LinkResolver(model, frontEnd, adopFam, adopPar, pool).Run();
}

} // namespace kx
