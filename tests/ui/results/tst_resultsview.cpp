// The results view over a real session: the rows and cells come from the
// core, the header sorts, the filter row filters on Enter and resets on
// Escape, double click and Enter make a person current, the pop-up items
// act on the selection. How quickly a big list shows and scrolls is
// measured by kinvex-gui-bench.

#include <QAbstractItemDelegate>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QStyleOptionViewItem>
#include <QTableView>
#include <QTemporaryDir>
#include <QTextStream>
#include <QVBoxLayout>
#include <QtTest>

#include <algorithm>
#include <memory>

#include "gedcom/session/FileSession.h"
#include "search/find/ResultsState.h"
#include "services/base/DebugLog.h"
#include "services/base/Settings.h"
#include "tests/support/RecordingFrontEnd.h"
#include "tests/ui/support/OpenedCopy.h"
#include "ui/results/ResultsFilterRow.h"
#include "ui/results/ResultsPopupMenu.h"
#include "ui/results/ResultsView.h"
#include "ui/widgets/QtText.h"

using kx::test::RecordingFrontEnd;
using kx::ui::ResultsFilterRow;
using kx::ui::ResultsView;

namespace {

// A file opened as the main window opens it, and the results pane with
// its view.
struct Opened : kx::test::OpenedCopy<RecordingFrontEnd> {
  // Waits for the pipeline's threads and for the statistics to end before the view is built, so
  // the state codes and statistics the view reads are in place. The pane gets its 900 by 500 size
  // and a vertical layout first; the view is then made with the pane as its parent.
  explicit Opened(const QString& source) : OpenedCopy(source) {
    // The state codes and the statistics come from threads.
    session.Pipeline().WaitForBackgroundThreads();
    session.Stats().WaitForEnd();
    pane.resize(900, 500);
    new QVBoxLayout(&pane);
    view = std::make_unique<ResultsView>(session, &pane);
  }
  // The view is destroyed before the file is closed, so closing the file, which otherwise empties
  // the view's list and signals ListChanged, runs with no view left to update.
  ~Opened() {
    view.reset();
    session.CloseGedcomFile();
  }

  // Both look the view's children up by object name; findChild returns null when no child has that
  // name, so these need the view to have made "lvResults" and "lvFilter".
  QTableView& List() { return *pane.findChild<QTableView*>("lvResults"); }
  ResultsFilterRow& Filter() { return *pane.findChild<ResultsFilterRow*>("lvFilter"); }
  // Reads the display role as text; a row or column out of range gives an invalid index, whose
  // data converts to an empty string.
  QString Cell(int row, int column) { return List().model()->index(row, column).data().toString(); }
  int Rows() { return List().model()->rowCount(); }
  // Linear search of the ID column (column 3 in the name list's captions) for the first exact
  // match; -1 when no row holds that ID.
  int RowOf(const QString& id) {
    for (int row = 0; row < Rows(); ++row)
      if (Cell(row, 3) == id) return row;
    return -1;
  }
  // Walks the recorded statuses from newest to oldest and returns the text of the latest one of
  // this kind ('I' and 'S' here), or an empty string when there is none.
  QString LastStatus(char kind) {
    for (auto it = frontEnd.statuses.rbegin(); it != frontEnd.statuses.rend(); ++it)
      if (it->kind == kind) return QString::fromStdString(it->text);
    return {};
  }
  // Looks in the person menu before the text menu, so a name found in both gives the person menu's
  // action; nullptr when neither has it.
  QAction* Item(const char* name) {
    for (QMenu* menu : {view->PersonMenu(), view->TextMenu()})
      if (QAction* action = kx::ui::MenuItem(*menu, name)) return action;
    return nullptr;
  }
  // Clicks 5 pixels inside the section's left edge at mid height; sectionViewportPosition allows
  // for a scrolled header, and the offset keeps the click off the boundary with the section
  // before.
  void ClickHeader(int column) {
    QHeaderView* header = List().horizontalHeader();
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                      QPoint(header->sectionViewportPosition(column) + 5, header->height() / 2));
  }

  // Declared before view so it is destroyed after it; the view lives inside this widget.
  QWidget pane;
  std::unique_ptr<ResultsView> view;
};

const QString kPeople = KINVEX_TEST_DATA "/search/people.ged";

