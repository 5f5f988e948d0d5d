/*
 * Holds small independent parts: a case-blind order for song nodes, a node name made from song
 * data, microphone playback and a background colour fade.
 */
#include "game/rhythm/editor/Visualiser.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Label.h"
#include "game/rhythm/playback/SongManager.h"

namespace qv::Tessaline {

// Names that differ only in case count as equal, so a set with this order would keep one of them.
bool OrderSongs::operator()(const Node* a, const Node* b) const { return ToLower(a->name) < ToLower(b->name); }

void SongData::OnEnable() { GetNode()->name = fmt::format("{0} - {1}", artist, title); }

void MicInput::Start() { StartRoutine(Monitor()); }

Routine MicInput::Monitor() {
  constexpr int kSeconds = 100;
  constexpr int kSampleRate = 44100;
  microphone_ = std::make_unique<Microphone>(kSeconds, kSampleRate);
  const Ref<AudioSource> source = GetNode()->GetOrAdd<AudioSource>();
  source->SetClip(microphone_->Clip());
  source->SetLoop(true);
  // Playback waits until the microphone has written its first samples.
  co_await Until([this] { return microphone_->Position() > 0; });
  text->SetText("Hearing microphone");
  Log::Info("Microphone activated");
  source->Play();
}

void SoundBar::SetColorBG(const SongManager& songManager) {
  constexpr float kFadeSeconds = 0.5f;
  const NodeColor& theme = ConfigColor::Instance()->GetConfigColorByID(songManager.curIndexNoteColor);
  if (theme.colorBgs.empty()) return;
  // A local copy of the pointer, so the tween's functions capture it and not this component.
  SpriteRenderer* sprite = spriteRenderer;
  TweenProperty(
      sprite, [=] { return sprite->color; }, [=](Color color) { sprite->color = color; }, theme.colorBgs.front(),
      kFadeSeconds);
}

}  // namespace qv::Tessaline
