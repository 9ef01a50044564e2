/*
 * Builds the About dialog on a grid. The picture spans rows 0 to 2 of column 0, the texts stack in
 * column 1, a row below holds the web link, and the OK button box spans both columns at the
 * bottom. The layout's size constraint fixes the dialog's size, and showEvent centres it once,
 * just before it first shows. ShowModal runs a dialog on the stack, while ShowSplash makes one on
 * the heap that deletes itself when closed.
 */
#include "ui/main/TAboutBox.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QScreen>

#include "ui/desktop/ShellOpen.h"
#include "ui/widgets/NamedButtons.h"
#include "ui/widgets/PanelIcons.h"

namespace kx::ui {
namespace {

// Plain text shows '&', '<' and similar characters literally.
QLabel* Text(QWidget* parent, const char* name, const QString& text) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(QString::fromLatin1(name));
  label->setTextFormat(Qt::PlainText);
  return label;
}

} // namespace

// Always on top with a fixed size, and only a title and a close button in its frame.
TAboutBox::TAboutBox(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowStaysOnTopHint | Qt::MSWindowsFixedSizeDialogHint |
                          Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
  setObjectName(QStringLiteral("AboutBox"));
  setWindowTitle(QStringLiteral("About Kinvex"));

  auto* grid = new QGridLayout(this);
  grid->setContentsMargins(16, 16, 16, 12);
  grid->setHorizontalSpacing(16);

  auto* picture = new QLabel(this);
  picture->setObjectName(QStringLiteral("ProgramIcon"));
  picture->setPixmap(PanelPixmap(PanelPicture::Program, 64));
  picture->setFrameShape(QFrame::StyledPanel);
  picture->setFrameShadow(QFrame::Sunken);
  // The picture spans three rows, aligned to the top.
  grid->addWidget(picture, 0, 0, 3, 1, Qt::AlignTop);

  auto* product = Text(this, "ProductName", QStringLiteral("Kinvex"));
  QFont big = product->font();
  big.setBold(true);
  // The product name is bold, at 2.2 times the default point size.
  big.setPointSizeF(big.pointSizeF() * 2.2);
  product->setFont(big);
  grid->addWidget(product, 0, 1);
  grid->addWidget(Text(this, "Version", QStringLiteral("v0.9c alpha (Nx), with G3 technology")), 1,
                  1);
  grid->addWidget(Text(this, "Comments",
                       QStringLiteral("Get More out of your Genealogy!\n"
                                      "See website for support information.")),
                  2, 1);

  auto* webRow = new QHBoxLayout;
  webRow->setSpacing(6);
  webRow->addWidget(Text(this, "WebLabel", QStringLiteral("Web Site:")));
  const QString site = WebSite();
  // The site text is escaped before it goes into the anchor, both as the link target and as its
  // visible text.
  auto* link = new QLabel(
      QStringLiteral("<a href=\"%1\" style=\"color:#0000ff; text-decoration:underline\">%1</a>")
          .arg(site.toHtmlEscaped()),
      this);
  link->setObjectName(QStringLiteral("WebSite"));
  link->setTextFormat(Qt::RichText);
  // The link can be followed with the mouse or the keyboard; activation goes to the lambda below,
  // which hands the URL to ShellOpen.
  link->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
  link->setCursor(Qt::PointingHandCursor);
  // The shell's answer is of no interest here: a failure stays silent.
  connect(link, &QLabel::linkActivated, this,
          [](const QString& url) { ShellOpen::Open(url.toStdString()); });
  webRow->addWidget(link);
  webRow->addStretch();
  grid->addLayout(webRow, 3, 1);

  auto* buttons = new QDialogButtonBox(this);
  AddDefaultButton(buttons, "OKButton", "OK", QDialogButtonBox::AcceptRole);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  grid->addWidget(buttons, 4, 0, 1, 2);

  // SetFixedSize pins the dialog to its layout's size hint, so the user cannot resize it.
  layout()->setSizeConstraint(QLayout::SetFixedSize);
}

// Centred once its final size is known, just before it first shows.
void TAboutBox::showEvent(QShowEvent* event) {
  // Centred on the first show only, so a box the user has moved stays where it is.
  if (!centered_) {
    centered_ = true;
    CenterOnScreen();
  }
  QDialog::showEvent(event);
}

QString TAboutBox::WebSite() {
  return QStringLiteral("https://www.kinvex.org");
}

void TAboutBox::CenterOnScreen() {
  // adjustSize first, so frameGeometry has the final size before it is centred.
  adjustSize();
  // The parent's screen is preferred, so the box appears on the same monitor as the main window.
  const QScreen* screen = parentWidget() ? parentWidget()->screen() : this->screen();
  if (!screen) return;
  QRect frame = frameGeometry();
  frame.moveCenter(screen->availableGeometry().center());
  move(frame.topLeft());
}

void TAboutBox::ShowModal(QWidget* parent) {
  // On the stack: the box is destroyed as soon as exec returns.
  TAboutBox box(parent);
  box.exec();
}

TAboutBox* TAboutBox::ShowSplash(QWidget* parent) {
  auto* box = new TAboutBox(parent);
  // Closing the box deletes it.
  box->setAttribute(Qt::WA_DeleteOnClose);
  box->show();
  // repaint paints at once, without waiting for the event loop, so the splash shows during the
  // start-up work that follows.
  box->repaint();
  return box;
}

} // namespace kx::ui
