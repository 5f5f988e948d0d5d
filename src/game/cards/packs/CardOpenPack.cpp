/*
 * Plays the reveal of one card with two layers: a cover that rises and pops away, and the card's
 * art and frame waiting at the place where it stops. Action runs the whole sequence, SetCardInfo
 * leaves out the rise, and SkipAnimationCArd goes straight to the end state. The three share
 * TurnOver, which sets the rarity, activates both skeletons and gives the card its id.
 */
#include "game/cards/packs/CardOpenPack.h"

#include "engine/core/Log.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "game/cast/cardart/PlayAnimationSkeleton.h"
#include "game/cast/cardart/SkeletonChangeSkin.h"

namespace qv {
namespace {

constexpr float kRiseSeconds = 0.3f;
constexpr float kSkippedHeight = 461.2f;

}  // namespace

// Keeps the cover's place from the layout before a reveal moves it. Action starts from this value
// each time, so the element can be used again.
void CardOpenPack::Awake() { defaultPos = rectfakeframe->Rect().AnchoredPosition(); }

void CardOpenPack::ShowEmpty() {
  card->SetActive(false);
  frame->SetActive(false);
  gofake->SetActive(false);
  SetActive(true);
}

void CardOpenPack::Action(const std::string& idCard, CharacterRarity characterRarity, bool isPlayExplode) {
  // A rise that is still running would go on moving the cover after it is put back to its start.
  KillTweens(rectfakeframe);
  rectfakeframe->Rect().SetAnchoredPosition(defaultPos);
  gofake->SetActive(true);
  TurnOver(idCard, characterRarity, isPlayExplode);
  // Just the height changes, since x stays at its starting value. OutBack carries the cover a
  // little past kRisenHeight before it settles there, and then it is hidden to uncover the card.
  TweenAnchoredPosition(rectfakeframe, {defaultPos.x, kRisenHeight}, kRiseSeconds)
      .SetEase(Ease::OutBack)
      .OnComplete({this, [this, idCard] {
                     card->OnSetCard(idCard);
                     gofake->SetActive(false);
                   }});
}

// Both lists need an entry for each rarity, in enum order, or at() throws. CardOpenPackView fills
// them.
void CardOpenPack::SetCardRarity(CharacterRarity characterRarity) {
  imgCard->SetSprite(lsSpriteCards.at(static_cast<size_t>(characterRarity)));
  imgFrame->SetSprite(lsSpriteFrames.at(static_cast<size_t>(characterRarity)));
}

void CardOpenPack::SetCardInfo(CharacterRarity characterRarity, const std::string& idCard) {
  Log::Info("SetCardInfo: {}", idCard);
  card->OnSetCard(idCard);
  TurnOver(idCard, characterRarity, false);
}

void CardOpenPack::SkipAnimationCArd(CharacterRarity characterRarity, const std::string& idCard) {
  // Sets the card up and activates both layers first, so that the skip below acts on the animation
  // of this card.
  SetCardInfo(characterRarity, idCard);
  rectfakeframe->Rect().SetAnchoredPosition({defaultPos.x, kSkippedHeight});
  for (const auto& art : {card, frame}) art->GetNode()->Get<PlayAnimationSkeleton>()->SkipAnimationCard();
  gofake->SetActive(false);
}

void CardOpenPack::TurnOver(const std::string& idCard, CharacterRarity characterRarity, bool isPlayExplode) {
  SetCardRarity(characterRarity);
  for (const auto& art : {frame, card}) {
    art->SetActive(true);
    art->OnSetupFrame(characterRarity, isPlayExplode);
  }
  card->OnSetCard(idCard);
}

}  // namespace qv
