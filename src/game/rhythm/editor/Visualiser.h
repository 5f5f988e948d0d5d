#pragma once

#include <memory>
#include <string>

#include "engine/audio/Microphone.h"
#include "engine/scene/Node.h"

// Pieces for a scene that visualises audio.

namespace qv {
class Label;
class SpriteRenderer;
}  // namespace qv

namespace qv::Tessaline {

class SongManager;

/// Orders nodes by name, whatever the case.
struct OrderSongs {
  bool operator()(const Node* a, const Node* b) const;
};

/// Names its node after the song.
class SongData : public Component {
 public:
  void OnEnable() override;

  std::string title;
  std::string artist;
  AudioClipPtr songClip;
};

/// Plays the microphone through the audio source on its node, once the microphone is heard.
class MicInput : public Component {
 public:
  void Start() override;

  Ref<Label> text;

 private:
  Routine Monitor();

  std::unique_ptr<Microphone> microphone_;
};

class SoundBar : public Component {
 public:
  /// Fades to the background colour of the song's note theme.
  void SetColorBG(const SongManager& songManager);

  Ref<SpriteRenderer> spriteRenderer;
};

}  // namespace qv::Tessaline
