#include "game/match/conductor/Preloading.h"

#include "engine/assets/Sprite.h"
#include "engine/render/Font.h"
#include "engine/render/SpriteRenderer.h"
#include "game/cards/rules/CardFacts.h"
#include "game/match/conductor/GameController.h"

namespace qv {

void PreloadForPlay(const GameController& match) {
  for (const char* atlas : {"controls", "effects", "frames", "icons", "items"}) Sprite::Preload(atlas);
  match.backgroundCutscene->GetInChildren<SpriteRenderer>()->sprite.GetSprite()->PreloadPage();
  if (match.isPVP) Sprite::Preload("avatars");
  for (const std::vector<std::string>& team : {match.CardsOfTeamA(), match.CardsOfTeamB()}) {
    for (const std::string& idCard : team) CardSprite(idCard)->PreloadPage();
  }
  for (char32_t letter = ' '; letter <= '~'; ++letter) GlyphFor(letter);
}

}  // namespace qv
