/*
 * Builds the shared right-click menu for a person. Its actions are created once in the
 * constructor, each with an object name, together with a Color Codes submenu. Open asks
 * PreparePersonPopup whether to show the menu for the clicked field and for whom. It stores that
 * person and the opening panel, adjusts visibility and captions, and pops the menu up without
 * waiting. Each action then acts on the stored person_. Commands go through the opener's
 * RunPersonCommand, or through OnPersonCommand when opener_ is null.
 */
#include "ui/panel/PersonPopupMenu.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QPainter>

#include <string>

#include "browse/BrowseSession.h"
#include "browse/DisplayName.h"
#include "browse/PersonPopup.h"
#include "model/JColorCode.h"
#include "services/base/FrontEnd.h"
#include "services/base/Settings.h"
#include "ui/markers/ColorText.h"
#include "ui/panel/PersonPanel.h"
#include "ui/widgets/QtText.h"

namespace kx::ui {
namespace {

// The number of items in the Color Codes submenu, numbered from 0.
constexpr int kColorCodeCount = 7;

// A sample of a colour code: its background with "Ab" in its font colour.
QIcon ColorSample(const JColorCode& code, const QPalette& palette) {
  // The 16×16 pixmap is transparent except for a 14×14 square from (1,1) to (14,14).
  QPixmap pixmap(16, 16);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  const QColor back =
      ColorFromText(code.BackColor.view(), palette, palette.color(QPalette::Button));
  const QColor fore = ColorFromText(code.FontColor.view(), palette, palette.color(QPalette::Text));
  painter.fillRect(QRect(1, 1, 14, 14), back);
  painter.setPen(palette.color(QPalette::Mid));
  // The 13×13 rectangle's 1-pixel outline covers pixels 1 to 14, the same square as the fill.
  painter.drawRect(QRect(1, 1, 13, 13));
  QFont font = painter.font();
  font.setPixelSize(10);
  font.setBold(code.Bold);
  painter.setFont(font);
  painter.setPen(fore);
  painter.drawText(QRect(1, 1, 14, 14), Qt::AlignCenter, QStringLiteral("Ab"));
  return QIcon(pixmap);
}

QString CodeName(const BrowseSession& session, int code) {
  const auto& codes = session.ColorCodes;
  // Only a code that exists and has a name uses that name; codes beyond the session's list also
  // fall through.
  if (code < static_cast<int>(codes.size()) && !codes[static_cast<std::size_t>(code)].Name.empty())
    return ToQString(codes[static_cast<std::size_t>(code)].Name.view());
  // For example, code 0 without a name reads "Reset" and code 3 without a name reads "3".
  return code == 0 ? QStringLiteral("Reset") : QString::number(code);
}

} // namespace

PersonPopupMenu::PersonPopupMenu(BrowseSession& session, QWidget* parent)
    : QMenu(parent), session_(session) {
  setObjectName(QStringLiteral("pmuPerson"));
  makeCurrent_ = Item("pmiPersonMakeCurrent", "Make Current");
  // The same person goes to the main window with "Make Current" and to the alternate window with
  // "Show As Alternate".
  connect(makeCurrent_, &QAction::triggered, this, [this] { Show(WindowTarget::Main); });
  alternate_ = Item("pmiPersonAlternate", "Show As Alternate");
  connect(alternate_, &QAction::triggered, this, [this] { Show(WindowTarget::Alternate); });
  addSeparator();
  connect(Item("pmiPersonTree1", "Make Root of Tree"), &QAction::triggered, this,
          [this] { Command(PersonCommand::MakeTreeRoot); });
  connect(Item("pmiPersonTree2", "Make Root of Tree 2"), &QAction::triggered, this,
          [this] { Command(PersonCommand::MakeTree2Root); });
  connect(Item("mnPopupChart", "Chart"), &QAction::triggered, this,
          [this] { Command(PersonCommand::Chart); });
  addSeparator();
  connect(Item("pmiPersonTag", "Tag/Untag this Person"), &QAction::triggered, this,
          [this] { Command(PersonCommand::ToggleTag); });
  connect(Item("pmiPersonWatch", "Watch/UnWatch this Person"), &QAction::triggered, this,
          [this] { Command(PersonCommand::ToggleWatch); });
  bookmark_ = Item("pmiPersonBookmark", "Toggle Bookmark");
  connect(bookmark_, &QAction::triggered, this, [this] { Command(PersonCommand::ToggleBookmark); });
  // The Color Codes submenu is placed here, after the bookmark item and before the highlight
  // group.
  BuildColorItems();
  addSeparator();
  connect(Item("pmiPersonHiliteTree", "Hilite in Tree"), &QAction::triggered, this,
          [this] { Command(PersonCommand::HiliteInTree); });
  connect(Item("pmiPersonHiliteTree2", "Hilite in Tree 2"), &QAction::triggered, this,
          [this] { Command(PersonCommand::HiliteInTree2); });
  addSeparator();
  connect(Item("pmiPersonCopy", "Copy"), &QAction::triggered, this, [this] { Copy(); });
  connect(Item("pmiPersonFindRel", "Find Relationship to Current"), &QAction::triggered, this,
          [this] { Command(PersonCommand::FindRelationship); });
}

QAction* PersonPopupMenu::Item(const char* name, const char* caption) {
  // Captions and object names are read as Latin-1.
  QAction* action = addAction(QString::fromLatin1(caption));
  action->setObjectName(QString::fromLatin1(name));
  return action;
}

void PersonPopupMenu::BuildColorItems() {
  colors_ = addMenu(QStringLiteral("Color Codes"));
  colors_->setObjectName(QStringLiteral("pmuPersonColor"));
  colors_->menuAction()->setObjectName(QStringLiteral("pmiPersonColor"));
  for (int code = 0; code < kColorCodeCount; ++code) {
    QAction* action = colors_->addAction(QString());
    action->setObjectName(QStringLiteral("pmiPersonColor%1").arg(code));
    // Each action captures its own code number, so the submenu item at index n sets code n.
    connect(action, &QAction::triggered, this, [this, code] { SetColor(code); });
  }
  // The first texts and icons are set at once; Open refreshes them each time the menu opens.
  UpdateColorItems();
}

// The colour codes may be renamed and recoloured in the preferences, so
// their items follow them each time the menu opens.
void PersonPopupMenu::UpdateColorItems() {
  const QList<QAction*> items = colors_->actions();
  const auto& codes = session_.ColorCodes;
  // Code 0 gets no sample icon, and neither does any code that the session's list lacks.
  for (int code = 0; code < items.size(); ++code) {
    items[code]->setText(CodeName(session_, code));
    items[code]->setIcon(code > 0 && code < static_cast<int>(codes.size())
                             ? ColorSample(codes[static_cast<std::size_t>(code)], palette())
                             : QIcon());
  }
}

bool PersonPopupMenu::Open(PersonPanel& panel, PopupField field, int itemIndex,
                           const QPoint& globalPos) {
  const kx::PersonPopupMenu prepared = PreparePersonPopup(panel.Window().Panel(), panel.Target(),
                                                          field, itemIndex, session_.GetModel());
  // When the core says not to show the menu, nothing changes and the caller gets false.
  if (!prepared.Show) return false;
  person_ = prepared.Person;
  // The opener is remembered so that commands reach the panel the menu was opened from.
  opener_ = &panel;
  makeCurrent_->setVisible(prepared.MakeCurrentVisible);
  alternate_->setVisible(prepared.ShowAsAlternateVisible);
  bookmark_->setVisible(prepared.ToggleBookmarkVisible);
  bookmark_->setText(ToQString(prepared.BookmarkCaption));
  UpdateColorItems();
  // popup returns at once, so the actions run later on the person_ stored here.
  popup(globalPos);
  return true;
}

void PersonPopupMenu::Show(WindowTarget target) {
  if (person_) session_.ShowPerson(person_, target);
}

void PersonPopupMenu::SetColor(int code) {
  if (person_) session_.SetColorCode(*person_, code);
}

void PersonPopupMenu::Copy() {
  if (person_)
    QGuiApplication::clipboard()->setText(ToQString(
        DisplayName(person_, SurnameCaseFor(session_.GetSettings().GetBool("UpperDsp")))));
}

void PersonPopupMenu::Command(PersonCommand command) {
  if (!person_) return;
  if (opener_) {
    opener_->RunPersonCommand(command, *person_);
  } else if (!OnPersonCommand || !OnPersonCommand(command, *person_)) {
    session_.GetFrontEnd().Message("This feature is not yet available.");
  }
}

} // namespace kx::ui
