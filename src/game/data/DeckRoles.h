#pragma once

namespace qv {

// The deck slots with a role. Each one's bonus is the entry of `lsBonusTalents` at the same position.
inline constexpr int kLeaderSlot = 1;
inline constexpr int kVisualSlot = 2;
inline constexpr int kVocalSlot = 3;
inline constexpr int kDanceSlot = 4;

}  // namespace qv
