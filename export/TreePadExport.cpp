/*
 * Writes two TreePad outline files from the model: a tree export of descendant outlines with a
 * surname index, and a notes export with one node per person. TreePadRun is shared by both: it
 * resolves the target path, refuses to replace the GEDCOM file, asks before overwriting, opens the
 * ExportFile and writes the header. Callers then add nodes through its TreePadWriter and must
 * finish with Close, which sets the status and may open the file. TreeOutline stores each person's
 * node number in JInd::OutlineNode, and uses those numbers for the idnode links in link and index
 * nodes. Its destructor resets every OutlineNode to -1. ShortDateToday supplies the default date
 * for the title nodes.
 */
#include "export/TreePadExport.h"

#include <algorithm>
#include <ctime>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "browse/order/FamilyLinks.h"
#include "browse/order/SortOrders.h"
#include "export/ExportFile.h"
#include "export/TreePadWriter.h"
#include "gedcom/Utf8Text.h"
#include "model/JInd.h"
#include "model/JNote.h"
#include "model/JSour.h"
#include "model/JSourCite.h"
#include "model/Model.h"
#include "reports/JRTF.h"
#include "reports/RtfText.h"
#include "reports/SafeFileName.h"
#include "search/match/TextRoutines.h"
#include "services/base/FileBytes.h"
#include "services/base/SafeFile.h"
#include "trees/BuildDescendantList.h"

namespace kx {

namespace fs = std::filesystem;

namespace {

// What one export names in its messages.
struct Texts {
  const char* exists;    // the overwrite question
  const char* cancelled; // the status when the user said no
  const char* generated; // the status when the file is in place
};
constexpr Texts kTreeTexts{"TreePad File already exists.  OK to OverWrite?",
                           "TreePad Export Cancelled.", "TreePad Export File Generated."};
constexpr Texts kNotesTexts{"TreePad Notes File already exists.  OK to OverWrite?",
                            "TreePad Notes Export Cancelled.",
                            "TreePad Notes Export File Generated."};

// A sort date equal to "INVALID" becomes a single space on the birth side of an index range and
// nothing on the death side.
std::string BlankIfInvalid(const KString& text) {
  return text == "INVALID" ? std::string(" ") : text.str();
}
std::string EmptyIfInvalid(const KString& text) {
  return text == "INVALID" ? std::string() : text.str();
}

// Opens the file after the overwrite question; nullopt-like false when the
// user cancelled or the file could not be started (reported).
class TreePadRun {
public:
  // writer_ is built on file_, which works only because file_ is declared before writer_. The
  // character set comes from the context when given, else from the GEDCOM file, and surname case
  // follows the "UpperExp" setting.
  TreePadRun(const TreePadContext& context, bool notes)
      : context_(context), texts_(notes ? kNotesTexts : kTreeTexts),
        path_(TreePadFile(context, notes)),
        rtf_(context.characterSet ? *context.characterSet
                                  : DetectCharacterSet(context.gedcomPath.string())),
        names_(SurnameCaseFor(context.settings.GetBool("UpperExp"))), writer_(file_) {}

  // The header is written only after the file is open. Refusing to replace the GEDCOM file sets no
  // status, while a cancelled overwrite sets the cancelled status.
  ExportOutcome Open() {
    if (WouldReplace(path_, context_.gedcomPath)) {
      context_.frontEnd.Message(
          "The TreePad file would overwrite the open GEDCOM file; nothing was written: \r\n" +
          path_.string());
      return ExportOutcome::Failed;
    }
    if (TargetTaken(path_) &&
        context_.frontEnd.Message(std::string(texts_.exists) + "\r\n" + path_.string(),
                                  Buttons::OkCancel) != Answer::Ok) {
      context_.frontEnd.ShowStatus(StatusKind::Info, texts_.cancelled);
      return ExportOutcome::Cancelled;
    }
    if (!file_.Open(path_)) {
      ReportFailure();
      return ExportOutcome::Failed;
    }
    writer_.WriteHeader();
    return ExportOutcome::Written;
  }

  // written and the open callback are touched only after a successful Close, so neither ever names
  // a file that is not fully in place.
  ExportOutcome Close(fs::path* written) {
    if (!file_.Close()) {
      ReportFailure();
      return ExportOutcome::Failed;
    }
    if (written) *written = path_;
    context_.frontEnd.ShowStatus(StatusKind::Info, texts_.generated);
    if (context_.open) context_.open(path_.string());
    return ExportOutcome::Written;
  }

