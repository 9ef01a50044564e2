/*
 * Builds the living rule and then the OutputModel for one run; rule_ is declared before output_,
 * so it exists before output_ takes a reference to it.
 */
#include "services/privacy/OutputFilter.h"

namespace kx {

OutputFilter::OutputFilter(Model& model, const Settings& settings,
                           std::optional<LivingChoice> choice, std::optional<int> thisYear)
    : rule_(model, LivingThresholdsSetting(settings), thisYear ? *thisYear : SystemYear()),
      output_(std::make_unique<OutputModel>(model, choice ? *choice : LivingChoiceSetting(settings),
                                            rule_)) {}

} // namespace kx
