#pragma once
// FamilyBuilder: small invented families made directly in a Model and linked
// the way link resolution leaves a loaded file: placeholders "0" in place,
// ParentFamily set (the placeholder family when there are no parents),
// spouse families and children listed in the order given. Header-only, so
// the trees, relations, stats and browsing tests can all use it.

#include "model/JFam.h"
#include "model/JInd.h"
#include "model/Model.h"

#include <memory>
#include <string_view>
#include <vector>

namespace kx::test {

class FamilyBuilder {
public:
  FamilyBuilder() { model.CreatePlaceholders(); }

  // sex: 'M', 'F', ' ' (no SEX line), 'U', ...
  JInd& Person(std::string_view id, std::string_view given, std::string_view surname,
               char sex = 'M') {
    auto person = std::make_unique<JInd>();
    person->ID = id;
    person->GivenName = given;
    person->Surname = surname;
    person->Sex = sex;
    person->ParentFamily = model.PlaceholderFamily();
    JInd& made = *person;
    model.Individuals.AddItem(made.ID, person.release());
    return made;
  }

  // A family of husband and wife (nullptr: nobody) with children. A child
  // whose parent family is still the placeholder gets this one (FAMC); a
  // child that has one already is only listed here too.
  JFam& Family(std::string_view id, JInd* husband, JInd* wife,
               const std::vector<JInd*>& children = {}, std::string_view marriageDate = "",
               std::string_view marriagePlace = "") {
    auto family = std::make_unique<JFam>();
    family->ID = id;
    family->MarriageDate = marriageDate;
    family->MarriagePlace = marriagePlace;
    JFam& made = *family;
    model.Families.AddItem(made.ID, family.release());
    JInd* nobody = model.PlaceholderPerson();
    made.Husband = husband ? husband : nobody;
    made.Wife = wife ? wife : nobody;
    made.HusbandID = made.Husband->ID;
    made.WifeID = made.Wife->ID;
    if (husband) husband->SpouseFamilies().AddItem(made.ID, &made);
    if (wife) wife->SpouseFamilies().AddItem(made.ID, &made);
    for (JInd* child : children)
      AddChild(made, *child);
    return made;
  }

  void AddChild(JFam& family, JInd& child) {
    family.Children().AddItem(child.ID, &child);
    if (child.ParentFamilyID == "0") {
      child.ParentFamilyID = family.ID;
      child.ParentFamily = &family;
    }
  }

  JInd& Get(std::string_view id) { return *model.Individuals.ItemOf(id); }

  Model model;
};

} // namespace kx::test