  std::string FileName() const { return context_.gedcomPath.filename().string(); }
  std::string Date() const { return context_.date.empty() ? ShortDateToday() : context_.date; }
  std::string Surname(const JInd& person) const { return SurnameForDisplay(person, names_); }
  std::string Name(const JInd& person) const {
    return person.GivenName.str() + " " + Surname(person);
  }
  std::string Title(const JInd& person) const {
    return Name(person) + " (" + person.ID.str() + ")";
  }
  std::string Rtf(std::string_view text) const { return rtf_.Escape(text); }
  TreePadWriter& Writer() { return writer_; }

private:
  // Used for failures both to open and to close the file.
  void ReportFailure() {
    const std::string error = SystemErrorText(file_.Error());
    context_.frontEnd.Message("Cannot open TreePad file for output: \r\n" + error);
    context_.log.Log(1, "Error Opening TreePad File for Output: " + path_.string() + " ->" + error);
  }

  const TreePadContext& context_;
  Texts texts_;
  fs::path path_;
  RtfText rtf_;
  SurnameCase names_;
  ExportFile file_;
  TreePadWriter writer_;
};

// Every RTF content block starts with the font and color tables; each caller closes it with a
// final "}".
std::vector<std::string> RtfStart() {
  return {std::string(RTFFontTable), std::string(RTFColorTable)};
}

// The tree export's walk: person nodes, link nodes and the index.
class TreeOutline {
public:
  TreeOutline(TreePadRun& run, Model& model, const Settings& settings)
      : run_(run), model_(model), limits_(TreeDepthLimits::FromSettings(settings)) {}

  // WriteTrees treats -1 as "no node yet", so the reset lets a later export start clean; InPartial
  // is not reset here.
  ~TreeOutline() {
    for (int i = 0; i < model_.Individuals.Count(); ++i)
      model_.Individuals.Item(i)->OutlineNode = -1;
  }

  // A root that already has a node, because it appeared in an earlier tree or as a partner there,
  // starts no tree of its own. Each tree list is freed after it is written.
  void WriteTrees() {
    for (JInd* root : Roots()) {
      if (root->OutlineNode != -1) continue;
      TreeList list;
      TreeBuildOptions options;
      options.Limits = limits_;
      BuildDescendantList(*root, list, options);
      WriteTree(list);
      FreeTreeList(list);
    }
  }

  // People whose initial is empty or sorts below 'A' collect under "?", and a new letter node
  // starts whenever the initial changes. For example, the sorted list Adams, Baker, Brown gives a
  // "?" node with no people, then "A" (Adams), then "B" (Baker, Brown). A node is written only
  // when the next letter begins, plus once at the end. Next returns the number of the node about
  // to be written.
  void WriteIndex() {
    std::sort(index_.begin(), index_.end(),
              [](const JInd* a, const JInd* b) { return SortByName(a, b) < 0; });
    TreePadWriter& writer = run_.Writer();
    writer.Next();
    writer.WriteNode(1, "===== INDEX =====", {});
    std::string letter = "?";
    std::vector<std::string> content = RtfStart();
    for (JInd* person : index_) {
      const std::string initial = Initial(run_.Surname(*person));
      if (!initial.empty() && static_cast<unsigned char>(initial[0]) >= 'A' && initial != letter) {
        content.emplace_back("}");
        writer.Next();
        writer.WriteNode(2, letter, content);
        letter = initial;
        content = RtfStart();
      }
      AddIndexLines(*person, content);
    }
    content.emplace_back("}");
    writer.Next();
    writer.WriteNode(2, letter, content);
  }

private:
  // The people without parents, the deepest trees first.
  std::vector<JInd*> Roots() {
    // Clears InPartial on every non-placeholder person as it goes. Only people whose
    // ParentFamilyID is "0" become roots.
    std::vector<std::pair<double, JInd*>> roots;
    JInd* placeholder = model_.PlaceholderPerson();
    for (int i = 0; i < model_.Individuals.Count(); ++i) {
      JInd* person = model_.Individuals.Item(i);
      if (person == placeholder || IsPlaceholder(person)) continue;
      person->InPartial = false;
      if (person->ParentFamilyID != "0") continue;
      // The key joins depth and sex, e.g. "5M"; IdToNumber turns it into the value sorted on,
      // highest first. stable_sort keeps model order among equal keys.
      const std::string key = std::to_string(person->TreeDepth) + person->Sex;
      roots.emplace_back(IdToNumber(key), person);
    }
    std::stable_sort(roots.begin(), roots.end(),
                     [](const auto& a, const auto& b) { return a.first > b.first; });
    std::vector<JInd*> people;
    people.reserve(roots.size());
    for (const auto& root : roots)
      people.push_back(root.second);
    return people;
  }

