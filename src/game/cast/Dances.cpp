/*
 * Turns the cast book's moves and medleys into shared clips and controllers, each made on first
 * request and then kept. Building a controller fetches its clips through the clip cache, so a move
 * that several medleys use is worked out once. Both caches are keyed by the address of the book's
 * entry, so the entries must stay where they are after the first request.
 */
#include "game/cast/Dances.h"

#include <map>

#include "engine/core/Lists.h"
#include "game/cast/dance/Choreography.h"

namespace qv {
namespace {

constexpr float kPlaysOfEachDance = 2;

AnimatorController MakeController(const cast::Medley& medley) {
  AnimatorController controller;
  const auto add = [&](const std::string& move, std::string_view trigger) {
    if (!FindBy(controller.states, &AnimatorState::name, move)) controller.states.push_back({move, DancerClip(move)});
    if (!trigger.empty()) controller.transitions.push_back({.to = move, .trigger = std::string(trigger)});
  };
  add(medley.rest, DancerTrigger::kReset);
  add("talk", DancerTrigger::kTalk);
  add("win", DancerTrigger::kWin);
  add("lose", DancerTrigger::kLose);
  for (std::size_t i = 0; i < medley.dances.size(); ++i) {
    // Only the first dance answers the trigger; the others are entered from the dance before them.
    add(medley.dances[i], i == 0 ? DancerTrigger::kDance : "");
    const std::string& next = medley.dances[(i + 1) % medley.dances.size()];
    // A medley of one dance would lead to itself, so it gets no transition.
    if (next == medley.dances[i]) continue;
    controller.transitions.push_back({.from = medley.dances[i], .to = next, .afterPlays = kPlaysOfEachDance});
  }
  return controller;
}

}  // namespace

AnimatorControllerPtr DancerController(std::string_view name) {
  static std::map<const cast::Medley*, AnimatorControllerPtr> made;
  const cast::Medley* medley = cast::Named(cast::CastBook::Instance().medleys, name);
  if (medley && !made[medley]) made[medley] = std::make_shared<AnimatorController>(MakeController(*medley));
  // An unknown name looks up the null key, whose entry stays null.
  return made[medley];
}

AnimationClipPtr DancerClip(std::string_view name) {
  static std::map<const cast::Move*, AnimationClipPtr> made;
  const cast::CastBook& book = cast::CastBook::Instance();
  const cast::Move* move = cast::Named(book.moves, name);
  if (move && !made[move]) made[move] = std::make_shared<AnimationClip>(cast::Choreograph(book, *move));
  return made[move];
}

std::vector<AnimationClipPtr> DanceClips() {
  std::vector<AnimationClipPtr> clips;
  for (const cast::Move& move : cast::CastBook::Instance().moves) {
    if (move.dance) clips.push_back(DancerClip(move.name));
  }
  return clips;
}

}  // namespace qv
