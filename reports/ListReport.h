#pragma once
// The list reports: one paragraph per person (name, ID, birth, marriages,
// death, parents, and on request notes, user comment, sources and open
// to-dos) for everybody, the tagged people, the partial name list or the
// search results, in navigation-list order. User-interface thread.
#include <optional>
#include <string>

#include "reports/ReportContext.h"

namespace kx {

enum class ListKind { Name, Tag, Partial, Results };

// For Tag, Partial and Results: nobody selected is refused with the kind's
// warning; otherwise, unless comment is given, the optional header comment
// is asked in an input box (cancel or empty: none). Name asks nothing.
ReportOutcome ListReport(const ReportContext& context, ListKind kind,
                         std::optional<std::string> comment = std::nullopt);

} // namespace kx
