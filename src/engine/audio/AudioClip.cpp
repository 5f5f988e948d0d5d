/*
 * Opens audio clips from files, memory or raw samples and decides how their sound is held. Every
 * source becomes a function that opens a fresh stream, and `Open` tells WAV from Vorbis by the
 * first byte. WAV and short Vorbis clips keep one buffer for life, while a long one keeps only its
 * opener and gets a buffer when `Buffer` is called.
 */
#include "engine/audio/AudioClip.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>

#include "engine/assets/Content.h"
#include "engine/audio/Audio.h"
#include "engine/audio/SampleBuffer.h"
#include "engine/audio/VorbisReader.h"
#include "engine/audio/Wav.h"
#include "engine/core/Log.h"

namespace qv {
namespace {

/// Sound effects must be ready the moment they are asked for, so clips up to this length stay decoded.
constexpr float kMaxResidentSeconds = 8;

}  // namespace

AudioClipPtr AudioClip::Load(const std::string& contentPath) {
  // Weak pointers share a clip while someone holds it and let it go afterwards. A failed load
  // leaves null here, so the next call tries again.
  static std::map<std::string, std::weak_ptr<const AudioClip>> opened;
  const std::string path = Content::PathOf(contentPath);
  AudioClipPtr clip = opened[path].lock();
  if (!clip) opened[path] = clip = FromFile(path);
  return clip;
}

AudioClipPtr AudioClip::FromFile(const std::string& path) {
  return Open(std::filesystem::path(path).stem(),
              [path] { return std::make_unique<std::ifstream>(path, std::ios::binary); });
}

AudioClipPtr AudioClip::FromMemory(std::string name, std::string bytes) {
  // Each call copies the bytes into a new stream, so every reader starts at the beginning.
  return Open(std::move(name), [bytes = std::move(bytes)] { return std::make_unique<std::istringstream>(bytes); });
}

AudioClipPtr AudioClip::FromSamples(std::string name, std::span<const float> samples, int channels, int sampleRate) {
  return FromMemory(std::move(name), EncodeWav(samples, channels, sampleRate));
}

AudioClipPtr AudioClip::Open(std::string name, StreamOpener openStream) {
  std::shared_ptr<AudioClip> clip(new AudioClip);
  clip->name_ = std::move(name);
  const std::unique_ptr<std::istream> stream = openStream();
  // A WAV file starts with "RIFF". `peek` leaves the byte in the stream for the decoder.
  const bool isWav = stream->peek() == 'R';
  if (isWav ? clip->OpenWav(*stream) : clip->OpenVorbis(std::move(openStream))) return clip;
  Log::Error("Cannot read the audio clip \"{}\"", clip->name_);
  return nullptr;
}

bool AudioClip::OpenWav(std::istream& stream) {
  const auto sound = DecodeWav(std::string(std::istreambuf_iterator<char>(stream), {}));
  if (!sound) return false;
  format_ = sound->format;
  residentBuffer_ = std::make_shared<SampleBuffer>(format_, sound->samples);
  return true;
}

bool AudioClip::OpenVorbis(StreamOpener openStream) {
  std::unique_ptr<VorbisReader> reader = VorbisReader::Open(openStream());
  if (!reader) return false;
  format_ = reader->Format();
  // A clip of 8 s exactly still stays decoded. For a longer one this reader was only needed for
  // the format and is dropped.
  if (Length() > kMaxResidentSeconds) {
    openStream_ = std::move(openStream);
    return true;
  }
  residentBuffer_ = std::make_shared<SampleBuffer>(format_, std::move(reader));
  // Starts decoding from the first frame, so that a device, which does not wait, finds the sound
  // ready.
  if (Audio::HasDevice()) residentBuffer_->DecodeAhead(0);
  return true;
}

std::shared_ptr<SampleBuffer> AudioClip::Buffer() const {
  if (residentBuffer_) return residentBuffer_;
  // Users of a long clip share one buffer for as long as any of them holds it. After that, the
  // next call opens the stream again.
  std::shared_ptr<SampleBuffer> buffer = playingBuffer_.lock();
  if (!buffer) playingBuffer_ = buffer = std::make_shared<SampleBuffer>(format_, VorbisReader::Open(openStream_()));
  return buffer;
}

std::vector<float> AudioClip::ReadSamples() const {
  const std::shared_ptr<SampleBuffer> buffer = Buffer();
  std::vector<float> samples;
  samples.reserve(static_cast<std::size_t>(Frames() * Channels()));
  for (std::int64_t frame = 0; frame < Frames(); ++frame) {
    // Decodes on this thread up to what the frame needs, so `At` can be read straight away. The
    // samples come out interleaved by channel.
    buffer->DecodeNow(frame);
    for (int channel = 0; channel < Channels(); ++channel) samples.push_back(buffer->At(frame, channel));
  }
  return samples;
}

}  // namespace qv
