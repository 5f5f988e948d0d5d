#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "game/data/GameEnums.h"

namespace qv {

class Image;
class NodeSpec;
class SkeletonChangeSkin;
struct Sprite;

/// One card coming out of a pack: a face-down cover rises, and the card turns over where it stops.
class CardOpenPack : public Component {
 public:
  /// How far above its own place the card ends up.
  static constexpr float kRisenHeight = 150;

  void Awake() override;

  /// Activates it with nothing to see yet, whatever it showed before.
  void ShowEmpty();
  void Action(const std::string& idCard, CharacterRarity characterRarity, bool isPlayExplode);
  void SetCardRarity(CharacterRarity characterRarity);
  /// Turns the card over without the rise.
  void SetCardInfo(CharacterRarity characterRarity, const std::string& idCard);
  /// Shows the card at rest.
  void SkipAnimationCArd(CharacterRarity characterRarity, const std::string& idCard);

  Ref<SkeletonChangeSkin> card, frame;
  Ref<Node> rectfakeframe, gofake;
  /// Where the cover starts from.
  Vec2 defaultPos{0, 0};
  Ref<Image> imgFrame, imgCard;
  /// By rarity.
  std::vector<const Sprite*> lsSpriteFrames, lsSpriteCards;

 private:
  void TurnOver(const std::string& idCard, CharacterRarity characterRarity, bool isPlayExplode);
};

/// A card 300 wide, whose cover starts `rise` below the place where it turns over.
NodeSpec CardOpenPackView(CardOpenPack& element, float rise);

}  // namespace qv
