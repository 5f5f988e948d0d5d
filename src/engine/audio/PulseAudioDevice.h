#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/ServerBuffer.h"
#include "engine/core/ThreadPriority.h"

struct pa_context;
struct pa_server_info;
struct pa_mainloop_api;
struct pa_time_event;
struct timeval;
struct pa_stream;
struct pa_threaded_mainloop;

namespace qv {

/// A stream to the sound server (PulseAudio, or PipeWire, which speaks the same). The server says which sample is being
/// heard, and the clock follows that.
class PulseAudioDevice final : public AudioDevice {
 public:
  /// Null when no sound server answers.
  static std::unique_ptr<AudioDevice> Open();
  ~PulseAudioDevice() override;

  void SetPaused(bool isPaused) override;
  void CloseIfLost() override;

 private:
  PulseAudioDevice() = default;
  bool Connect();
  bool ConnectStream();
  void Close();
  void ReportHeard();

  /// Whether the server is known to play what is written over its queue in place of what was there.
  bool ServerPlaysWritesOver();

  static void OnContextState(pa_context* context, void* self);
  static void OnStreamState(pa_stream* stream, void* self);
  static void OnWritable(pa_stream* stream, std::size_t bytes, void* self);
  static void OnReportTimer(pa_mainloop_api* api, pa_time_event* timer, const timeval* due, void* self);
  static void OnUnderflow(pa_stream* stream, void* self);
  /// Asks the server to hold what `buffer_` now says.
  void Lengthen(pa_stream* stream);
  /// Writes over the end of the queue where a sound has been started in it, then `bytes` more.
  void Write(pa_stream* stream, std::size_t bytes);
  /// Of the queue, the frames at its end that are far enough from the speaker to be written over.
  std::int64_t FramesWritableOver() const;

  pa_threaded_mainloop* loop_ = nullptr;
  pa_context* context_ = nullptr;
  pa_stream* stream_ = nullptr;
  pa_time_event* reportTimer_ = nullptr;
  bool isAttached_ = false;
  bool isPaused_ = false;
  std::atomic<bool> isLost_ = false;

  // On the server's thread, but while connecting.
  ServerBuffer buffer_;  ///< What we ask the server to hold for us, ahead of its own buffer.
  bool hasAskedForPriority_ = false;
  std::int64_t firstFrame_ = 0;  ///< The frame of the mix that the stream began with.
  std::int64_t writtenTo_ = 0;   ///< The frame of the mix that the next byte written belongs to.

  // Until they are logged.
  ThreadPriority priority_;  ///< What the mixing thread got, written once before `hasPriority_`.
  std::atomic<bool> hasPriority_ = false;
  std::atomic<double> lengthenedLatency_ = 0;
};

}  // namespace qv
