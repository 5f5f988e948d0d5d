#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace qv {

class AudioClip;
class AudioSource;
class Image;
class Label;

struct MusicGenreData {
  int clickCount = 0;
  std::string content;
};

/// A genre of the questionnaire. Each press lights one more heart, and the press after the last puts them all out.
class MusicGenreItem : public Component {
 public:
  void OnEnable() override;
  void OnLikeClicked();
  MusicGenreData GetMusicGenreData() const;

  Color defaultColor;
  Color colorLike = kWhite;
  int clickCount = 0;
  std::vector<Ref<Image>> lsImgLikes;
  /// One more than there are hearts.
  std::vector<std::shared_ptr<const AudioClip>> lsClipGenres;
  Ref<AudioSource> audioSource;
  Ref<Label> txtGenres;

 private:
  void ShowLikes();
};

}  // namespace qv
