#pragma once

#include "engine/scene/Component.h"

namespace qv {

class Label;
class MarqueeTextAnimation;

/// The hub's music: a random song of the arenas reached, with its running title.
class PreviewSong : public Component {
 public:
  void GetRandomSongPlay();

  Ref<Label> txtSong;
  Ref<MarqueeTextAnimation> marquee;

 private:
  void DownloadSong(int idSong);
  void OnBundleLoaded();
};

}  // namespace qv
