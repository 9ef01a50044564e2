/*
 * Fills a model by hand with records linked both by pointer and by ID, so export tests run without
 * parsing a GEDCOM file; it includes a child ID with no person and a spouse link to the
 * placeholder family.
 */
#pragma once
// A small hand-made model for the export tests: two people, one family, a
// source, a citation and a note, as link resolution would leave them.

#include <memory>

#include "model/Model.h"

namespace kx::test {

inline void FillSmallModel(Model& model) {
  // Placeholders are made first because Mary's second spouse family below is the placeholder
  // family.
  model.CreatePlaceholders();
  auto* john = new JInd;
  john->ID = "I1";
  john->GivenName = "John";
  john->Surname = "Smith";
  john->Sex = 'M';
  john->BirthDate = "12 JAN 1900";
  john->BirthDateSort = "1900";
  john->BirthPlace = "Boston, MA";
  john->BirthState = "MA";
  john->Occupation = "Farmer";
  auto occupation = std::make_unique<JGEDEvent>(model.Ids);
  occupation->Tag = "OCCU";
  john->AddEvent(std::move(occupation));
  // A tag the program does not recognise; the object dump labels it as unrecognized.
  auto custom = std::make_unique<JGEDEvent>(model.Ids);
  custom->Tag = "_XYZ";
  john->AddEvent(std::move(custom));
  auto* mary = new JInd;
  mary->ID = "I2";
  mary->GivenName = "Mary";
  mary->Surname = "Jones";
  mary->Sex = 'F';
  auto* family = new JFam;
  family->ID = "F1";
  family->Husband = john;
  family->Wife = mary;
  family->HusbandID = "I1";
  family->WifeID = "I2";
  family->MarriageDate = "ABT 1925";
  family->MarriageDateSort = "1925";
  auto engagement = std::make_unique<JGEDEvent>(model.Ids);
  engagement->Tag = "ENGA";
  family->AddEvent(std::move(engagement));
  // Child I3 is listed with no person behind it.
  family->Children().AddItem("I3", nullptr);
  john->SpouseFamilies().AddItem("F1", family);
  mary->SpouseFamilies().AddItem("F1", family);
  mary->SpouseFamilies().AddItem("F9", model.PlaceholderFamily());
  model.Individuals.AddItem(john->ID, john);
  model.Individuals.AddItem(mary->ID, mary);
  model.Families.AddItem(family->ID, family);

  auto* source = new JSour("S1");
  source->Title = "Census 1910";
  model.Sources.AddItem(source->ID, source);
  // The citation enters John's list through its raw pointer before the unique_ptr moves into the
  // model; moving a unique_ptr leaves the object in place, so that pointer stays valid.
  auto citation = std::make_unique<JSourCite>(model.Ids);
  citation->Context = "Birth";
  citation->Source = source;
  john->Citations().AddItem(citation->ID, citation.get());
  model.Citations.push_back(std::move(citation));
  auto* note = new JNote("N1");
  note->Text = "A note";
  model.Notes.AddItem(note->ID, note);
  john->Notes().AddItem("N1", note);
}

} // namespace kx::test