  // Every entry is indexed, even those passed over. For example, with levels 0,1,2,2,1, if the
  // first level-1 person already has a node, a link node replaces it, both level-2 entries are
  // skipped, and the second level-1 entry resumes. Levels shift by one because node 0 is the
  // file's title node.
  void WriteTree(const TreeList& list) {
    int skipBelow = -1; // the level of the link node whose subtree is passed over
    for (const JTreeInfo& entry : list.Entries()) {
      JInd& person = *entry.Person;
      AddToIndex(person);
      if (skipBelow >= 0) {
        if (entry.Level > skipBelow) continue;
        skipBelow = -1;
      }
      if (person.OutlineNode == -1) {
        WritePersonNode(person, entry.Level + 1);
      } else {
        WriteLinkNode(person, entry.Level + 1);
        skipBelow = entry.Level;
      }
    }
  }

  // The node number is stored before the partners are handled, so partners can point back to it.
  // The content here is plain lines, unlike the RTF of link and index nodes.
  void WritePersonNode(JInd& person, int level) {
    TreePadWriter& writer = run_.Writer();
    const int node = writer.Next();
    person.OutlineNode = node;
    person.InPartial = true;
    std::vector<std::string> content{"This node is about " + run_.Name(person) +
                                     " (depth:" + std::to_string(person.TreeDepth) + ")"};
    for (const SpouseLink& link : SpouseLinksOf(person)) {
      JInd* partner = link.Spouse;
      if (!partner) continue;
      content.push_back(person.GivenName.str() + " married " + run_.Name(*partner));
      // A placeholder partner is named in the content but is never indexed or linked.
      if (IsPlaceholder(partner)) continue;
      // A partner with no node of his own is found in the index through
      // this one.
      if (partner->OutlineNode == -1)
        partner->OutlineNode = node;
      else
        refs_[partner].emplace_back(node, &person);
      AddToIndex(*partner);
    }
    writer.WriteNode(level, run_.Title(person), content);
  }

  // The hidden idnode text links to the person's own node. The link node is also recorded as a
  // "see also" entry under that person.
  void WriteLinkNode(JInd& person, int level) {
    TreePadWriter& writer = run_.Writer();
    const int node = writer.Next();
    std::vector<std::string> content = RtfStart();
    content.push_back("\\f2\\fs20\\cf0\\uldb click here\\f2\\fs20\\cf0\\v idnode://" +
                      std::to_string(person.OutlineNode) +
                      " \\plain\\ulnone\\f2\\fs20\\cf0  for details on " +
                      run_.Rtf(run_.Title(person)));
    content.emplace_back("}");
    refs_[&person].emplace_back(node, &person);
    writer.WriteNode(level, run_.Title(person), content);
  }

  // The set keeps each person in the index once, in the order first met.
  void AddToIndex(JInd& person) {
    if (indexed_.insert(&person).second) index_.push_back(&person);
  }

  // One line per person: the linked surname, given names and ID, then the birth-death range. It is
  // followed by one "see also" line for each other node that mentions the person.
  void AddIndexLines(const JInd& person, std::vector<std::string>& content) const {
    content.push_back(
        "\\f2\\fs20\\cf0\\uldb " + run_.Rtf(run_.Surname(person)) + ", " +
        run_.Rtf(person.GivenName.view()) + " (" + run_.Rtf(person.ID.view()) + ")\\v idnode://" +
        std::to_string(person.OutlineNode) + " \\plain\\ulnone\\f2\\fs20\\cf0  " +
        JoinSep(BlankIfInvalid(person.BirthDateSort), "-", EmptyIfInvalid(person.DeathDateSort)) +
        "\\par");
    const auto found = refs_.find(&person);
    if (found == refs_.end()) return;
    for (const auto& [node, other] : found->second)
      content.push_back("\\f2\\fs20\\cf0\\tx20 see also \\uldb " + run_.Rtf(run_.Name(*other)) +
                        "\\v idnode://" + std::to_string(node) +
                        " \\plain\\ulnone\\f2\\fs20\\cf0 \\par");
  }

