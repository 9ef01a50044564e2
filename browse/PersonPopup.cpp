/*
 * Prepares the person pop-up: PopupPerson takes the person from the panel by the control the menu
 * opened on, then PreparePersonPopup decides which items show and the bookmark caption. Father and
 * mother come from the panel's person, spouses and children from the panel's list lines.
 */
#include "browse/PersonPopup.h"

#include "browse/PanelContent.h"
#include "browse/order/FamilyLinks.h"
#include "model/JInd.h"
#include "model/Model.h"

namespace kx {
namespace {

// An index outside the list, such as -1 for a click below the last child, gives nullptr.
JInd* ItemPerson(const std::vector<PersonItem>& items, int index) {
  if (index < 0 || index >= static_cast<int>(items.size())) return nullptr;
  return items[static_cast<std::size_t>(index)].Person;
}

JInd* PopupPerson(const PanelContent& panel, PopupField field, int itemIndex) {
  switch (field) {
  case PopupField::Name:
    return panel.Person;
  case PopupField::Father:
    return panel.Person ? FatherOf(*panel.Person) : nullptr;
  case PopupField::Mother:
    return panel.Person ? MotherOf(*panel.Person) : nullptr;
  case PopupField::Spouses:
    return ItemPerson(panel.Spouses, itemIndex);
  case PopupField::Children:
    return ItemPerson(panel.Children, itemIndex);
  }
  return nullptr;
}

} // namespace

PersonPopupMenu PreparePersonPopup(const PanelContent& panel, WindowTarget window, PopupField field,
                                   int itemIndex, const Model& model) {
  PersonPopupMenu menu;
  menu.Person = PopupPerson(panel, field, itemIndex);
  // On the name field the bookmark toggle hides, and each window hides the item naming its own
  // role.
  if (field == PopupField::Name) {
    menu.ToggleBookmarkVisible = false;
    menu.MakeCurrentVisible = window != WindowTarget::Main;
    menu.ShowAsAlternateVisible = window != WindowTarget::Alternate;
  }
  // The caption is looked up only for a shown menu, so nullptr is never dereferenced.
  menu.Show = !IsPlaceholder(menu.Person);
  if (menu.Show)
    menu.BookmarkCaption =
        model.Bookmarks.IndexOf(menu.Person->ID) >= 0 ? "Reset Bookmark" : "Bookmark This Person";
  return menu;
}

} // namespace kx
