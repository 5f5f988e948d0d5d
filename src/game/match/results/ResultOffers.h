#pragma once

// The offers that results lead to. Each call counts one match, and none writes the save.

namespace qv {

void CountTowardTrailOffer();
/// When the count runs out, an Epic card of a later arena goes on sale.
void CountTowardFutureCardOffer();
/// For a lost battle.
void CountTowardMegaSale();

}  // namespace qv
