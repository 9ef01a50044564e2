#pragma once
// The dump of every loaded object that the Debug menu writes to the log, as
// a list of lines (without time stamps). People come in the order of the
// navigation list, families (placeholder included), sources, citations and
// notes in the order of their lists. Reads the model only.

#include <string>
#include <vector>

namespace kx {

class Model;

std::vector<std::string> ObjectDumpLines(const Model& model);

} // namespace kx
