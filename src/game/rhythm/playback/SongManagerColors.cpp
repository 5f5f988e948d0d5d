/*
 * Chooses how the notes look in a match: a palette by the default chart's genre, a theme within
 * it, then one of the theme's textures. Steps through themes and through textures share one index.
 * A new texture is stored before CHANGE_COLOR_NOTE goes out, so a listener that reads it gets the
 * new one. GetNoteColors has to come first, since the later steps work on the palette and theme it
 * leaves.
 */
#include "engine/assets/Sprite.h"
#include "engine/core/Lists.h"
#include "engine/core/Random.h"
#include "engine/render/SpriteRenderer.h"
#include "game/data/save/GameSave.h"
#include "game/data/tables/ConfigArena.h"
#include "game/data/tables/ConfigSongData.h"
#include "game/framework/Observer.h"
#include "game/rhythm/playback/SongManager.h"

namespace qv::Tessaline {
namespace {

void ShowArenaBackdrop(SpriteRenderer& backdrop) {
  const std::vector<std::string>& backdrops = ConfigColor::Instance()->lsBGStages;
  const int arena = ConfigArena::Instance()->GetArenaIndexByID(CurrentSave().arenaID);
  if (HasIndex(backdrops, arena)) backdrop.sprite = Sprite::Find(backdrops[arena]);
}

}  // namespace

void SongManager::GetNoteColors() {
  const ConfigColor& colors = *ConfigColor::Instance();
  const bool isChristmas =
      defaultSong && ConfigSongData::Instance()->GetSongDataByID(defaultSong->songID).genre == "Christmas";
  lsNoteColors = isChristmas ? colors.lsNodeColorXmas : colors.lsNodeColors;
  currentNodeColor = GetRandomNodeColor();
  UseNoteTexture(currentNodeColor.lsTextureNotes.at(0));
}

NodeColor SongManager::GetRandomNodeColor() {
  if (spriteBG) ShowArenaBackdrop(*spriteBG);
  if (!isRandomBGColor) {
    curIndexNoteColor = indexStartBGColor;
    Notify(ObserverNameEvent::CHANGE_COLOR_NOTE);
    return lsNoteColors.at(indexStartBGColor);
  }
  const int themes = Count(lsNoteColors);
  int drawn = 0;
  // A draw equal to the index is repeated. With a single theme the first test ends the loop, which
  // could otherwise go on for good.
  do {
    drawn = Random::Shared().Range(0, themes);
  } while (themes > 1 && drawn == curIndexNoteColor);
  // From here the index counts textures; 0 is the one GetNoteColors applies, so SetNextNodeColor
  // goes on to 1.
  curIndexNoteColor = 0;
  return lsNoteColors.at(drawn);
}

void SongManager::SetNextNodeColor() {
  if (StepColorIndex(Count(currentNodeColor.lsTextureNotes))) {
    UseNoteTexture(currentNodeColor.lsTextureNotes[curIndexNoteColor]);
  }
}

void SongManager::SetNewNodeColor() {
  if (!StepColorIndex(Count(lsNoteColors))) return;
  currentNodeColor = lsNoteColors[curIndexNoteColor];
  UseNoteTexture(currentNodeColor.textureNode);
}

bool SongManager::StepColorIndex(int choices) {
  if (!isRandomBGColor || choices == 0) return false;
  ++currentIndexColorRange;
  // An index left from a longer list wraps too: with 3 choices, 4 becomes 5 and then 0.
  if (++curIndexNoteColor >= choices) curIndexNoteColor = 0;
  return true;
}

void SongManager::UseNoteTexture(const std::string& spriteName) {
  textureNode = Sprite::Find(spriteName);
  Notify(ObserverNameEvent::CHANGE_COLOR_NOTE);
}

}  // namespace qv::Tessaline
