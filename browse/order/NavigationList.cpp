#include "browse/order/NavigationList.h"

#include "model/Model.h"
#include "model/StringArena.h"

namespace kx {

void FillNavigationList(Model& model) {
  JStringItemList<JInd>& navigation = model.NavigationList;
  navigation.Clear();
  navigation.Reserve(model.Individuals.Count());
  // A million identifiers copied one malloc each would keep the window
  // waiting; they live as long as the model's other texts anyway.
  model.TextArenas.emplace_back();
  ArenaScope texts(model.TextArenas.back());
  for (int i = 0; i < model.Individuals.Count(); ++i) {
    JInd* person = model.Individuals.Item(i);
    if (person && person->ID != "0") navigation.AddItem(person->ID, person);
  }
}

} // namespace kx
