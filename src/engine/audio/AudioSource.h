#pragma once

#include "engine/audio/AudioPlayer.h"
#include "engine/scene/Component.h"

namespace qv {

/// An audio player on a node. It falls silent when it is disabled.
class AudioSource : public Component, public AudioPlayer {
 public:
  /// Plays whenever it is enabled.
  bool playOnAwake = false;

  void OnEnable() override {
    if (playOnAwake) Play();
  }
  void OnDisable() override { Stop(); }
};

}  // namespace qv
