/*
 * Builds and runs the chart window, whose controls pick the chart kind, generations, box lines and
 * colouring. Each layout choice is stored in the session's settings, and the chart is laid out
 * again through LayOut into layout_, which the ChartView only borrows. Clicks coming back from the
 * view make a person current, and double clicks re-root the chart. Exports and printing take a
 * layout made from the living-people filter's copy of the model (or the screen's layout when
 * living people are included), use a style without the screen's highlights, and write through
 * PictureFile's checks.
 */
#include "ui/charts/ChartWindow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

#include <array>
#include <charconv>
#include <filesystem>

#include "browse/BrowseSession.h"
#include "browse/DisplayName.h"
#include "model/JInd.h"
#include "model/Model.h"
#include "services/base/FrontEnd.h"
#include "services/base/Settings.h"
#include "services/privacy/OutputFilter.h"
#include "trees/charts/ChartLayouts.h"
#include "ui/charts/ChartView.h"
#include "ui/charts/PictureFile.h"
#include "ui/widgets/BusyCursor.h"
#include "ui/widgets/QtText.h"

namespace kx::ui {
namespace {

// One entry per chart kind. The combo box index is an index into kKinds, so this order must match
// the items in cbChartKind_ and the integer stored under "ChartKind".
struct KindItem {
  const char* caption;
  ChartKind kind;
};
constexpr KindItem kKinds[] = {{"Pedigree", ChartKind::Pedigree},
                               {"Descendants", ChartKind::Descendant},
                               {"Fan", ChartKind::AncestorFan},
                               {"Descendant fan", ChartKind::DescendantFan},
                               {"Hourglass", ChartKind::Hourglass}};

struct ColourItem {
  const char* caption;
  ChartColouring colouring;
};
// Indexed by the colour combo box and by the stored "ChartColour" integer, in the same way as
// kKinds.
constexpr ColourItem kColourings[] = {{"None", ChartColouring::None},
                                      {"Colour code", ChartColouring::ColourCode},
                                      {"Sex", ChartColouring::Sex},
                                      {"Generation", ChartColouring::Generation}};

// Full circle applies only to fans: it enables the check box and masks FullCircle in Request().
bool IsFan(ChartKind kind) {
  return kind == ChartKind::AncestorFan || kind == ChartKind::DescendantFan;
}

// The kind's word in suggested export file names; for example, a descendant fan gives
// "descendant_fan". A value outside the listed kinds falls through to "chart".
const char* FileWord(ChartKind kind) {
  switch (kind) {
  case ChartKind::Pedigree:
    return "pedigree";
  case ChartKind::Descendant:
    return "descendants";
  case ChartKind::AncestorFan:
    return "fan";
  case ChartKind::DescendantFan:
    return "descendant_fan";
  case ChartKind::Hourglass:
    return "hourglass";
  }
  return "chart";
}

QToolButton* Button(QWidget* parent, const char* name, const QString& text) {
  auto* button = new QToolButton(parent);
  button->setObjectName(QString::fromLatin1(name));
  button->setText(text);
  button->setToolButtonStyle(Qt::ToolButtonTextOnly);
  button->setAutoRaise(false);
  return button;
}

QCheckBox* Check(QWidget* parent, const char* name, const QString& text, bool checked) {
  auto* box = new QCheckBox(text, parent);
  box->setObjectName(QString::fromLatin1(name));
  box->setChecked(checked);
  return box;
}

} // namespace

ChartWindow::ChartWindow(BrowseSession& session, QWidget* parent)
    : QWidget(parent, Qt::Window), LayOut(&LayOutChart), session_(session) {
  setObjectName(QStringLiteral("TfrmChart"));
  // Closing only hides the window, so it and its choices stay for the next ShowFor.
  setAttribute(Qt::WA_DeleteOnClose, false);
  // The controls must exist before RestoreChoices sets them.
  BuildControls();
  RestoreChoices();
  UpdateTitle();
  resize(1000, 720);
}

// The kind, generations, box lines and colours of the last chart the user
// made, in this run and the next ("ChartKind", "ChartGenerations",
// "ChartShow" as four 0/1 for name, years, places and ID, "ChartFullCircle",
// "ChartColour"); values out of range fall back to the defaults.
void ChartWindow::RestoreChoices() {
  const Settings& settings = session_.GetSettings();
  // Without these blockers, each restored value would fire ChoiceChanged. That would write
  // half-restored choices back to settings and lay the chart out again each time. All eight are
  // released when the function returns.
  const std::array<QSignalBlocker, 8> quiet{
      QSignalBlocker(cbChartKind_),   QSignalBlocker(spnGenerations_), QSignalBlocker(chkShowName_),
      QSignalBlocker(chkShowYears_),  QSignalBlocker(chkShowPlaces_),  QSignalBlocker(chkShowId_),
      QSignalBlocker(chkFullCircle_), QSignalBlocker(cbChartColour_)};
  // A stored index outside 0 to count-1 becomes 0; for example, a stored 7 with five kinds shows
  // Pedigree.
  const auto index = [&](const char* key, const QComboBox* box) {
    const int value = settings.GetInt(key, 0);
    return value >= 0 && value < box->count() ? value : 0;
  };
  cbChartKind_->setCurrentIndex(index("ChartKind", cbChartKind_));
  cbChartColour_->setCurrentIndex(index("ChartColour", cbChartColour_));
  // QSpinBox clamps the stored value into its 2 to 12 range.
  spnGenerations_->setValue(settings.GetInt("ChartGenerations", 5));
  const std::string show = settings.GetText("ChartShow");
  // Only exactly four characters, all 0 or 1, are taken; for example, "1010" ticks name and
  // places. Anything else leaves the boxes as BuildControls set them (name and years on).
  if (show.size() == 4 && show.find_first_not_of("01") == std::string::npos) {
    const std::array<QCheckBox*, 4> boxes{chkShowName_, chkShowYears_, chkShowPlaces_, chkShowId_};
    for (std::size_t i = 0; i < boxes.size(); ++i)
      boxes[i]->setChecked(show[i] == '1');
  }
  chkFullCircle_->setChecked(settings.GetBool("ChartFullCircle", false));
}

// Writes every choice at once, with the show bits in the same order RestoreChoices reads them.
void ChartWindow::KeepChoices() {
  Settings& settings = session_.GetSettings();
  settings.SetInt("ChartKind", cbChartKind_->currentIndex());
  settings.SetInt("ChartGenerations", spnGenerations_->value());
  std::string show;
  for (const QCheckBox* box : {chkShowName_, chkShowYears_, chkShowPlaces_, chkShowId_})
    show += box->isChecked() ? '1' : '0';
  settings.SetSetting("ChartShow", show);
  settings.SetBool("ChartFullCircle", chkFullCircle_->isChecked());
  settings.SetInt("ChartColour", cbChartColour_->currentIndex());
}

void ChartWindow::ChoiceChanged() {
  KeepChoices();
  LayOutAgain();
}

void ChartWindow::BuildControls() {
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(6, 6, 6, 6);
  column->setSpacing(4);

  auto* chartRow = new QHBoxLayout;
  cbChartKind_ = new QComboBox(this);
  cbChartKind_->setObjectName(QStringLiteral("cbChartKind"));
  for (const KindItem& item : kKinds)
    cbChartKind_->addItem(QString::fromLatin1(item.caption));
  spnGenerations_ = new QSpinBox(this);
  spnGenerations_->setObjectName(QStringLiteral("spnGenerations"));
  // The same 2 to 12 range bounds the generations that RestoreChoices can restore.
  spnGenerations_->setRange(2, 12);
  spnGenerations_->setValue(5);
  auto* generations = new QLabel(tr("&Generations:"), this);
  generations->setBuddy(spnGenerations_);
  auto* kind = new QLabel(tr("&Kind:"), this);
  kind->setBuddy(cbChartKind_);
  cbChartColour_ = new QComboBox(this);
  cbChartColour_->setObjectName(QStringLiteral("cbChartColour"));
  for (const ColourItem& item : kColourings)
    cbChartColour_->addItem(QString::fromLatin1(item.caption));
  auto* colour = new QLabel(tr("C&olour by:"), this);
  colour->setBuddy(cbChartColour_);
  chkFullCircle_ = Check(this, "chkFullCircle", tr("F&ull circle"), false);
  chartRow->addWidget(kind);
  chartRow->addWidget(cbChartKind_);
  chartRow->addSpacing(8);
  chartRow->addWidget(generations);
  chartRow->addWidget(spnGenerations_);
  chartRow->addSpacing(8);
  chartRow->addWidget(chkFullCircle_);
  chartRow->addSpacing(8);
  chartRow->addWidget(colour);
  chartRow->addWidget(cbChartColour_);
  chartRow->addStretch(1);
  column->addLayout(chartRow);

  auto* showRow = new QHBoxLayout;
  showRow->addWidget(new QLabel(tr("Show:"), this));
  chkShowName_ = Check(this, "chkShowName", tr("&Name"), true);
  chkShowYears_ = Check(this, "chkShowYears", tr("&Years"), true);
  chkShowPlaces_ = Check(this, "chkShowPlaces", tr("&Places"), false);
  chkShowId_ = Check(this, "chkShowId", tr("&ID"), false);
  for (QCheckBox* box : {chkShowName_, chkShowYears_, chkShowPlaces_, chkShowId_})
    showRow->addWidget(box);
  showRow->addStretch(1);
  QToolButton* zoomOut = Button(this, "btnZoomOut", QStringLiteral("\u2212"));
  zoomOut->setToolTip(tr("Zoom out"));
  QToolButton* zoomIn = Button(this, "btnZoomIn", QStringLiteral("+"));
  zoomIn->setToolTip(tr("Zoom in"));
  txtZoom_ = new QLabel(this);
  txtZoom_->setObjectName(QStringLiteral("txtZoom"));
  // The width fits the widest zoom text; kMaxScale of 20 shows as "2000 %".
  txtZoom_->setMinimumWidth(txtZoom_->fontMetrics().horizontalAdvance(QStringLiteral("00000 %")));
  txtZoom_->setAlignment(Qt::AlignCenter);
  QToolButton* fit = Button(this, "btnFit", tr("&Fit"));
  QToolButton* exportButton = Button(this, "btnExport", tr("&Export"));
  // A press opens the menu at once; the button has no action of its own.
  exportButton->setPopupMode(QToolButton::InstantPopup);
  auto* exportMenu = new QMenu(exportButton);
  exportMenu->setObjectName(QStringLiteral("pmuChartExport"));
  // Adds a named menu action and runs handler when it is triggered.
  const auto item = [&](const char* name, const QString& caption, auto handler) {
    QAction* action = exportMenu->addAction(caption);
    action->setObjectName(QString::fromLatin1(name));
    connect(action, &QAction::triggered, this, handler);
  };
  item("pmiChartSvg", tr("SVG picture..."), [this] { ChooseAndExport(ExportKind::Svg); });
  item("pmiChartPng", tr("PNG picture..."), [this] { ChooseAndExport(ExportKind::Png); });
  exportMenu->addSeparator();
  // Each PDF entry pairs a page size with false for the one-page captions and true for the
  // full-size ones on several pages.
  item("pmiChartPdfA4", tr("PDF, on one A4 page..."), [this] {
    ChooseAndExport(ExportKind::Pdf, {QPageSize::A4, false});
  });
  item("pmiChartPdfLetter", tr("PDF, on one Letter page..."), [this] {
    ChooseAndExport(ExportKind::Pdf, {QPageSize::Letter, false});
  });
  item("pmiChartPdfTiledA4", tr("PDF, full size on A4 pages..."), [this] {
    ChooseAndExport(ExportKind::Pdf, {QPageSize::A4, true});
  });
  item("pmiChartPdfTiledLetter", tr("PDF, full size on Letter pages..."), [this] {
    ChooseAndExport(ExportKind::Pdf, {QPageSize::Letter, true});
  });
  exportButton->setMenu(exportMenu);
  QToolButton* print = Button(this, "btnPrint", tr("P&rint..."));
  for (QWidget* widget : std::initializer_list<QWidget*>{zoomOut, txtZoom_, zoomIn, fit})
    showRow->addWidget(widget);
  showRow->addSpacing(12);
  showRow->addWidget(exportButton);
  showRow->addWidget(print);
  column->addLayout(showRow);

  view_ = new ChartView(this);
  column->addWidget(view_, 1);
  txtChartNote_ = new QLabel(this);
  txtChartNote_->setObjectName(QStringLiteral("txtChartNote"));
  txtChartNote_->setTextFormat(Qt::PlainText);
  txtChartNote_->setWordWrap(true);
  column->addWidget(txtChartNote_);

  // Every layout choice stores the settings and lays the chart out again.
  connect(cbChartKind_, &QComboBox::currentIndexChanged, this, [this] { ChoiceChanged(); });
  connect(spnGenerations_, &QSpinBox::valueChanged, this, [this] { ChoiceChanged(); });
  for (QCheckBox* box : {chkShowName_, chkShowYears_, chkShowPlaces_, chkShowId_, chkFullCircle_})
    connect(box, &QCheckBox::toggled, this, [this] { ChoiceChanged(); });
  // Colouring only changes painting, so it stores the choices and restyles without a new layout.
  connect(cbChartColour_, &QComboBox::currentIndexChanged, this, [this] {
    KeepChoices();
    UpdateStyle();
  });
  connect(zoomIn, &QToolButton::clicked, this, [this] { view_->ZoomBy(1.25); });
  // A factor of 0.8 undoes one zoom in exactly.
  connect(zoomOut, &QToolButton::clicked, this, [this] { view_->ZoomBy(1 / 1.25); });
  connect(fit, &QToolButton::clicked, this, [this] { view_->Fit(); });
  connect(print, &QToolButton::clicked, this, [this] { PrintClicked(); });
  connect(view_, &ChartView::scaleChanged, this, [this](double scale) {
    // For example, a scale of 1.25 reads "125 %".
    txtZoom_->setText(QStringLiteral("%1 %").arg(qRound(scale * 100)));
  });
  connect(view_, &ChartView::personClicked, this, &ChartWindow::PersonClicked);
  connect(view_, &ChartView::personDoubleClicked, this, &ChartWindow::PersonDoubleClicked);
  // Stays disabled until LayOutAgain finds a fan kind chosen.
  chkFullCircle_->setEnabled(false);
  // The view points at the layout_ member itself. Later layouts are assigned into the same object,
  // so the pointer stays valid for the window's life.
  view_->SetLayout(&layout_);
}

ChartRequest ChartWindow::Request() const {
  ChartRequest request;
  // std::max guards an index of -1 (no current item), which falls back to the first kind.
  request.Kind = kKinds[std::max(0, cbChartKind_->currentIndex())].kind;
  request.Root = root_;
  request.Generations = spnGenerations_->value();
  request.Show = {chkShowName_->isChecked(), chkShowYears_->isChecked(),
                  chkShowPlaces_->isChecked(), chkShowId_->isChecked()};
  // A box left checked from an earlier fan choice does not make other kinds full-circle.
  request.FullCircle = IsFan(request.Kind) && chkFullCircle_->isChecked();
  return request;
}

// The chart is laid out before the window appears, so it shows the new root at once.
void ChartWindow::ShowFor(JInd* person) {
  root_ = person;
  LayOutAgain();
  show();
  raise();
  activateWindow();
}

void ChartWindow::Clear() {
  root_ = nullptr;
  // Resetting the layout and the style drops every pointer into the closing model, including
  // Current.
  layout_ = ChartLayout();
  view_->SetLayout(&layout_);
  txtChartNote_->clear();
  UpdateStyle();
  UpdateTitle();
}

// Only the highlights depend on the current person and the marks, so no new layout is needed.
void ChartWindow::Refresh() {
  UpdateStyle();
}

void ChartWindow::LayOutAgain() {
  // The full-circle box follows the chosen kind on every layout.
  chkFullCircle_->setEnabled(IsFan(kKinds[std::max(0, cbChartKind_->currentIndex())].kind));
  {
    // The busy cursor lasts only while the layout is computed.
    const BusyCursor busy;
    // Without a root, an empty layout is shown.
    layout_ = root_ ? LayOut(session_.GetModel(), Request()) : ChartLayout();
  }
  // SetLayout is called again at the same address so the view fits the new chart to the widget.
  view_->SetLayout(&layout_);
  txtChartNote_->setText(ToQString(layout_.Note));
  UpdateStyle();
  UpdateTitle();
}

// The screen's highlights are not part of the chart a file or paper gets.
ChartStyle ChartWindow::OutputStyle() const {
  // Current and MarkTagged keep their defaults, so files and paper carry no screen highlights.
  ChartStyle style;
  style.Colouring = kColourings[std::max(0, cbChartColour_->currentIndex())].colouring;
  style.Codes = &session_.ColorCodes;
  return style;
}

void ChartWindow::UpdateStyle() {
  ChartStyle style = OutputStyle();
  // With no root, no current person is highlighted.
  style.Current = root_ ? session_.CurrentPerson() : nullptr;
  style.MarkTagged = true;
  view_->SetStyle(style);
}

void ChartWindow::UpdateTitle() {
  QString title = QStringLiteral("Kinvex - Chart");
  if (root_)
    title +=
        QStringLiteral(": ") +
        ToQString(DisplayName(root_, SurnameCaseFor(session_.GetSettings().GetBool("UpperDsp"))));
  setWindowTitle(title);
}

void ChartWindow::PersonClicked(const JInd* person) {
  // The layout's people are the model's, which the session lets us change.
  session_.ShowPerson(const_cast<JInd*>(person), WindowTarget::Main);
  // Restyles so the highlight moves to the newly current person.
  UpdateStyle();
}

void ChartWindow::PersonDoubleClicked(const JInd* person) {
  // Double-clicking the root does nothing, which avoids a needless new layout.
  if (person == root_) return;
  root_ = const_cast<JInd*>(person);
  LayOutAgain();
}

// Builds the name as stem_ID_kind plus extension, next to the GEDCOM file. For example,
// "data/family.ged" with root ID "@I12@" and a pedigree gives "data/family__I12__pedigree.svg".
std::string ChartWindow::SuggestedFile(const char* extension) const {
  namespace fs = std::filesystem;
  const fs::path gedcom(gedcomPath_);
  std::string id = root_ ? root_->ID.str() : std::string("chart");
  for (char& c : id)
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  const std::string name =
      gedcom.stem().string() + "_" + id + "_" + FileWord(Request().Kind) + extension;
  return (gedcom.has_parent_path() ? gedcom.parent_path() / name : fs::path(name)).string();
}

bool ChartWindow::WithOutputLayout(const std::function<void(const ChartLayout&)>& use) {
  if (!root_) return false;
  const OutputFilter filter(session_.GetModel(), session_.GetSettings());
  // With living people included, the filter changes nothing, so the screen's layout is reused.
  if (filter.Choice() == LivingChoice::Include) {
    use(layout_);
    return true;
  }
  ChartRequest request = Request();
  // The root is looked up by ID in the filtered copy, since the model's JInd pointers are not that
  // copy's.
  request.Root = filter.View().Individuals.ItemOf(root_->ID.view());
  if (!request.Root) {
    session_.GetFrontEnd().Message(
        "The living-people setting leaves this person out of every output; nothing was written.");
    return false;
  }
  // Every other choice in the request is the screen's, so the output matches the view apart from
  // the filter.
  use(LayOut(filter.View(), request));
  return true;
}

bool ChartWindow::Write(const std::string& path, const QByteArray& bytes) {
  // Empty bytes mean the rendering failed, so nothing is written.
  if (bytes.isEmpty()) {
    session_.GetFrontEnd().Message("The picture could not be made; nothing was written: \r\n" +
                                   path);
    return false;
  }
  return WritePicture(session_.GetFrontEnd(), path, bytes);
}

bool ChartWindow::ExportSvg(const std::string& path) {
  // The overwrite check comes before the busy cursor, so its dialogs show with the normal cursor.
  if (!MayWritePicture(session_.GetFrontEnd(), gedcomPath_, path)) return false;
  const BusyCursor busy;
  QByteArray bytes;
  if (!WithOutputLayout([&](const ChartLayout& layout) {
        // The SVG text is made from the layout alone and takes no style.
        bytes = QByteArray::fromStdString(ChartSvgText(layout));
      }))
    return false;
  return Write(path, bytes);
}

bool ChartWindow::ExportPdf(const std::string& path, PdfPages pages) {
  if (!MayWritePicture(session_.GetFrontEnd(), gedcomPath_, path)) return false;
  const BusyCursor busy;
  const ChartStyle style = OutputStyle();
  QByteArray bytes;
  if (!WithOutputLayout([&](const ChartLayout& layout) { bytes = ChartPdf(layout, style, pages); }))
    return false;
  return Write(path, bytes);
}

bool ChartWindow::ExportPng(const std::string& path, int width) {
  if (!MayWritePicture(session_.GetFrontEnd(), gedcomPath_, path)) return false;
  const BusyCursor busy;
  const ChartStyle style = OutputStyle();
  QByteArray bytes;
  if (!WithOutputLayout([&](const ChartLayout& layout) { bytes = ChartPng(layout, style, width); }))
    return false;
  return Write(path, bytes);
}

void ChartWindow::Print(QPrinter& printer) {
  const ChartStyle style = OutputStyle();
  const BusyCursor busy;
  // The result is ignored: without a root, or with the root filtered out, nothing is painted. The
  // painter ends the print job when the lambda returns.
  WithOutputLayout([&](const ChartLayout& layout) {
    QPainter painter(&printer);
    PaintOnePage(painter, printer.pageLayout().paintRectPixels(printer.resolution()), layout,
                 style);
  });
}

void ChartWindow::ChooseAndExport(ExportKind kind, PdfPages pages) {
  if (!root_) return;
  FrontEnd& frontEnd = session_.GetFrontEnd();
  // Both tables are indexed by ExportKind's underlying value, so their order must stay Svg, Pdf,
  // Png.
  static const char* const kFilters[] = {"SVG picture|*.svg", "PDF document|*.pdf",
                                         "PNG picture|*.png"};
  static const char* const kExtensions[] = {".svg", ".pdf", ".png"};
  const auto index = static_cast<std::size_t>(kind);
  const std::optional<std::string> path = ChoosePictureFile(
      frontEnd, "Export Chart", kFilters[index], SuggestedFile(kExtensions[index]));
  if (!path) return;
  switch (kind) {
  case ExportKind::Svg:
    ExportSvg(*path);
    break;
  case ExportKind::Pdf:
    ExportPdf(*path, pages);
    break;
  case ExportKind::Png: {
    // The width is asked for only after a file is chosen.
    const std::optional<std::string> answer =
        frontEnd.InputBox("PNG picture", "Width in pixels (the height follows the chart):", "2400");
    if (!answer) return;
    int width = 0;
    // The whole answer must be digits; from_chars skips no spaces, so " 2400" and "2400px" are
    // both refused.
    const auto [end, error] =
        std::from_chars(answer->data(), answer->data() + answer->size(), width);
    if (error != std::errc() || end != answer->data() + answer->size() || width < kMinPngWidth ||
        width > kMaxPngWidth ||
        static_cast<long long>(width) * PngHeightFor(layout_, width) > kMaxPngPixels) {
      frontEnd.Message("Please give a width from " + std::to_string(kMinPngWidth) + " to " +
                       std::to_string(kMaxPngWidth) + " pixels; the picture may have at most " +
                       std::to_string(kMaxPngPixels / 1'000'000) + " million pixels.");
      return;
    }
    ExportPng(*path, width);
    break;
  }
  }
}

void ChartWindow::PrintClicked() {
  if (!root_) return;
  // The print job is named after the window title, which includes the root's name.
  QPrinter printer(QPrinter::HighResolution);
  printer.setDocName(windowTitle());
  QPrintDialog dialog(&printer, this);
  dialog.setObjectName(QStringLiteral("PrintDialog1"));
  if (dialog.exec() != QDialog::Accepted) return;
  Print(printer);
}

} // namespace kx::ui
