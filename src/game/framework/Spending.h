#pragma once

#include <string_view>

namespace qv {

/// Said wherever gems, coins, tickets or money are spent. A button that spends in its click must be armed (`Pays`), so
/// that a quick tap meant for what stood in its place a moment before spends nothing; one that is not is logged.
void NoteSpending(std::string_view what);

}  // namespace qv
