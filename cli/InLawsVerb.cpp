/*
 * Prints the in-law message for a person's chosen spouse, then the IDs of the people that
 * ComputeInLaws marked with InPartial; failures print on err or through the front end and return
 * 1.
 */
#include "cli/InLawsVerb.h"

#include <string>
#include <vector>

#include "browse/order/FamilyLinks.h"
#include "model/JInd.h"
#include "model/Model.h"
#include "relations/InLawFinder.h"
#include "relations/RelFinderLogic.h"
#include "search/match/TextRoutines.h"
#include "services/base/FrontEnd.h"

namespace kx {

int RunInLawsVerb(Model& model, FrontEnd& frontEnd, std::string_view id, std::string_view spouseId,
                  std::ostream& out, std::ostream& err) {
  JInd* person = RelFinderLogic(model).PersonOf(id);
  if (!person) {
    err << RelFinderLogic::NotFound << '\n';
    return 1;
  }
  if (person->SpouseFamilies().Count() == 0) {
    frontEnd.Message("This individual was not married, and therefore has no in-laws.");
    return 1;
  }
  const std::vector<JInd*> spouses = SpousesOf(*person);
  JInd* spouse = spouses.empty() ? nullptr : spouses.front();
  // A given spouseId drops the default first spouse. Among the matches the last one wins, and no
  // match leaves spouse null.
  if (!spouseId.empty()) {
    spouse = nullptr;
    for (JInd* candidate : spouses)
      if (SameText(candidate->ID.view(), spouseId)) spouse = candidate;
  }
  if (!spouse) {
    err << RelFinderLogic::NotFound << '\n';
    return 1;
  }
  // Clears every InPartial flag from index 1 on, so the list printed below holds only marks made
  // by ComputeInLaws.
  for (int i = 1; i < model.Individuals.Count(); ++i)
    model.Individuals.Item(i)->InPartial = false;
  const std::string message = InLawMessage(ComputeInLaws(model, *spouse));
  std::string text;
  // Drops only a CR that is directly followed by LF: "a\r\nb" becomes "a\nb", and a lone CR stays.
  for (std::size_t i = 0; i < message.size(); ++i)
    if (!(message[i] == '\r' && i + 1 < message.size() && message[i + 1] == '\n'))
      text += message[i];
  out << text << '\n';
  for (int i = 1; i < model.Individuals.Count(); ++i)
    if (model.Individuals.Item(i)->InPartial) out << model.Individuals.Strings(i).view() << '\n';
  return 0;
}

} // namespace kx
