#pragma once
// RelFinderLogic: what the relationship finder dialog decides without any
// window: the person behind an ID box, the name display beside it and the
// check of "Find". The dialog (TRelFinder) wraps it.
//
// Refers to the model, which must outlive it; user-interface thread.

#include <string>
#include <string_view>

#include "model/SurnameForDisplay.h"

namespace kx {

class JInd;
class Model;

class RelFinderLogic {
public:
  static constexpr std::string_view NotFound = "ID not found";
  static constexpr std::string_view InvalidIds = "Please enter 2 valid ID numbers";

  explicit RelFinderLogic(const Model& model) : model_(model) {}

  // The person of Individuals with this ID (case ignored); nullptr for an
  // unknown ID and for the placeholder "0".
  JInd* PersonOf(std::string_view id) const;
  // The text beside an ID box: "ID not found", or given names + " " + surname.
  std::string NameDisplay(std::string_view id, SurnameCase names) const;
  // The check of "Find" on the two name displays: the message to show and
  // stay, or empty when the dialog may close as confirmed.
  static std::string_view FindCheck(std::string_view firstName, std::string_view secondName);

private:
  const Model& model_;
};

} // namespace kx
