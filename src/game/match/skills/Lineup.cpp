/*
 * Each place has a record of the spot that it holds or is gliding to. Bringing one forward swaps
 * two records and tweens both places to them, so a call in the middle of a glide still aims at
 * exact spots.
 */
#include "game/match/skills/Lineup.h"

#include <utility>

#include "engine/motion/Tween.h"
#include "engine/scene/Node.h"

namespace qv {
namespace {

constexpr float kSwapSeconds = 1;

}  // namespace

Lineup::Lineup(const std::vector<Ref<Node>>& places) : places_(places) {
  for (const Node* place : places) spots_.push_back({place->LocalPosition(), place->LocalScale()});
}

void Lineup::BringForward(int slot) {
  if (slot == front_) return;
  std::swap(spots_[slot], spots_[front_]);
  // With front 0 and slot 2, this stores 2 as the new front and moves places 2 and 0.
  for (const int moving : {slot, std::exchange(front_, slot)}) {
    TweenLocalPosition(places_[moving], spots_[moving].position, kSwapSeconds);
    TweenScale(places_[moving], spots_[moving].scale, kSwapSeconds);
  }
}

}  // namespace qv
