#pragma once

#include <memory>

namespace qv {

struct CharacterUnlockedData;
struct MegaSaleOfferData;

/// After enough level-ups in a row of a card that has now run out of copies, saves a mega-sale offer of the copies for
/// its next two levels. Null when none is due.
std::shared_ptr<MegaSaleOfferData> AddMegaSaleOffer(const CharacterUnlockedData& raised);

}  // namespace qv
