#pragma once

#include "engine/motion/Tween.h"
#include "engine/scene/Component.h"

namespace qv {

class Image;
class Mask;
class NodeSpec;

/// A song's cover as its preview button: a square that rounds into a turning record while the song plays.
class SongCover : public Component {
 public:
  void ShowPlaying(bool isPlaying);

  Ref<Image> imgDisk;
  /// The play or pause sign.
  Ref<Image> imgBtn;
  Ref<Node> goDownload;
  Ref<Image> imgProgressDownload;
  Ref<Mask> shape;
  Ref<Node> goRim, goGrooves;
  /// Of the square.
  float cornerRadius = 0;

 private:
  Tween rounding_;
  Tween spin_;
};

NodeSpec SongCoverView(SongCover& cover, float side);

}  // namespace qv
