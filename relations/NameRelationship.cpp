/*
 * Builds and shows the text naming how one person is related to another. RelationsOf gathers the
 * texts of the close-relation functions and of the direct and collateral line walks into one
 * sorted list that ignores duplicates. RelationshipMessage wraps those texts between the two
 * names. NameRelationship looks both people up by ID and shows either that message or the
 * invalid-ID text.
 */
#include "relations/NameRelationship.h"

#include "model/JInd.h"
#include "model/Model.h"
#include "model/SurnameForDisplay.h"
#include "model/TStringList.h"
#include "relations/AddCloseRelations.h"
#include "relations/AddLineRelations.h"
#include "relations/RelFinderLogic.h"
#include "services/base/FrontEnd.h"

namespace kx {
namespace {

std::string NameAndId(const JInd& person, SurnameCase names) {
  return person.GivenName.str() + " " + SurnameForDisplay(person, names) + " [" + person.ID.str() +
         "]";
}

} // namespace

std::vector<std::string> RelationsOf(JInd& first, JInd& second, SurnameCase names) {
  TStringList relations;
  // Sorting with duplicates ignored makes a relation reached by several functions or paths appear
  // once.
  relations.SetSorted(true);
  relations.SetDuplicates(dupIgnore);
  AddSiblings(relations, first, second);
  AddParents(relations, first, second);
  AddChildren(relations, first, second);
  {
    // AddDirectLine fills ancestorsOfFirst and AddCollateralLine reads it, so the two calls must
    // stay in this order. The block frees the places before the texts are copied.
    std::vector<TreePlace> ancestorsOfFirst;
    AddDirectLine(relations, first, second, ancestorsOfFirst);
    AddCollateralLine(relations, ancestorsOfFirst, second, names);
  }
  // With no relation found, the result is the single text "- No relation ".
  if (relations.Empty()) relations.Add("- No relation ");
  std::vector<std::string> texts;
  texts.reserve(static_cast<std::size_t>(relations.Count()));
  for (int i = 0; i < relations.Count(); ++i)
    texts.push_back(relations.Strings(i).str());
  return texts;
}

std::string RelationshipMessage(const JInd& first, const JInd& second,
                                const std::vector<std::string>& relations, SurnameCase names) {
  // Example: "John SMITH [I12] is the", CR LF "-  Brother ", CR LF "of Mary SMITH [I7]".
  std::string text = NameAndId(second, names) + " is the";
  for (const std::string& relation : relations)
    text += "\r\n" + relation;
  return text + "\r\n" + "of " + NameAndId(first, names);
}

std::string NameRelationship(const Model& model, std::string_view firstId,
                             std::string_view secondId, FrontEnd& frontEnd, SurnameCase names) {
  const RelFinderLogic finder(model);
  JInd* first = finder.PersonOf(firstId);
  JInd* second = finder.PersonOf(secondId);
  // PersonOf gives null for an unknown ID and for the placeholder, and either case shows the
  // invalid-ID text instead.
  std::string text =
      first && second
          ? RelationshipMessage(*first, *second, RelationsOf(*first, *second, names), names)
          : std::string(RelFinderLogic::InvalidIds);
  frontEnd.Message(text);
  return text;
}

} // namespace kx
