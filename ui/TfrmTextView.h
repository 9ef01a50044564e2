#pragma once
// TfrmTextView: the always-on-top viewer of one note, source or citation:
// the text (memContents), stepping through the records of its kind and
// jumping by ID (edtnav), the counter, "View &Source" (a citation's
// source), the tabs "Used By", "Notes", "Attachments" and "Citations", and
// for notes the name index with its name finder.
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
class QTabWidget;
class QToolButton;

namespace kx {
class FileSession;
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

  // The exclusion list for the name index; false when it could not be
  // read (the caller has said why), which leaves the index empty.
  std::function<bool(ExclusionList&)> OnExclusions;

  // The "Used By" pop-up's items that reach other windows: "Make Root of
  // Tr&ee", "Make Root of Tree &2", "&Hilite in Tree" and "Find
  // Relationship to Current" (by the item's name) for the person.
  std::function<void(const QString& item, JInd& person)> OnPersonItem;

  enum class Mode { None, Note, Source, Citation };
  Mode CurrentMode() const { return mode_; }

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
                               const std::vector<std::string>& attachments);
  void Show(Mode mode, int position, int count, const QString& caption, const std::string& content,
            const std::string& id);
  void SetRolledUp(bool rolledUp);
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
  QToolButton* btnShade_ = nullptr;
  bool rolledUp_ = false;
  int unrolledHeight_ = 0;
};

} // namespace kx::ui
