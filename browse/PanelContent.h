#pragma once
// PanelContent: everything the person panel of one window shows for one
// person, as plain values the window copies into its controls by name. It
// is rebuilt wholesale on every show, so a default-constructed one is the
// cleared panel.
//
// The pointers refer to objects of the Model (persons, citations,
// attachments, to-do items); they stay valid until the file is closed or an
// item is deleted, after which the panel is rebuilt.

#include <array>
#include <string>
#include <vector>

namespace kx {

class JAttachInfo;
class JInd;
class JSourCite;
struct TToDoItem;

// Colours of a field or list item: a colour code's own colour text, or one
// of the two control colours below.
inline constexpr const char* ColorSilver = "clSilver";
inline constexpr const char* ColorWindowText = "clWindowText";

struct FieldColors {
  std::string BackColor = ColorSilver;
  std::string FontColor = ColorWindowText;
  bool operator==(const FieldColors&) const = default;
};

// A hover text and whether the control shows it.
struct FieldHint {
  std::string Text;
  bool Show = false;
};

// edtName, edtFather, edtMother.
struct PersonField {
  std::string Text;
  JInd* Person = nullptr;
  bool HasPopup = false; // the person pop-up
  FieldColors Colors;
  FieldHint Hint;
};

// One line of lbxSpouses or lbxChildren; Colors paint the owner-drawn item.
struct PersonItem {
  std::string Text;
  JInd* Person = nullptr;
  FieldColors Colors;
};

struct CitationItem {
  std::string Text;
  JSourCite* Citation = nullptr;
};

struct AttachmentItem {
  std::string Text;
  JAttachInfo* Attachment = nullptr;
};

struct ToDoLine {
  std::string Text;
  bool Done = false;
  TToDoItem* Item = nullptr;
};

// Tabs of PageControl1 that carry the content mark.
enum PanelTab { TabMarriages, TabNotes, TabSources, TabOther, TabAttachments, TabToDo };

struct PanelContent {
  JInd* Person = nullptr;

  PersonField Name;                                         // edtName
  bool Tagged = false, Watched = false, Bookmarked = false; // marker buttons
  std::string Born, Died;                                   // txtBorn, txtDied
  FieldHint BornHint, DiedHint;
  PersonField Father, Mother; // edtFather, edtMother
  std::string UserComment;    // edtUser, main window only

  std::vector<PersonItem> Spouses;  // lbxSpouses; pop-up when not empty
  bool MultSpouseVisible = false;   // imgMultSpouse
  std::vector<PersonItem> Children; // lbxChildren; pop-up when not empty

  // Memo lines; JoinLines gives the memo text.
  std::vector<std::string> Marriages; // memMarriages
  std::vector<std::string> Notes;     // memNotes
  std::vector<std::string> Other;     // memOther

  std::vector<CitationItem> Sources; // lbxSour
  int SourceIndex = -1;              // selected line of lbxSour
  std::string SourceDetails;         // memSources

  std::vector<AttachmentItem> Attachments; // lbxAttach; tab 4 and its
                                           // pop-up only when not empty

  std::vector<ToDoLine> ToDos;             // lbxToDoList; pop-up when not empty
  std::vector<std::string> ToDoCategories; // cmbToDoCategory items
  std::string ToDoCategoryText;            // cmbToDoCategory text

  std::array<bool, 6> TabMarks{}; // indexed by PanelTab
};

// The lines joined with CR LF, as a memo shows them.
std::string JoinLines(const std::vector<std::string>& lines);

} // namespace kx
