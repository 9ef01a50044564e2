#pragma once
// The controls of a person panel, in the main window or the
// alternate window. Build creates them under the window's two areas,
// each with its control name as object name; the constructor finds them
// again by those names, so one panel routine serves either window.

#include "browse/order/WindowTarget.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QToolButton;
class QWidget;

namespace kx::ui {

class PanelWidgets {
public:
  // The upper part (person fields, lists, marker buttons, history and
  // sibling groups; for 'M' also navigation, browsing order and the user
  // comment) inside upper, and PageControl1 inside tabsArea. The captions
  // are the English ones; the language applier may change them later.
  static void Build(WindowTarget target, QWidget* upper, QWidget* tabsArea);

  // Finds the controls Build made; throws std::logic_error naming a
  // missing one. The main window's own controls are nullptr in 'A'.
  PanelWidgets(QWidget* upper, QWidget* tabsArea);

  QLineEdit* edtName;
  QLabel* txtBorn;
  QLabel* txtDied;
  QLineEdit* edtFather;
  QLineEdit* edtMother;
  QListWidget* lbxSpouses;
  QLabel* imgMultSpouse;
  QListWidget* lbxChildren;
  QToolButton* btnTag;
  QToolButton* btnWatch;
  QToolButton* btnBkmark;
  QToolButton* btnHistBack;
  QToolButton* btnHistForw;
  QToolButton* btnSibPrev;
  QToolButton* btnSibNext;

  // Main window only.
  QToolButton* btnFirst;
  QToolButton* btnPrev;
  QToolButton* btnNext;
  QToolButton* btnLast;
  QLabel* lblNavCtr;
  QComboBox* cmbSortOrder;
  QLineEdit* edtUser;
  QWidget* TabSheetSR;

  QTabWidget* PageControl1;
  QPlainTextEdit* memMarriages;
  QPlainTextEdit* memNotes;
  QListWidget* lbxSour;
  QPlainTextEdit* memSources;
  QPlainTextEdit* memOther;
  QWidget* TabSheetAtt;
  QListWidget* lbxAttach;
  QPushButton* btnToDoAdd;
  QCheckBox* cbToDoGeneric;
  QComboBox* cmbToDoCategory;
  QListWidget* lbxToDoList;
  QLineEdit* edtToDoItem;
};

} // namespace kx::ui
