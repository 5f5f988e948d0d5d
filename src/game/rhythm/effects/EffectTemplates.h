#pragma once

#include <string>
#include <vector>

namespace qv::Tessaline {

// On the lane.
inline constexpr auto kTapEffect = "Effects/TapVFX";
inline constexpr auto kStageEndLaneEffect = "Effects/EndNoteLaneVFX";
inline constexpr auto kCoinEffect = "Effects/CoinNoteVFX";
// In the interface, over the note.
inline constexpr auto kStageEndEffect = "Effects/EndNoteVFX";
inline constexpr auto kHoldEffect = "Effects/HoldNoteVFX";

void RegisterNoteEffects();

/// The beat animations are built in the world's space.
void RegisterBeatAnimations();
std::vector<std::string> BeatAnimationPaths();

}  // namespace qv::Tessaline
