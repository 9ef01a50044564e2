/*
 * Builds a person panel's widgets and later finds them again by object name. Small factory helpers
 * create each control with its name and default state. Build lays them out under the upper and
 * tabs areas, varying by WindowTarget: the main window alone gets the navigation group, the user
 * comment, the colour-code list delegate and the Results tab. The PanelWidgets constructor then
 * looks each control up with findChild, so the names written by the helpers are the contract
 * between the two halves. A renamed required control throws std::logic_error at construction; a
 * renamed optional one silently becomes nullptr.
 */
#include "ui/panel/PanelWidgets.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <stdexcept>
#include <string>

#include "browse/ToDoEditor.h"
#include "ui/markers/ColorText.h"
#include "ui/panel/PersonListDelegate.h"
#include "ui/widgets/PanelIcons.h"

namespace kx::ui {
namespace {

// The most characters edtUser accepts.
constexpr int kUserCommentLength = 225;
// Fixed pixel height of the source list; the memo below it takes the rest of the page.
constexpr int kSourceListHeight = 73;

// Sets the object name and returns the same pointer, so creation and naming fit in one expression;
// these names are what Find looks up.
template <class T> T* Named(T* widget, const char* name) {
  widget->setObjectName(QString::fromLatin1(name));
  return widget;
}

// The person fields and lists are silver until a colour code says otherwise.
void Silver(QWidget* widget) {
  // Only the Base role, the background of edits and lists, is changed on a copy, so the other
  // palette roles are kept.
  QPalette palette = widget->palette();
  palette.setColor(QPalette::Base, SilverColor());
  widget->setPalette(palette);
}

// A pixelSize of 0 or less keeps the inherited size; edtName passes 15 and the parent edits pass
// 0.
QLineEdit* PersonEdit(const char* name, int pixelSize) {
  auto* edit = Named(new QLineEdit, name);
  edit->setReadOnly(true);
  QFont font = edit->font();
  font.setBold(true);
  if (pixelSize > 0) font.setPixelSize(pixelSize);
  edit->setFont(font);
  Silver(edit);
  return edit;
}

// The buddy label of a labelled edit: its name is the edit's + "Label".
QLabel* EditLabel(const char* text, QWidget* buddy) {
  auto* label = new QLabel(QString::fromLatin1(text));
  // For example, buddy "edtUser" gives "edtUserLabel"; setBuddy lets the label's &-mnemonic move
  // focus to the edit.
  label->setObjectName(buddy->objectName() + QStringLiteral("Label"));
  label->setBuddy(buddy);
  return label;
}

QLabel* Caption(const char* name, const char* text) {
  return Named(new QLabel(QString::fromLatin1(text)), name);
}

// Born and Died lines show plain, non-selectable text. The Ignored horizontal policy lets a long
// line be clipped instead of widening the panel, down to 40 pixels.
QLabel* LifeLine(const char* name) {
  auto* label = Named(new QLabel, name);
  label->setFrameShape(QFrame::StyledPanel);
  label->setFrameShadow(QFrame::Sunken);
  label->setTextFormat(Qt::PlainText);
  label->setTextInteractionFlags(Qt::NoTextInteraction);
  label->setMinimumWidth(40);
  label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
  label->setMargin(2);
  return label;
}

QListWidget* PersonList(const char* name, WindowTarget target) {
  auto* list = Named(new QListWidget, name);
  list->setSelectionMode(QAbstractItemView::SingleSelection);
  // Uniform item sizes let the view size every row from one item instead of measuring each.
  list->setUniformItemSizes(true);
  Silver(list);
  // In the alternate window the lists are plain: no colour codes.
  if (target == WindowTarget::Main) list->setItemDelegate(new PersonListDelegate(list));
  return list;
}

// Every picture button starts disabled; a null hint, as the sibling buttons use, leaves no
// tooltip.
QToolButton* PictureButton(const char* name, PanelPicture picture, const char* hint) {
  auto* button = Named(new QToolButton, name);
  button->setIcon(PanelIcon(picture));
  button->setIconSize(QSize(16, 16));
  button->setMinimumSize(QSize(28, 24));
  if (hint) button->setToolTip(QString::fromLatin1(hint));
  button->setEnabled(false);
  return button;
}

// The group owns the row layout and shows a and b side by side under the title.
QGroupBox* ButtonGroup(const char* name, const char* title, QToolButton* a, QToolButton* b) {
  auto* group = Named(new QGroupBox(QString::fromLatin1(title)), name);
  auto* row = new QHBoxLayout(group);
  row->setContentsMargins(6, 2, 6, 4);
  row->setSpacing(2);
  row->addWidget(a);
  row->addWidget(b);
  return group;
}

QPlainTextEdit* Memo(const char* name) {
  auto* memo = Named(new QPlainTextEdit, name);
  memo->setReadOnly(true);
  memo->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  memo->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  return memo;
}

// Content is wrapped in a QVBoxLayout with 2-pixel margins. A null content gives an empty page
// that callers fill through page->layout().
QWidget* Page(const char* name, QWidget* content) {
  auto* page = Named(new QWidget, name);
  auto* layout = new QVBoxLayout(page);
  layout->setContentsMargins(2, 2, 2, 2);
  if (content) layout->addWidget(content);
  return page;
}

QWidget* NavigationGroup() {
  auto* group = Named(new QGroupBox(QStringLiteral("Navigation")), "gbxNav");
  // Row 0 holds the four step buttons; rows 1 to 3 span all four columns: counter, caption, sort
  // combo.
  auto* grid = new QGridLayout(group);
  grid->setContentsMargins(6, 2, 6, 4);
  grid->setHorizontalSpacing(2);
  grid->addWidget(PictureButton("btnFirst", PanelPicture::First, "First"), 0, 0);
  grid->addWidget(PictureButton("btnPrev", PanelPicture::Previous, "Previous"), 0, 1);
  grid->addWidget(PictureButton("btnNext", PanelPicture::Next, "Next"), 0, 2);
  grid->addWidget(PictureButton("btnLast", PanelPicture::Last, "Last"), 0, 3);
  auto* counter = Named(new QLabel, "lblNavCtr");
  counter->setAlignment(Qt::AlignCenter);
  counter->setTextFormat(Qt::PlainText);
  grid->addWidget(counter, 1, 0, 1, 4);
  auto* order = Named(new QComboBox, "cmbSortOrder");
  order->addItems({QStringLiteral("ID"), QStringLiteral("Name")});
  // Index 1 of {ID, Name}, so browsing starts by Name.
  order->setCurrentIndex(1);
  auto* browse = Caption("lblBrowse", "&Browsing By");
  browse->setBuddy(order);
  grid->addWidget(browse, 2, 0, 1, 4);
  grid->addWidget(order, 3, 0, 1, 4);
  return group;
}

QWidget* UpperSide(WindowTarget target) {
  auto* side = new QWidget;
  auto* column = new QVBoxLayout(side);
  column->setContentsMargins(0, 0, 0, 0);
  auto* markers = new QHBoxLayout;
  markers->setSpacing(2);
  // The leading stretch pushes the three marker buttons to the right edge.
  markers->addStretch();
  markers->addWidget(PictureButton("btnTag", PanelPicture::TagOther, "Tag/Untag this Person"));
  markers->addWidget(PictureButton("btnWatch", PanelPicture::Watch, "Watch/UnWatch this Person"));
  markers->addWidget(PictureButton("btnBkmark", PanelPicture::Bookmark, "Toggle Bookmark"));
  column->addLayout(markers);
  if (target == WindowTarget::Main) column->addWidget(NavigationGroup());
  auto* steps = new QHBoxLayout;
  steps->addWidget(ButtonGroup("gbxHistory", "History",
                               PictureButton("btnHistBack", PanelPicture::Previous, "Back"),
                               PictureButton("btnHistForw", PanelPicture::Next, "Forward")));
  steps->addWidget(ButtonGroup("gbxSiblings", "Siblings",
                               PictureButton("btnSibPrev", PanelPicture::Previous, nullptr),
                               PictureButton("btnSibNext", PanelPicture::Next, nullptr)));
  column->addLayout(steps);
  // The trailing stretch keeps the groups at the top of the column.
  column->addStretch();
  return side;
}

QGridLayout* PersonFields(WindowTarget target) {
  // Column 0 holds captions and column 1 stretches. Column 2 holds only the rings icon on the
  // spouse row; the other fields span columns 1 and 2.
  auto* grid = new QGridLayout;
  grid->setVerticalSpacing(3);
  grid->setColumnStretch(1, 1);
  auto* name = PersonEdit("edtName", 15);
  grid->addWidget(EditLabel("Name", name), 0, 0);
  grid->addWidget(name, 0, 1, 1, 2);
  auto* born = LifeLine("txtBorn");
  grid->addWidget(Caption("lblBorn", "Born"), 1, 0);
  grid->addWidget(born, 1, 1, 1, 2);
  auto* died = LifeLine("txtDied");
  grid->addWidget(Caption("lblDied", "Died"), 2, 0);
  grid->addWidget(died, 2, 1, 1, 2);
  auto* father = PersonEdit("edtFather", 0);
  grid->addWidget(EditLabel("Father", father), 3, 0);
  grid->addWidget(father, 3, 1, 1, 2);
  auto* mother = PersonEdit("edtMother", 0);
  grid->addWidget(EditLabel("Mother", mother), 4, 0);
  grid->addWidget(mother, 4, 1, 1, 2);

  // One visible line: the other spouses are reached by scrolling.
  auto* spouses = PersonList("lbxSpouses", target);
  spouses->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  spouses->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // One row is the larger of the delegate's item height and the font height plus 2. With a
  // 16-pixel font and a frame width of 1, that is 18 plus 2, a 20-pixel list, unless ItemHeight
  // exceeds 18.
  const int line = std::max(PersonListDelegate::ItemHeight, spouses->fontMetrics().height() + 2);
  spouses->setFixedHeight(line + 2 * spouses->frameWidth());
  grid->addWidget(Caption("lblSpouses", "Spouses"), 5, 0);
  grid->addWidget(spouses, 5, 1);
  auto* rings = Named(new QLabel, "imgMultSpouse");
  rings->setPixmap(PanelPixmap(PanelPicture::MultSpouse, 16));
  rings->setToolTip(QString());
  QSizePolicy keep = rings->sizePolicy();
  // Keeping the size while hidden reserves column 2, so showing the icon later does not shift the
  // spouse list.
  keep.setRetainSizeWhenHidden(true);
  rings->setSizePolicy(keep);
  rings->hide();
  grid->addWidget(rings, 5, 2);

  auto* children = PersonList("lbxChildren", target);
  grid->addWidget(Caption("lblChildren", "Children"), 6, 0, Qt::AlignTop);
  grid->addWidget(children, 6, 1, 1, 2);
  // The children row takes all spare vertical space in the grid.
  grid->setRowStretch(6, 1);
  return grid;
}

QWidget* SourcesPage() {
  auto* page = Page("TabSheetSour", nullptr);
  auto* list = Named(new QListWidget, "lbxSour");
  list->setFixedHeight(kSourceListHeight);
  page->layout()->addWidget(list);
  page->layout()->addWidget(Memo("memSources"));
  return page;
}

QWidget* ToDoPage() {
  auto* page = Page("TabSheetToDo", nullptr);
  auto* bar = new QHBoxLayout;
  auto* add = Named(new QPushButton(QStringLiteral("Add")), "btnToDoAdd");
  add->setEnabled(false);
  bar->addWidget(add);
  bar->addWidget(Named(new QCheckBox(QStringLiteral("Generic")), "cbToDoGeneric"));
  auto* category = Named(new QComboBox, "cmbToDoCategory");
  category->addItem(QStringLiteral("All"));
  category->setMinimumContentsLength(12);
  bar->addWidget(category);
  bar->addStretch();
  // The cast holds because Page always installs a QVBoxLayout; addLayout is not available on
  // QLayout.
  static_cast<QVBoxLayout*>(page->layout())->addLayout(bar);
  auto* list = Named(new QListWidget, "lbxToDoList");
  list->setSelectionMode(QAbstractItemView::ExtendedSelection);
  page->layout()->addWidget(list);
  // The in-place editor lives inside the list, over the line it edits.
  auto* edit = Named(new QLineEdit(list->viewport()), "edtToDoItem");
  edit->setFrame(false);
  edit->setMaxLength(static_cast<int>(ToDoEditor::MaxTextLength));
  edit->hide();
  return page;
}

void BuildTabs(WindowTarget target, QWidget* tabsArea) {
  auto* layout = new QVBoxLayout(tabsArea);
  layout->setContentsMargins(0, 0, 0, 0);
  auto* tabs = Named(new QTabWidget(tabsArea), "PageControl1");
  // Tabs are added in a fixed order: 0 Marriages, 1 Notes, 2 Sources, 3 Other, 4 Attachments, 5 To
  // Do List, then 6 Results in the main window. The hiding calls below rely on these indexes.
  tabs->setIconSize(QSize(12, 12));
  tabs->addTab(Page("TabSheetMar", Memo("memMarriages")), QStringLiteral("Marriages"));
  tabs->addTab(Page("TabSheetNotes", Memo("memNotes")), QStringLiteral("Notes"));
  tabs->addTab(SourcesPage(), QStringLiteral("Sources"));
  tabs->addTab(Page("TabSheetOther", Memo("memOther")), QStringLiteral("Other"));
  tabs->addTab(Page("TabSheetAtt", Named(new QListWidget, "lbxAttach")),
               QStringLiteral("Attachments"));
  tabs->addTab(ToDoPage(), QStringLiteral("To Do List"));
  // Index 4, the Attachments tab, starts hidden.
  tabs->setTabVisible(4, false);
  if (target == WindowTarget::Main) {
    tabs->addTab(Page("TabSheetSR", nullptr), QStringLiteral("Results"));
    // Index 6, Results, exists only in the main window and starts hidden.
    tabs->setTabVisible(6, false);
  }
  layout->addWidget(tabs);
}

void BuildUpper(WindowTarget target, QWidget* upper) {
  auto* outer = new QVBoxLayout(upper);
  outer->setContentsMargins(4, 4, 4, 4);
  auto* top = new QHBoxLayout;
  // Person fields take the stretch and the side column keeps its natural width; the alternate
  // window returns before adding the comment row.
  top->addLayout(PersonFields(target), 1);
  top->addWidget(UpperSide(target));
  outer->addLayout(top, 1);
  if (target != WindowTarget::Main) return;
  auto* comment = new QHBoxLayout;
  auto* user = Named(new QLineEdit, "edtUser");
  user->setMaxLength(kUserCommentLength);
  user->setEnabled(false);
  comment->addWidget(EditLabel("&User Comments", user));
  comment->addWidget(user, 1);
  outer->addLayout(comment);
}

// findChild searches all descendants, not only direct children. A missing required control throws
// with its name; a missing optional one returns nullptr.
template <class T> T* Find(QWidget* root, const char* name, bool required = true) {
  T* widget = root->findChild<T*>(QString::fromLatin1(name));
  if (!widget && required)
    throw std::logic_error(std::string("person panel control missing: ") + name);
  return widget;
}

} // namespace

void PanelWidgets::Build(WindowTarget target, QWidget* upper, QWidget* tabsArea) {
  // Both areas must be built before a PanelWidgets is constructed over the same two widgets.
  BuildUpper(target, upper);
  BuildTabs(target, tabsArea);
}

PanelWidgets::PanelWidgets(QWidget* upper, QWidget* tabsArea)
    : edtName(Find<QLineEdit>(upper, "edtName")), txtBorn(Find<QLabel>(upper, "txtBorn")),
      txtDied(Find<QLabel>(upper, "txtDied")), edtFather(Find<QLineEdit>(upper, "edtFather")),
      edtMother(Find<QLineEdit>(upper, "edtMother")),
      lbxSpouses(Find<QListWidget>(upper, "lbxSpouses")),
      imgMultSpouse(Find<QLabel>(upper, "imgMultSpouse")),
      lbxChildren(Find<QListWidget>(upper, "lbxChildren")),
      btnTag(Find<QToolButton>(upper, "btnTag")), btnWatch(Find<QToolButton>(upper, "btnWatch")),
      btnBkmark(Find<QToolButton>(upper, "btnBkmark")),
      btnHistBack(Find<QToolButton>(upper, "btnHistBack")),
      btnHistForw(Find<QToolButton>(upper, "btnHistForw")),
      btnSibPrev(Find<QToolButton>(upper, "btnSibPrev")),
      btnSibNext(Find<QToolButton>(upper, "btnSibNext")),
      btnFirst(Find<QToolButton>(upper, "btnFirst", false)),
      btnPrev(Find<QToolButton>(upper, "btnPrev", false)),
      btnNext(Find<QToolButton>(upper, "btnNext", false)),
      btnLast(Find<QToolButton>(upper, "btnLast", false)),
      lblNavCtr(Find<QLabel>(upper, "lblNavCtr", false)),
      cmbSortOrder(Find<QComboBox>(upper, "cmbSortOrder", false)),
      edtUser(Find<QLineEdit>(upper, "edtUser", false)),
      TabSheetSR(Find<QWidget>(tabsArea, "TabSheetSR", false)),
      PageControl1(Find<QTabWidget>(tabsArea, "PageControl1")),
      memMarriages(Find<QPlainTextEdit>(tabsArea, "memMarriages")),
      memNotes(Find<QPlainTextEdit>(tabsArea, "memNotes")),
      lbxSour(Find<QListWidget>(tabsArea, "lbxSour")),
      memSources(Find<QPlainTextEdit>(tabsArea, "memSources")),
      memOther(Find<QPlainTextEdit>(tabsArea, "memOther")),
      TabSheetAtt(Find<QWidget>(tabsArea, "TabSheetAtt")),
      lbxAttach(Find<QListWidget>(tabsArea, "lbxAttach")),
      btnToDoAdd(Find<QPushButton>(tabsArea, "btnToDoAdd")),
      cbToDoGeneric(Find<QCheckBox>(tabsArea, "cbToDoGeneric")),
      cmbToDoCategory(Find<QComboBox>(tabsArea, "cmbToDoCategory")),
      lbxToDoList(Find<QListWidget>(tabsArea, "lbxToDoList")),
      edtToDoItem(Find<QLineEdit>(tabsArea, "edtToDoItem")) {}

} // namespace kx::ui