// Reads the whole file as Latin-1 and splits on newlines, dropping trailing empty lines so a final
// newline adds no row: "a\nb\n\n" gives ["a", "b"]. A missing file stops the run with qFatal.
QStringList Lines(const QString& file) {
  QFile in(file);
  if (!in.open(QIODevice::ReadOnly)) qFatal("no %s", qPrintable(file));
  QStringList lines = QString::fromLatin1(in.readAll()).split('\n');
  while (!lines.isEmpty() && lines.back().isEmpty())
    lines.pop_back();
  return lines;
}

} // namespace

class TestResultsView : public QObject {
  Q_OBJECT

private slots:
  // Each line of the names file is one expected row, its cells separated by tabs in column order.
  void nameListShowsTheCoreCells() {
    Opened f(kPeople);
    f.session.Find().NameList();
    const QStringList expected = Lines(KINVEX_TEST_DATA "/search/people.names.txt");
    QCOMPARE(f.Rows(), expected.size());
    const QStringList captions{"Tag",         "Last Name",  "First Name",  "ID",      "Birth Year",
                               "Birth State", "Death Year", "Death State", "Comments"};
    QCOMPARE(f.List().model()->columnCount(), captions.size());
    for (int column = 0; column < captions.size(); ++column)
      QCOMPARE(f.List().model()->headerData(column, Qt::Horizontal).toString(), captions[column]);
    for (int row = 0; row < f.Rows(); ++row) {
      // cells.value gives an empty string past the last field, so a line with fewer fields than
      // columns expects those trailing cells to be empty.
      const QStringList cells = expected[row].split('\t');
      for (int column = 0; column < captions.size(); ++column)
        QCOMPARE(f.Cell(row, column), cells.value(column));
    }
    // Row images come from the core; untagged people show the empty box.
    QVERIFY(!f.List().model()->index(0, 0).data(Qt::DecorationRole).isNull());
    // Only the first column carries a picture: column 1 of the same row has none.
    QVERIFY(f.List().model()->index(0, 1).data(Qt::DecorationRole).isNull());
    // The filter row holds the captions, one cell per column.
    QCOMPARE(f.Filter().columnCount(), captions.size());
    QCOMPARE(f.Filter().item(0, 1)->text(), QString("Last Name"));
    // The 'I' status reports the count of rows, taken from the names file.
    QCOMPARE(f.LastStatus('I'), QString("%1 records found.").arg(expected.size()));
  }

