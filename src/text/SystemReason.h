// The table's row for the system's reason behind a failure (an errno value). The common reasons have a
// Polish wording; the system's own words for the others are English only.
#pragma once

#include <optional>

#include "text/TextId.h"

namespace bp::text {

// The row that words this errno value (ReasonUnknown for 0), or nothing for an uncommon one, whose
// system words (strerror) are shown instead.
std::optional<TextId> ReasonRow(int errorNumber);

}  // namespace bp::text
