/*
 * Counts the hearts given to one genre, with a sound for each press, and repaints the hearts from
 * that count.
 */
#include "game/menu/welcome/MusicGenreItem.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Lists.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/data/save/GameSave.h"

namespace qv {

void MusicGenreItem::OnEnable() {
  clickCount = 0;
  ShowLikes();
}

void MusicGenreItem::OnLikeClicked() {
  // The clip is picked before the count moves on. With three hearts the count runs 0, 1, 2, 3, 0,
  // so clips 0 to 3 are needed.
  audioSource->SetClip(lsClipGenres.at(clickCount));
  if (CurrentSave().SoundOn) audioSource->Play();
  clickCount = (clickCount + 1) % (Count(lsImgLikes) + 1);
  ShowLikes();
}

MusicGenreData MusicGenreItem::GetMusicGenreData() const { return {clickCount, txtGenres->GetText()}; }

void MusicGenreItem::ShowLikes() {
  for (int index = 0; index < Count(lsImgLikes); ++index) {
    lsImgLikes[index]->color = index < clickCount ? colorLike : defaultColor;
  }
}

}  // namespace qv