  // The pane is shown and exposed first, since the header clicks need a visible widget to land on.
  void headerClicksSortAscendingThenDescending() {
    Opened f(kPeople);
    f.pane.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.pane));
    f.session.Find().NameList();
    // Surnames are upper-cased so the order checks ignore case.
    auto surnames = [&] {
      QStringList names;
      for (int row = 0; row < f.Rows(); ++row)
        names << f.Cell(row, 1).toUpper();
      return names;
    };
    f.ClickHeader(1);
    QStringList up = surnames();
    QVERIFY2(std::is_sorted(up.begin(), up.end()), qPrintable(up.join(',')));
    // Guards against a list of equal surnames, which would pass both order checks without any
    // sorting.
    QVERIFY(up.first() != up.last());
    f.ClickHeader(1);
    QStringList down = surnames();
    QVERIFY2(std::is_sorted(down.rbegin(), down.rend()), qPrintable(down.join(',')));
    // Two clicks on the same header reverse the order but keep the sort on column 1.
    QCOMPARE(f.session.Results().SortedColumn(), 1);
    // The sorted column is painted grey.
    QCOMPARE(f.List().model()->index(0, 1).data(Qt::BackgroundRole).value<QBrush>().color(),
             QColor(238, 238, 238));

    // Column 0 cannot be sorted: the click only sets a status and the rows keep the order of the
    // descending sort.
    const QStringList before = surnames();
    f.ClickHeader(0);
    QCOMPARE(f.LastStatus('I'), QString("Cannot sort by Tag"));
    QCOMPARE(surnames(), before);
  }

  void filterRowFiltersOnEnterAndResetsOnEscape() {
    Opened f(kPeople);
    f.pane.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.pane));
    f.session.Find().NameList();
    const int all = f.Rows();
    ResultsFilterRow& filter = f.Filter();

    // Typed into the cell editor: Enter both ends the edit and applies.
    filter.setCurrentCell(0, 1);
    // setCurrentCell may or may not open an editor on its own; editItem opens one when it has not,
    // so a QLineEdit is in the viewport either way.
    if (!filter.viewport()->findChild<QLineEdit*>()) filter.editItem(filter.item(0, 1));
    auto* editor = filter.viewport()->findChild<QLineEdit*>();
    QVERIFY(editor);
    // Selecting all first makes the typed text replace the grey caption instead of being added to
    // it.
    editor->selectAll();
    QTest::keyClicks(editor, "SMITH");
    QTest::keyClick(editor, Qt::Key_Return);
    // The editor commits its text after the key, then the filter applies.
    QTRY_VERIFY(f.Rows() < all);
    const int kept = f.Rows();
    QVERIFY(kept > 0);
    for (int row = 0; row < kept; ++row)
      QVERIFY2(f.Cell(row, 1).contains("smith", Qt::CaseInsensitive), qPrintable(f.Cell(row, 1)));
    QCOMPARE(filter.item(0, 1)->text(), QString("SMITH"));

    // A second filtered column keeps the rows that match either one.
    filter.item(0, 4)->setText("18*");
    QTest::keyClick(&filter, Qt::Key_Return);
    const int either = f.Rows();
    // Filtered columns are joined by "or": the rows of either filter, so more than the surname
    // alone kept but fewer than all.
    QVERIFY(either > kept && either < all);
    for (int row = 0; row < either; ++row)
      QVERIFY(f.Cell(row, 1).contains("smith", Qt::CaseInsensitive) ||
              f.Cell(row, 4).startsWith("18"));
    // The status gives the full count and the filtered count, with two blanks between the
    // sentences.
    QCOMPARE(f.LastStatus('I'), QString("%1 records found.  Filtered to %2.").arg(all).arg(either));

    // Escape shows the whole list again, the cells back to the captions.
    QTest::keyClick(&filter, Qt::Key_Escape);
    QCOMPARE(f.Rows(), all);
    QCOMPARE(filter.item(0, 1)->text(), QString("Last Name"));
    QCOMPARE(filter.item(0, 4)->text(), QString("Birth Year"));
    // The reset captions are painted grey, as the other checks of the filter row expect.
    QCOMPARE(filter.item(0, 1)->foreground().color(), QColor(Qt::gray));

    // The methods the main window's keyboard table calls do the same.
    filter.item(0, 3)->setText("I1*");
    f.view->ApplyFilter();
    QVERIFY(f.Rows() < all);
    f.view->Redisplay();
    QCOMPARE(f.Rows(), all);
  }

  // After every reset the cells are grey captions and none is painted in
  // the highlight colour, also when the list before had a cell current
  // (a distribution's "Count" sits where "Last Name" was).
  void filterRowIsGreyAfterEveryReset() {
    // Checked after every reset: all cells grey, no current index, and not one pixel of the grab
    // equal to the palette's highlight colour.
    Opened f(kPeople);
    f.pane.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.pane));
    ResultsFilterRow& filter = f.Filter();
    auto check = [&](const char* step) {
      // Pending events run first, so resets and repaints posted by the step are done before the
      // grab.
      QApplication::processEvents();
      for (int column = 0; column < filter.columnCount(); ++column)
        QVERIFY2(filter.item(0, column)->foreground().color() == QColor(Qt::gray), step);
      QVERIFY2(!filter.currentIndex().isValid(), step);
      const QImage picture = filter.grab().toImage();
      const QRgb highlight = filter.palette().color(QPalette::Highlight).rgb();
      int painted = 0;
      for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
          painted += picture.pixel(x, y) == highlight;
      QVERIFY2(painted == 0, step);
    };
    f.session.Find().NameList();
    // Focus plus a current cell in column 2 is the state in which a highlighted cell would be
    // drawn if the reset left it.
    filter.setFocus();
    filter.setCurrentCell(0, 2);
    if (!filter.viewport()->findChild<QLineEdit*>()) filter.editItem(filter.item(0, 2));
    auto* editor = filter.viewport()->findChild<QLineEdit*>();
    QVERIFY(editor);
    editor->selectAll();
    QTest::keyClicks(editor, "ann");
    QTest::keyClick(editor, Qt::Key_Escape);
    check("escape");
    // The distribution has only two columns, so column 1 is made current here to hold "Count" once
    // it is shown.
    filter.setCurrentCell(0, 1);
    QVERIFY(f.session.Find().SurnameDistribution(f.session.Stats().StatsReady));
    check("distribution");
    QVERIFY(f.session.Find().FindRoots(f.session.Stats().StatsReady));
    check("roots");
  }

  // A root's caption is its tree depth, deepest first: a line of twelve
  // generations (eleven below its root), a mother and child, a woman
  // alone. The first column fits the row picture and a two-digit depth,
  // and the user may widen it.
  void rootsShowTheirDepth() {
    // The test file holds the three roots named in the comment above.
    Opened f(KINVEX_TEST_DATA "/ui/deeptree.ged");
    // The stored widths are too narrow from about the desktop's usual font
    // size on; a large font shows it on any platform.
    QFont large = f.List().font();
    // Doubling the list's font makes the stored first column width too narrow on any platform, so
    // the check below tests the widening.
    large.setPointSizeF(large.pointSizeF() * 2);
    f.List().setFont(large);
    f.pane.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.pane));
    QVERIFY(f.session.Find().FindRoots(f.session.Stats().StatsReady));
    QStringList captions;
    for (int row = 0; row < f.Rows(); ++row)
      captions << f.Cell(row, 0);
    // Depths are right aligned in three characters and come deepest first: 11, then 1, then 0.
    QCOMPARE(captions, (QStringList{" 11", "  1", "  0"}));
    QTableView& list = f.List();
    // The widest size hint the column's delegate gives, over all rows with the list's font and
    // icon size, is the least width the column must have.
    int needed = 0;
    for (int row = 0; row < f.Rows(); ++row) {
      QStyleOptionViewItem option;
      option.initFrom(list.viewport());
      option.font = list.font();
      option.decorationSize = list.iconSize();
      const QModelIndex index = list.model()->index(row, 0);
      needed = std::max(needed, list.itemDelegateForIndex(index)->sizeHint(option, index).width());
    }
    QVERIFY2(list.columnWidth(0) >= needed,
             qPrintable(QString("%1 < %2").arg(list.columnWidth(0)).arg(needed)));
    QHeaderView* header = list.horizontalHeader();
    // Interactive mode is what lets the user drag the section edge.
    QCOMPARE(header->sectionResizeMode(0), QHeaderView::Interactive);
    const int before = list.columnWidth(0);
    // The last pixel of section 0 lies on its resize handle, so pressing there starts a resize.
    const int edge = header->sectionViewportPosition(0) + header->sectionSize(0) - 1;
    const int y = header->height() / 2;
    QTest::mousePress(header->viewport(), Qt::LeftButton, {}, QPoint(edge, y));
    // Built by hand so the move carries the held left button in its buttons; the drag goes 40
    // pixels to the right.
    QMouseEvent move(QEvent::MouseMove, QPointF(edge + 40, y),
                     header->viewport()->mapToGlobal(QPointF(edge + 40, y)), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(header->viewport(), &move);
    QTest::mouseRelease(header->viewport(), Qt::LeftButton, {}, QPoint(edge + 40, y));
    QVERIFY2(list.columnWidth(0) > before, qPrintable(QString::number(list.columnWidth(0))));
    // The filter row's first column follows the list's new width.
    QCOMPARE(f.Filter().columnWidth(0), list.columnWidth(0));
  }

  // A note's excerpt that holds line breaks shows them as blanks, so its
  // cell shows the words, not an elided first line.
  void textExcerptShowsOnOneLine() {
    // The note in this file holds line breaks inside the words the search for "farm" finds.
    Opened f(KINVEX_TEST_DATA "/ui/notelines.ged");
    kx::TextSearchRequest request;
    request.Text = "farm";
    QVERIFY(f.session.Find().FindText(request));
    QCOMPARE(f.Rows(), 1);
    const QString cell = f.Cell(0, 0);
    QVERIFY2(!cell.contains('\n') && !cell.contains('\r'), qPrintable(cell));
    QCOMPARE(cell.trimmed(), QString("He worked the farm and the mill."));
  }

  // The pane is shown so the mouse and key events reach a visible list.
  void doubleClickAndEnterMakeThePersonCurrent() {
    Opened f(kPeople);
    f.pane.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.pane));
    f.session.Find().NameList();
    QTableView& list = f.List();
    const int row = f.RowOf("I3");
    QVERIFY(row >= 0);
    // Scrolled into view first, since visualRect gives the cell's place in viewport coordinates
    // only for a cell that is shown.
    list.scrollTo(list.model()->index(row, 1));
    const QRect cell = list.visualRect(list.model()->index(row, 1));
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, cell.center());
    QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, cell.center());
    QVERIFY(f.session.Browse().CurrentPerson());
    QCOMPARE(std::string(f.session.Browse().CurrentPerson()->ID), std::string("I3"));

    // The second way: Enter on the list acts on its current row.
    const int other = f.RowOf("I5");
    list.setCurrentIndex(list.model()->index(other, 0));
    QTest::keyClick(&list, Qt::Key_Return);
    QCOMPARE(std::string(f.session.Browse().CurrentPerson()->ID), std::string("I5"));
  }

  void popupItemsActOnTheSelection() {
    Opened f(kPeople);
    f.session.Find().NameList();
    // Every item must exist in one of the two menus by its object name.
    for (const char* name : {"pmiSRMakeCurrent",
                             "pmiSRShowAlternate",
                             "pmiSRTopOfTree",
                             "pmiSRTopOfTree2",
                             "pmiSRFindRelationship",
                             "pmiSRTag",
                             "pmiSRUnTag",
                             "pmiSRHilite",
                             "pmiSRCopy",
                             "pmiSRColor0",
                             "pmiSRColor6",
                             "pmiSRRemove",
                             "pmiSRWatchOff",
                             "pmiSRBookmarkOff",
                             "pmiSRSelectAll",
                             "pmiSRDeselectAll",
                             "pmiSRInvertSelection",
                             "pmiTRViewDetails",
                             "pmiTRRemove",
                             "pmiTRTag",
                             "pmiTRCopy",
                             "pmiTRSelectAll",
                             "pmiTRDeselectAll",
                             "pmiTRInvertSelection"})
      QVERIFY2(f.Item(name), name);
    QCOMPARE(f.view->PersonMenu()->objectName(), QString("pmuResults"));
    QCOMPARE(f.view->TextMenu()->objectName(), QString("pmuTextResults"));
    QCOMPARE(f.Item("pmiSRCopy")->text(), QString("Cop&y Selected"));

    const int all = f.Rows();
    // Select all reports the row count as an 'S' status; inverting that selection leaves nothing
    // selected.
    f.Item("pmiSRSelectAll")->trigger();
    QCOMPARE(f.LastStatus('S'), QString("%1 Rows Selected.").arg(all));
    f.Item("pmiSRInvertSelection")->trigger();
    QCOMPARE(f.view->SelectedRows().size(), std::size_t(0));

    // Items that need a focused row do nothing without one.
    kx::JInd* const shown = f.session.Browse().CurrentPerson();
    QCOMPARE(f.view->FocusedRow(), -1);
    f.Item("pmiSRMakeCurrent")->trigger();
    QCOMPARE(f.session.Browse().CurrentPerson(), shown);

    QTableView& list = f.List();
    const int row = f.RowOf("I2");
    list.setCurrentIndex(list.model()->index(row, 0));
    // The current index selects row; adding row + 1 as a whole row makes a two-row selection,
    // reported in ascending order.
    list.selectionModel()->select(list.model()->index(row + 1, 0),
                                  QItemSelectionModel::Select | QItemSelectionModel::Rows);
    QCOMPARE(f.view->SelectedRows(), (std::vector<int>{row, row + 1}));
    f.Item("pmiSRCopy")->trigger();
    // The clipboard holds the core's copy text for exactly those two rows.
    QCOMPARE(kx::ui::FromQString(QApplication::clipboard()->text()),
             f.session.Results().CopyText({row, row + 1}));
    QVERIFY(QApplication::clipboard()->text().startsWith("Jones Mary Ann I2 1852 CT 1900 "));
    QCOMPARE(f.LastStatus('S'), QString("Selected entries have been copied to the clipboard."));

    f.Item("pmiSRMakeCurrent")->trigger();
    QCOMPARE(std::string(f.session.Browse().CurrentPerson()->ID), std::string("I2"));
    f.Item("pmiSRShowAlternate")->trigger();
    QCOMPARE(std::string(f.session.Browse().AlternatePerson()->ID), std::string("I2"));

    f.Item("pmiSRTag")->trigger();
    QVERIFY(f.session.Results().PersonAt(row)->Tagged);
    QVERIFY(f.session.Results().PersonAt(row + 1)->Tagged);

    // The IDs are read before removal, since the rows below shift up once the two are gone.
    const QString gone = f.Cell(row, 3), next = f.Cell(row + 1, 3);
    f.Item("pmiSRRemove")->trigger();
    QCOMPARE(f.Rows(), all - 2);
    QVERIFY(f.RowOf(gone) < 0 && f.RowOf(next) < 0);
  }

  void textListsUseTheTextMenuAndDetails() {
    Opened f(kPeople);
    // Waits again so the statistics the surname distribution needs are ready.
    f.session.Stats().WaitForEnd();
    QVERIFY(f.session.Find().SurnameDistribution(f.session.Stats().StatsReady));
    const QStringList expected = Lines(KINVEX_TEST_DATA "/search/people.surnames.txt");
    QCOMPARE(f.Rows(), expected.size());
    QCOMPARE(f.List().model()->headerData(0, Qt::Horizontal).toString(), QString("Surname"));
    QCOMPARE(f.List().model()->headerData(1, Qt::Horizontal).toString(), QString("Count"));
    QCOMPARE(f.Cell(1, 0) + '\t' + f.Cell(1, 1), expected[1]);
    QCOMPARE(f.Filter().columnCount(), 2);

    // The surname's bearers are the main window's to show.
    kx::ResultKind kind = kx::ResultKind::None;
    int index = -1;
    // With a handler set, activating a text row passes the result kind and the row's index to it.
    f.view->OnViewDetails = [&](kx::ResultKind k, const kx::ResultRow& r) {
      kind = k, index = r.Index;
    };
    f.view->Activate(1);
    QCOMPARE(kind, kx::ResultKind::TEXTL);
    QCOMPARE(index, f.session.Results().Row(1).Index);
    // Without a handler, activating the same row adds one message to the front end instead.
    f.view->OnViewDetails = nullptr;
    const auto messages = f.frontEnd.messages.size();
    f.view->Activate(1);
    QCOMPARE(f.frontEnd.messages.size(), messages + 1);
  }

  // "&Tag Individuals" on each text list: who uses the notes, sources and
  // citations selected (through events, attachments and families too),
  // the bearers of a surname whatever its case, and nobody for places.
  void tagIndividualsTagsThePeopleBehindTheTextRows() {
    // The fixture's notes, sources, citations and people are those named by IDs and pages in the
    // cases below.
    Opened f(KINVEX_TEST_DATA "/ui/viewer.ged");
    kx::Model& model = f.session.GetModel();
    auto tagged = [&] {
      QStringList ids;
      for (int i = 0; i < model.Individuals.Count(); ++i)
        if (model.Individuals.Item(i)->Tagged)
          ids << QString::fromStdString(model.Individuals.Item(i)->ID.str());
      return ids;
    };
    // Marks found only the note or source whose ID, or the citation whose page, equals id, then
    // builds the list of that kind; surnames and places come from their distributions instead.
    auto show = [&](kx::ResultKind kind, const char* id) {
      for (int i = 0; i < model.Notes.Count(); ++i)
        model.Notes.Item(i)->Found = model.Notes.Item(i)->ID == id;
      for (int i = 0; i < model.Sources.Count(); ++i)
        model.Sources.Item(i)->Found = model.Sources.Item(i)->ID == id;
      for (const auto& citation : model.Citations)
        citation->Found = citation->Page == id;
      if (kind == kx::ResultKind::TEXTL) {
        QVERIFY(f.session.Find().SurnameDistribution(f.session.Stats().StatsReady));
      } else if (kind == kx::ResultKind::TEXTP) {
        QVERIFY(f.session.Find().PlaceDistribution(f.session.Pipeline().PlacesReady()));
      } else {
        f.session.Results().SetResultKind(kind);
        f.session.Results().DisplaySR();
      }
    };
    struct Case {
      kx::ResultKind kind;
      const char* found; // note or source ID, citation page
      int row;
      QStringList ids;
      const char* status;
    };
    const char* tagged_ = "Associated Individuals have been Tagged.";
    const Case cases[] = {
        {kx::ResultKind::TEXTN, "N1", 0, {"I1"}, tagged_},
        // On Ann's attachment and on the family.
        {kx::ResultKind::TEXTN, "N2", 0, {"I1", "I2"}, tagged_},
        {kx::ResultKind::TEXTS, "S1", 0, {"I1", "I2"}, tagged_},
        {kx::ResultKind::TEXTS, "S2", 0, {}, tagged_},
        {kx::ResultKind::TEXTC, "p. 9", 0, {"I2"}, tagged_},
        {kx::ResultKind::TEXTL, "", 0, {"I1", "I2", "I3"}, tagged_},
        {kx::ResultKind::TEXTP, "", 0, {}, "Nothing Tagged.  Function not available at this time."},
    };
    // Every case clears all tags and the changed flag first, so the tags and flag checked belong
    // to this case alone.
    for (const Case& c : cases) {
      for (int i = 0; i < model.Individuals.Count(); ++i)
        model.Individuals.Item(i)->Tagged = false;
      f.session.TagListChanged = false;
      show(c.kind, c.found);
      QVERIFY2(f.Rows() > c.row, c.found);
      f.List().selectRow(c.row);
      f.Item("pmiTRTag")->trigger();
      QCOMPARE(tagged(), c.ids);
      // The changed flag is set exactly when at least one person was tagged.
      QCOMPARE(f.session.TagListChanged, !c.ids.isEmpty());
      QCOMPARE(f.LastStatus('S'), QString(c.status));
    }
  }

  // Locate returns its outcome as text and moves the highlight row.
  void locateHighlightsTheRowFound() {
    Opened f(kPeople);
    f.session.Find().NameList();
    QCOMPARE(f.view->Locate("Smith", "", false), QString("Found."));
    const int first = f.session.Results().HighlightRow();
    QCOMPARE(f.Cell(first, 1), QString("Smith"));
    // The found row is painted in the highlight colour, here checked on its first name cell.
    QCOMPARE(f.List().model()->index(first, 2).data(Qt::BackgroundRole).value<QBrush>().color(),
             QColor(255, 153, 153));
    // With true the search continues past the highlighted row, so the next Smith lies further
    // down; no further Nobody gives "No more found.".
    QCOMPARE(f.view->Locate("Smith", "", true), QString("Found."));
    QVERIFY(f.session.Results().HighlightRow() > first);
    QCOMPARE(f.view->Locate("Nobody", "", true), QString("No more found."));
  }

  // No hover text by default; the hover text is read from column 1 of the first row.
  void hoverTextsFollowTheSettings() {
    Opened f(kPeople);
    auto hover = [&] { return f.List().model()->index(0, 1).data(Qt::ToolTipRole); };
    f.session.Find().NameList();
    QVERIFY(hover().isNull());
    // Turning SRMouseOver on takes effect once the list is built again.
    f.settings.SetBool("SRMouseOver", true);
    f.session.Find().NameList();
    const QString shortText = hover().toString();
    QVERIFY(!shortText.isEmpty());
    // SRInfoBox lengthens the hover text with no rebuild of the list, and its text holds no
    // carriage returns.
    f.settings.SetBool("SRInfoBox", true);
    const QString longText = hover().toString();
    QVERIFY(longText.size() > shortText.size());
    QVERIFY(!longText.contains('\r'));
    // Never over the roots.
    QVERIFY(f.session.Find().FindRoots(f.session.Stats().StatsReady));
    QVERIFY(f.Rows() > 0);
    QVERIFY(hover().isNull());
  }

  // Closing the file empties the list and emits ListChanged, whose first argument in the last
  // emission is true.
  void closingTheFileEmptiesTheList() {
    Opened f(kPeople);
    f.session.Find().NameList();
    QSignalSpy changed(f.view.get(), &ResultsView::ListChanged);
    QVERIFY(f.session.CloseGedcomFile());
    QCOMPARE(f.Rows(), 0);
    QVERIFY(!changed.isEmpty());
    QCOMPARE(changed.last().at(0).toBool(), true);
  }

  // A grab of the pane for a look at it, when asked for.
  void screenshot() {
    const QString target = qEnvironmentVariable("KINVEX_RESULTS_SHOT");
    if (target.isEmpty()) QSKIP("KINVEX_RESULTS_SHOT not set");
    Opened f(KINVEX_SOURCE_DIR "/examples/sample.ged");
    f.pane.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.pane));
    f.session.Find().NameList();
    f.List().selectRow(2);
    QApplication::processEvents();
    QVERIFY(f.pane.grab().save(target));
  }
};

// Makes the application and runs the private slots as tests; Q_OBJECT sits in this .cpp, so its
// moc output is included after it.
QTEST_MAIN(TestResultsView)
#include "tst_resultsview.moc"