  // The first character of a surname, upper-cased (a-z); a UTF-8 letter is
  // kept whole, so that a letter node is never titled with half of one.
  static std::string Initial(const std::string& surname) {
    // An invalid first byte is taken alone, so a bad string still yields a one-byte initial.
    if (surname.empty()) return {};
    const Utf8Step first = DecodeUtf8At(surname, 0);
    return UpperCase(std::string_view(surname).substr(0, first.Valid ? first.Length : 1));
  }

  TreePadRun& run_;
  Model& model_;
  TreeDepthLimits limits_;
  std::vector<JInd*> index_;
  std::unordered_set<const JInd*> indexed_;
  // The nodes that mention a person elsewhere, with the person they are about.
  std::unordered_map<const JInd*, std::vector<std::pair<int, const JInd*>>> refs_;
};

// Any choice other than the two tagged ones keeps everyone.
bool Keeps(TagChoice choice, const JInd& person) {
  switch (choice) {
  case TagChoice::TaggedOnly:
    return person.Tagged;
  case TagChoice::ExcludeTagged:
    return !person.Tagged;
  default:
    return true;
  }
}

} // namespace

// An empty context folder means the GEDCOM file's own folder. For example, family.ged gives
// family.HJT or family_Notes.HJT, passed through SafeFileName and then shortened.
fs::path TreePadFile(const TreePadContext& context, bool notes) {
  const fs::path folder =
      context.folder.empty() ? context.gedcomPath.parent_path() : context.folder;
  return folder / ShortenFileName(SafeFileName(context.gedcomPath.stem().string() +
                                               (notes ? "_Notes.HJT" : ".HJT")));
}

ExportOutcome ExportTreePad(const TreePadContext& context, fs::path* written) {
  TreePadRun run(context, false);
  if (const ExportOutcome opened = run.Open(); opened != ExportOutcome::Written) return opened;
  run.Writer().WriteNode(0, run.FileName(),
                         {run.FileName() + " converted to TreePad on " + run.Date() +
                          " by Kinvex " + std::string(kVersionText)});
  {
    // The scope ends the outline before Close, so every OutlineNode is back to -1 even when
    // writing fails.
    TreeOutline outline(run, context.model, context.settings);
    outline.WriteTrees();
    outline.WriteIndex();
  }
  return run.Close(written);
}

ExportOutcome ExportNotesTreePad(const TreePadContext& context, TagChoice choice,
                                 fs::path* written) {
  TreePadRun run(context, true);
  if (const ExportOutcome opened = run.Open(); opened != ExportOutcome::Written) return opened;
  TreePadWriter& writer = run.Writer();
  writer.WriteNode(0, run.FileName(),
                   {run.FileName() + " Notes converted to TreePad on " + run.Date() +
                    " by Kinvex " + std::string(kVersionText)});
  // People follow NavigationList order; null entries, placeholders and those the choice drops are
  // skipped.
  const JStringItemList<JInd>& people = context.model.NavigationList;
  std::vector<std::string> content;
  for (int i = 0; i < people.Count(); ++i) {
    const JInd* person = people.Item(i);
    if (!person || IsPlaceholder(person) || !Keeps(choice, *person)) continue;
    content.clear();
    const auto& notes = person->Notes();
    // Each note adds its key line. When the list holds no item, the note is looked up by that key
    // in the model's notes. A note found in neither place adds only its key.
    for (int k = 0; k < notes.Count(); ++k) {
      content.push_back(notes.Strings(k).str());
      const JNote* note = notes.Item(k);
      if (!note) note = context.model.Notes.ItemOf(notes.Strings(k).view());
      if (note) {
        content.push_back(note->Text.str());
        content.emplace_back(" ");
      }
    }
    writer.Next();
    writer.WriteNode(1, run.Title(*person), content);
    content.clear();
    const auto& citations = person->Citations();
    for (int k = 0; k < citations.Count(); ++k) {
      const JSourCite* citation = citations.Item(k);
      if (!citation) continue;
      content.push_back(citation->Context.str() + ": " +
                        (citation->Source ? citation->Source->Title.str() : std::string()));
    }
    // The "Sources" node is written for every kept person, even when it has no citations.
    writer.Next();
    writer.WriteNode(2, "Sources", content);
  }
  return run.Close(written);
}

std::string ShortDateToday() {
  // The date comes from the locale's own format (%x); a strftime result of zero gives an empty
  // string.
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char text[64];
  return std::strftime(text, sizeof text, "%x", &local) ? std::string(text) : std::string();
}

} // namespace kx
