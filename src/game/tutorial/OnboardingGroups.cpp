#include "game/tutorial/TutorialLayer.h"

namespace qv {
namespace {

/// Ends when its target is pressed.
TutorialStep Press(std::string hint) { return {.txtContent = std::move(hint)}; }

TutorialStep TapAnywhere(std::string hint) { return {.txtContent = std::move(hint), .isFullScreenClicked = true}; }

/// For a target that first has to arrive, or to come to rest.
TutorialStep After(float seconds, TutorialStep step) {
  step.DelayShowTutorial = seconds;
  step.isDelayCreateTutorial = true;
  return step;
}

/// For a step whose target is the whole screen under it, which it leaves in full light.
TutorialStep Undimmed(TutorialStep step) {
  step.isShowBG = false;
  return step;
}

TutorialStep WithoutHand(TutorialStep step) {
  step.isShowHand = false;
  return step;
}

TutorialGroup Guide(int id, std::vector<TutorialStep> steps) {
  steps.front().forceShow = true;
  return {.id = id, .tutorialSteps = std::move(steps)};
}

}  // namespace

std::vector<TutorialGroup> OnboardingGroups() {
  // The song list glides for 1.2 s before it names the target, and dresses the clone 0.4 s after that.
  constexpr float kSongGlide = 1.4f;
  return {
      Guide(TutorialId::kSolo, {Press("What a debut! Tap SOLO and pick your next song.")}),
      Guide(TutorialId::kSongTab, {Press("The song library is open. Let's have a look inside!"),
                                   After(kSongGlide, Press("So many songs! Tap this one to play it."))}),
      // A tap anywhere on the pack's screen opens it, the pack and its button first.
      Guide(TutorialId::kFirstPack, {Undimmed(TapAnywhere("You won a pack! Open it to meet your new band-mates."))}),
      Guide(TutorialId::kFirstBattle, {Press("You're ready for a rival. Tap BATTLE and outscore them!")}),
      Guide(TutorialId::kArena,
            {TapAnywhere("Wins earn trophies, and trophies open new arenas. See what lies ahead!")}),
      Guide(TutorialId::kSeason,
            {Press("A new season has begun! Let's see what it brings."),
             After(0.5f, WithoutHand(TapAnywhere("Quests earn season tokens, and every level has a prize."))),
             After(0.1f, TapAnywhere("Tap Go to head straight for a quest. Good luck!"))}),
      Guide(TutorialId::kLeague, {Press("You made the League! Every Perfect lifts you up the ladder.")}),
      Guide(TutorialId::kUpgradeCard,
            {Press("A tough rival? Let's make your band stronger."),
             After(0.4f, Press("This card has enough copies to level up. Tap it!")),
             After(0.3f, Press("Tap Upgrade to see what she gains.")),
             After(0.5f, Press("Upgrade her! In your band, more talent means a higher score."))}),
      Guide(TutorialId::kOnlineBonus, {Press("Gifts arrive while you play. Take your first one!")}),
  };
}

}  // namespace qv
