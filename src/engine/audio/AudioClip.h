#pragma once

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/audio/SampleFormat.h"

namespace qv {

class AudioClip;
class SampleBuffer;

using AudioClipPtr = std::shared_ptr<const AudioClip>;

/// A piece of sound: Ogg Vorbis or 16-bit WAV, mono, stereo or of more channels, of which it plays the front pair.
///
/// Opening a Vorbis clip reads only its headers. It is decoded off the main thread when played, and a long clip's
/// samples are dropped again once no player holds it, so a whole song list can be kept open.
class AudioClip {
 public:
  /// A clip of the content folder, such as "sounds/Click.ogg", shared with whoever else holds it.
  static AudioClipPtr Load(const std::string& contentPath);
  /// Named after the file, without its extension. Like the next, logs and returns null for what cannot be played.
  static AudioClipPtr FromFile(const std::string& path);
  static AudioClipPtr FromMemory(std::string name, std::string bytes);
  /// `samples` are interleaved, between -1 and 1.
  static AudioClipPtr FromSamples(std::string name, std::span<const float> samples, int channels, int sampleRate);

  const std::string& Name() const { return name_; }
  /// In seconds.
  float Length() const { return static_cast<float>(static_cast<double>(format_.frames) / format_.sampleRate); }
  int Channels() const { return format_.channels; }
  int SampleRate() const { return format_.sampleRate; }
  std::int64_t Frames() const { return format_.frames; }

  /// All samples, interleaved. Decodes on the calling thread: for tools, not for a match.
  std::vector<float> ReadSamples() const;
  /// What the mixer plays; decoded parts stay in memory while it is held.
  std::shared_ptr<SampleBuffer> Buffer() const;

 private:
  using StreamOpener = std::function<std::unique_ptr<std::istream>()>;

  AudioClip() = default;
  static AudioClipPtr Open(std::string name, StreamOpener openStream);
  bool OpenWav(std::istream& stream);
  bool OpenVorbis(StreamOpener openStream);

  std::string name_;
  SampleFormat format_;
  StreamOpener openStream_;
  std::shared_ptr<SampleBuffer> residentBuffer_;
  mutable std::weak_ptr<SampleBuffer> playingBuffer_;
};

}  // namespace qv
