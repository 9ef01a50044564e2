/*
 * Runs the relationship finder dialog: two ID boxes, each with a plain-text name display that
 * follows what is typed and is refreshed when the box loses focus. Find applies RelFinderLogic's
 * check to both IDs; it either shows the refusal and keeps the dialog open, or accepts.
 * FindRelationship needs an open file and seeds the boxes. After acceptance it copies the IDs out
 * and passes them to NameRelationship, using the surname case from the UpperDsp setting.
 */
#include "ui/tools/TRelFinder.h"

#include <QDialogButtonBox>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "gedcom/session/FileSession.h"
#include "relations/NameRelationship.h"
#include "relations/RelFinderLogic.h"
#include "services/base/FrontEnd.h"
#include "ui/widgets/NamedButtons.h"
#include "ui/widgets/QtText.h"

namespace kx::ui {
namespace {

// Least width of each name display.
constexpr int kNameWidth = 260;

// The box given as buddy is linked to the caption.
QLabel* Caption(QWidget* parent, const char* name, const QString& text, QWidget* buddy) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(QString::fromLatin1(name));
  label->setBuddy(buddy);
  return label;
}

QLineEdit* IdBox(QWidget* parent, const char* name) {
  auto* edit = new QLineEdit(parent);
  edit->setObjectName(QString::fromLatin1(name));
  edit->setMaximumWidth(120);
  return edit;
}

QLabel* NameDisplay(QWidget* parent, const char* name) {
  auto* label = new QLabel(parent);
  label->setObjectName(QString::fromLatin1(name));
  // Plain text, so a name containing markup characters is shown as it is, not rendered.
  label->setTextFormat(Qt::PlainText);
  label->setFrameShape(QFrame::StyledPanel);
  label->setFrameShadow(QFrame::Sunken);
  label->setMinimumWidth(kNameWidth);
  return label;
}

} // namespace

TRelFinder::TRelFinder(const Model& model, FrontEnd& frontEnd, QWidget* parent, SurnameCase names)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      model_(model), frontEnd_(frontEnd), names_(names) {
  setObjectName(QStringLiteral("TRelFinder"));
  setWindowTitle(QStringLiteral("Kinvex Relationship Finder"));

  relFindP1_ = IdBox(this, "RelFindP1");
  relFindP2_ = IdBox(this, "relFindP2");
  txtP1name_ = NameDisplay(this, "txtP1name");
  txtP2name_ = NameDisplay(this, "txtP2name");

  auto* grid = new QGridLayout(this);
  grid->setContentsMargins(12, 12, 12, 12);
  grid->setHorizontalSpacing(8);
  grid->addWidget(Caption(this, "lblRelFindP1", QStringLiteral("1st Person ID"), relFindP1_), 0, 0);
  grid->addWidget(relFindP1_, 1, 0);
  grid->addWidget(txtP1name_, 1, 1);
  grid->addWidget(Caption(this, "lblRelFindP2", QStringLiteral("2nd Person ID"), relFindP2_), 2, 0);
  grid->addWidget(relFindP2_, 3, 0);
  grid->addWidget(txtP2name_, 3, 1);

  auto* buttons = new QDialogButtonBox(this);
  btnFind_ = AddDefaultButton(buttons, "btnFind", "Find", QDialogButtonBox::ActionRole);
  AddButton(buttons, "btnCancel", "Cancel", QDialogButtonBox::RejectRole);
  connect(btnFind_, &QPushButton::clicked, this, &TRelFinder::btnFindClick);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  grid->addWidget(buttons, 4, 0, 1, 2);
  // Extra height for row 2 separates the second caption from the first person's row.
  grid->setRowMinimumHeight(2, 28);

  // A box shows its person as it is typed, and again when it is left (a box
  // left empty then reads "ID not found"); editingFinished would miss a box
  // left unchanged.
  for (const auto& pair : {std::pair{relFindP1_, txtP1name_}, std::pair{relFindP2_, txtP2name_}}) {
    QLineEdit* box = pair.first;
    QLabel* display = pair.second;
    connect(box, &QLineEdit::textChanged, this, [this, box, display] { ShowName(box, display); });
    // The dialog filters each box's events, so its eventFilter sees the FocusOut that refreshes
    // the display.
    box->installEventFilter(this);
  }
  layout()->setSizeConstraint(QLayout::SetFixedSize);
}

void TRelFinder::SetIds(std::string_view firstId, std::string_view secondId) {
  relFindP1_->setText(ToQString(firstId));
  relFindP2_->setText(ToQString(secondId));
}

std::string TRelFinder::FirstId() const {
  return FromQString(relFindP1_->text());
}

std::string TRelFinder::SecondId() const {
  return FromQString(relFindP2_->text());
}

void TRelFinder::ShowName(const QLineEdit* idBox, QLabel* nameDisplay) {
  // A RelFinderLogic over the same model is made for each call, and the display shows exactly the
  // text it returns for the box's ID.
  nameDisplay->setText(
      ToQString(RelFinderLogic(model_).NameDisplay(FromQString(idBox->text()), names_)));
}

bool TRelFinder::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::FocusOut) {
    if (watched == relFindP1_) ShowName(relFindP1_, txtP1name_);
    if (watched == relFindP2_) ShowName(relFindP2_, txtP2name_);
  }
  // The event is always passed on, so the box still handles losing focus as usual.
  return QDialog::eventFilter(watched, event);
}

void TRelFinder::btnFindClick() {
  // The same check as on the two displays, made on the boxes themselves so
  // that a display is never read back through the character conversion.
  const RelFinderLogic logic(model_);
  const std::string_view refusal = RelFinderLogic::FindCheck(logic.NameDisplay(FirstId(), names_),
                                                             logic.NameDisplay(SecondId(), names_));
  // An empty refusal means both IDs passed the check.
  if (!refusal.empty()) {
    // The dialog stays open after the message, so the IDs can be corrected and Find pressed again.
    frontEnd_.Message(refusal);
    return;
  }
  accept();
}

bool FindRelationship(QWidget* parent, FileSession& session, std::string_view firstId,
                      std::string_view secondId) {
  // When the open-file check fails, the command ends without showing a dialog.
  if (!session.Browse().RequireOpenFile(true)) return false;
  FrontEnd& frontEnd = session.Browse().GetFrontEnd();
  // One surname case is used both for the names in the boxes and for the relationship message.
  const SurnameCase names = SurnameCaseFor(session.Browse().GetSettings().GetBool("UpperDsp"));
  std::string first, second;
  {
    TRelFinder dialog(session.GetModel(), frontEnd, parent, names);
    dialog.SetIds(firstId, secondId);
    if (dialog.exec() != QDialog::Accepted) return false;
    first = dialog.FirstId();
    second = dialog.SecondId();
  }
  NameRelationship(session.GetModel(), first, second, frontEnd, names);
  return true;
}

} // namespace kx::ui
