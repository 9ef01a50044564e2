#pragma once
// TfrmTextView: the always-on-top viewer of one note, source or citation:
// the text (memContents), stepping through the records of its kind and
// jumping by ID (edtnav), the counter, "View &Source" (a citation's
// source), the tabs "Used By", "Notes", "Attachments" and "Citations", and
// for notes the name index with its name finder.
//
// Besides the record layout it has two more: a people list alone (the
// bearers of a surname) and a text alone (an attachment's notes).
// ResetLayout brings the record layout back; the owner calls it before
// showing a record of another kind than the one shown.
//
// "Used By" comes from a UsedByIndex that the owner keeps for the open
// file. Made on first use and deleted when closed; the owner keeps a
// QPointer. User-interface thread only.

#include <QWidget>

#include <functional>
#include <string>
#include <vector>

#include "browse/viewer/NameFinder.h"
#include "model/SurnameForDisplay.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QSplitter;
class QTabWidget;
class QToolButton;

namespace kx {
class FileSession;
class JAttachInfo;
class JInd;
class JNote;
class JSour;
class JSourCite;
class UsedByIndex;
} // namespace kx

namespace kx::ui {

class TfrmTextView : public QWidget {
  Q_OBJECT
public:
  // usedBy: the open file's index, built by the caller when first asked.
  TfrmTextView(FileSession& session, std::function<const UsedByIndex&()> usedBy, QWidget* parent);

  // Nothing: the first of its list (nothing happens when the list is
  // empty).
  void ShowNote(JNote* note);
  void ShowSource(JSour* source);
  void ShowCitation(JSourCite* citation);

  // The record layout again: the text and the tabs (Used By, Notes,
  // Attachments) docked at the bottom, the navigation bar, no index panel
  // and "View &Source" hidden, client width 339. Clears the tab marks.
  void ResetLayout();
  // The people list alone, with the caption given (the text list of
  // people of a surname); the Used By pop-up and double click work on it.
  struct PeopleLine {
    QString Text;
    JInd* Person;
  };
  void ShowPeopleList(const QString& caption, const std::vector<PeopleLine>& lines);
  // The text alone, caret at the start (an attachment's notes).
  void ShowText(const QString& caption, const std::string& text);

  // Ctrl+S: the find dialog over the memo with the focus, by its mark
  // (1: memContents, 2: memNotes); and entering a memo makes it the
  // dialog's target.
  std::function<void(int mark)> OnFind;
  std::function<void(int mark)> OnMemoEntered;
  // The memo of a find mark (1 or 2), nullptr for any other.
  QPlainTextEdit* FindTarget(int mark) const;

  // The attachment list's pop-up (at the screen position) and double
  // click.
  std::function<void(JAttachInfo&, const QPoint& globalPos)> OnAttachmentPopup;
  std::function<void(JAttachInfo&)> OnAttachmentOpen;

  // The exclusion list for the name index; false when it could not be
  // read (the caller has said why), which leaves the index empty.
  std::function<bool(ExclusionList&)> OnExclusions;

  // The "Used By" pop-up's items that reach other windows: "Make Root of
  // Tr&ee", "Make Root of Tree &2", "&Hilite in Tree" and "Find
  // Relationship to Current" (by the item's name) for the person.
  std::function<void(const QString& item, JInd& person)> OnPersonItem;

  enum class Mode { None, Note, Source, Citation };
  Mode CurrentMode() const { return mode_; }

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

private:
  // The case of surnames in names the viewer prints ("UpperDsp").
  SurnameCase UpperDsp() const;
  void Build();
  void Step(int delta, bool toEnd);
  void JumpToTypedId();
  void ViewSourceClicked();
  void Index();
  void IndexLineClicked(int row);
  void FillUsedBy(const std::vector<JInd*>& people);
  void FillNotesAndAttachments(const std::vector<std::string>& notes,
                               const std::vector<JAttachInfo*>& attachments);
  JAttachInfo* AttachmentAt(int row) const;
  void FindInViewer();
  void Show(Mode mode, int position, int count, const QString& caption, const std::string& content,
            const std::string& id);
  // A list or text of no record: the record, its navigation bar and its
  // index go; the next record view docks the tabs again.
  void ShowWithoutRecord(const QString& caption);
  // No record is shown any more.
  void ForgetRecord();
  void SetRolledUp(bool rolledUp);
  // width, or the least the controls shown need when that is more.
  int LayoutWidth(int width);
  void BuildUsedByPopup();
  std::vector<JInd*> SelectedPeople() const;

  FileSession& session_;
  std::function<const UsedByIndex&()> usedBy_;
  Mode mode_ = Mode::None;
  JNote* note_ = nullptr;
  JSour* source_ = nullptr;
  JSourCite* citation_ = nullptr;
  int lastIndexLine_ = -9;
  QPlainTextEdit* memContents_ = nullptr;
  QLineEdit* edtnav_ = nullptr;
  QLabel* lblIndexCount_ = nullptr;
  QPushButton* btnViewSource_ = nullptr;
  QPushButton *btnFirst_ = nullptr, *btnPrev_ = nullptr, *btnNext_ = nullptr, *btnLast_ = nullptr;
  QTabWidget* tabs_ = nullptr;
  QListWidget* lbxPeople_ = nullptr;
  class QMenu* pmuPeople_ = nullptr;
  JInd* popupPerson_ = nullptr;
  QPlainTextEdit* memNotes_ = nullptr;
  QListWidget* lbxAttach_ = nullptr;
  QListWidget* lbxCite_ = nullptr;
  QWidget* indexPanel_ = nullptr;
  QListWidget* lbxIndex_ = nullptr;
  QWidget* body_ = nullptr;
  QWidget* navBar_ = nullptr;
  QSplitter* contentSplit_ = nullptr; // memContents over the tabs
  bool bottomDocked_ = true;          // the tabs under the text, not filling the window
  QToolButton* btnShade_ = nullptr;
  bool rolledUp_ = false;
  int unrolledHeight_ = 0;
};

} // namespace kx::ui
