#include "game/data/utilities/GameUlti.h"

namespace qv {

void GameUlti::PlayAnimationCurrencyFly(std::string_view /*data*/, Node* /*transStartPos*/) {}

}  // namespace qv
