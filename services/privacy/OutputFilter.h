#pragma once
// OutputFilter: what one report or export run reads, made from the model
// and the settings (the choice "LivingInOutput" unless the caller names
// one, the thresholds, this year from the clock unless given). The window
// and kinvex-cli make one per run and hand View() to the writer, Output()
// to the GEDCOM split; nothing that leaves the program reads the model
// itself. Same ownership and thread rules as OutputModel.
#include <memory>
#include <optional>

#include "services/privacy/LivingChoice.h"
#include "services/privacy/LivingRule.h"
#include "services/privacy/OutputModel.h"

namespace kx {

class Model;
class Settings;

class OutputFilter {
public:
  OutputFilter(Model& model, const Settings& settings,
               std::optional<LivingChoice> choice = std::nullopt,
               std::optional<int> thisYear = std::nullopt);

  Model& View() const noexcept { return output_->View(); }
  const OutputModel& Output() const noexcept { return *output_; }
  LivingChoice Choice() const noexcept { return output_->Choice(); }

private:
  LivingRule rule_;
  std::unique_ptr<OutputModel> output_;
};

} // namespace kx
