/*
 * Rebuilds the model's navigation list from its individuals, in their order and keyed by ID. Null
 * entries and the person with ID "0" are left out.
 */
#include "browse/NavigationList.h"

#include "model/Model.h"

namespace kx {

void FillNavigationList(Model& model) {
  JStringItemList<JInd>& navigation = model.NavigationList;
  navigation.Clear();
  navigation.Reserve(model.Individuals.Count());
  for (int i = 0; i < model.Individuals.Count(); ++i) {
    JInd* person = model.Individuals.Item(i);
    if (person && person->ID != "0") navigation.AddItem(person->ID, person);
  }
}

} // namespace kx
