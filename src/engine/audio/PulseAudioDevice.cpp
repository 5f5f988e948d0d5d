#include "engine/audio/PulseAudioDevice.h"

#include <pulse/pulseaudio.h>

#include <algorithm>
#include <span>
#include <string_view>
#include <utility>

#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/core/SteadyClock.h"

namespace qv {
namespace {

constexpr std::size_t kFrameBytes = kMixChannels * sizeof(float);
/// However the server's requests come, the clock hears what is playing this often, and a sound started in the queue
/// is written over it.
constexpr pa_usec_t kReportEvery = 2 * PA_USEC_PER_MSEC;
/// The server cannot change the last of its buffer before the speaker; the queue is written over only before that.
constexpr double kUnwritableSeconds = 0.0025;

std::uint32_t BytesFor(double seconds) {
  return static_cast<std::uint32_t>(seconds * kMixRate) * static_cast<std::uint32_t>(kFrameBytes);
}

pa_buffer_attr BufferingFor(double latency) {
  constexpr auto kServersChoice = static_cast<std::uint32_t>(-1);
  return {.maxlength = kServersChoice,
          .tlength = BytesFor(latency),
          .prebuf = kServersChoice,
          .minreq = BytesFor(ServerBuffer::kRequestSeconds),
          .fragsize = kServersChoice};
}
double MillisecondsIn(std::uint32_t bytes) { return 1000.0 * bytes / kFrameBytes / kMixRate; }

/// Holds the server thread's lock, so that its callbacks wait while this thread works on the stream.
class LoopLock {
 public:
  explicit LoopLock(pa_threaded_mainloop* loop) : loop_(loop) { pa_threaded_mainloop_lock(loop_); }
  LoopLock(const LoopLock&) = delete;
  ~LoopLock() { pa_threaded_mainloop_unlock(loop_); }

 private:
  pa_threaded_mainloop* loop_;
};

void Drop(pa_operation* operation) {
  if (operation) pa_operation_unref(operation);
}

}  // namespace

std::unique_ptr<AudioDevice> PulseAudioDevice::Open() {
  std::unique_ptr<PulseAudioDevice> device(new PulseAudioDevice);
  if (!device->Connect()) return nullptr;
  return device;
}

PulseAudioDevice::~PulseAudioDevice() { Close(); }

bool PulseAudioDevice::Connect() {
  loop_ = pa_threaded_mainloop_new();
  if (!loop_) return false;
  context_ = pa_context_new(pa_threaded_mainloop_get_api(loop_), "Quavelo");
  if (!context_) return false;
  pa_context_set_state_callback(context_, OnContextState, this);
  if (pa_context_connect(context_, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0) return false;
  if (pa_threaded_mainloop_start(loop_) < 0) return false;

  const LoopLock lock(loop_);
  for (pa_context_state_t state; (state = pa_context_get_state(context_)) != PA_CONTEXT_READY;) {
    if (!PA_CONTEXT_IS_GOOD(state)) return false;
    pa_threaded_mainloop_wait(loop_);
  }
  return ConnectStream();
}

bool PulseAudioDevice::ServerPlaysWritesOver() {
  // PulseAudio itself does, also over what its sink has taken and not yet played. Other servers that speak its protocol
  // have not been tried, and one that took the sound written again for more sound would play it twice.
  struct Asked {
    pa_threaded_mainloop* loop;
    bool isPulseAudio = false;
  } asked{loop_};
  const auto onInfo = [](pa_context*, const pa_server_info* info, void* self) {
    auto& asked = *static_cast<Asked*>(self);
    asked.isPulseAudio = info && info->server_name && std::string_view(info->server_name) == "pulseaudio";
    pa_threaded_mainloop_signal(asked.loop, 0);
  };
  pa_operation* operation = pa_context_get_server_info(context_, onInfo, &asked);
  if (!operation) return false;
  while (pa_operation_get_state(operation) == PA_OPERATION_RUNNING) pa_threaded_mainloop_wait(loop_);
  pa_operation_unref(operation);
  return asked.isPulseAudio;
}

bool PulseAudioDevice::ConnectStream() {
  const pa_sample_spec format{.format = PA_SAMPLE_FLOAT32NE, .rate = kMixRate, .channels = kMixChannels};
  stream_ = pa_stream_new(context_, "Music and sounds", &format, nullptr);
  if (!stream_) return false;
  pa_stream_set_state_callback(stream_, OnStreamState, this);
  pa_stream_set_write_callback(stream_, OnWritable, this);
  pa_stream_set_underflow_callback(stream_, OnUnderflow, this);

  const bool canWriteOver = ServerPlaysWritesOver();
  buffer_ = ServerBuffer(canWriteOver);
  const pa_buffer_attr buffering = BufferingFor(buffer_.Seconds());
  // The mix is pulled from here on, so the clock must follow this device before the first request.
  Audio::AttachTimedDevice(SteadySeconds, canWriteOver);
  isAttached_ = true;
  firstFrame_ = writtenTo_ = static_cast<std::int64_t>(Audio::NextFrame());
  // Asked to adjust its own latency to ours, the server let its buffer run down and asked for all of it at once, a
  // few times a second too late. Early requests keep it topped up a little at a time. Asking the server what is heard
  // each time cost the mixing thread up to 10 ms now and then; the library's own reading on from its timing does not.
  const auto flags = static_cast<pa_stream_flags_t>(PA_STREAM_EARLY_REQUESTS | PA_STREAM_INTERPOLATE_TIMING |
                                                    PA_STREAM_AUTO_TIMING_UPDATE);
  if (pa_stream_connect_playback(stream_, nullptr, &buffering, flags, nullptr, nullptr) < 0) return false;
  for (pa_stream_state_t state; (state = pa_stream_get_state(stream_)) != PA_STREAM_READY;) {
    if (!PA_STREAM_IS_GOOD(state)) return false;
    pa_threaded_mainloop_wait(loop_);
  }
  reportTimer_ = pa_context_rttime_new(context_, pa_rtclock_now() + kReportEvery, OnReportTimer, this);
  if (const pa_buffer_attr* got = pa_stream_get_buffer_attr(stream_)) {
    Log::Info(
        "Sound through the sound server, which holds {:.1f} ms of it and asks for {:.1f} ms at a time; {}",
        MillisecondsIn(got->tlength), MillisecondsIn(got->minreq),
        canWriteOver ? "a sound started is written over what it holds" : "a sound started waits behind what it holds");
  }
  return true;
}

void PulseAudioDevice::SetPaused(bool isPaused) {
  if (!stream_ || isPaused == isPaused_) return;
  isPaused_ = isPaused;
  // A rare change, so the moment's wait for the server thread's lock costs nothing in a song.
  const LoopLock lock(loop_);
  Drop(pa_stream_cork(stream_, isPaused, nullptr, nullptr));
}

void PulseAudioDevice::CloseIfLost() {
  // Kept until the log is on, which for a tester comes only once the start-up has checked who plays.
  if (Log::IsEnabled()) {
    if (hasPriority_.exchange(false, std::memory_order_acquire)) {
      Log::Info("The mixing thread runs at {}", Describe(priority_));
    }
    if (const double latency = lengthenedLatency_.exchange(0); latency > 0) {
      Log::Info("The sound server now holds {:.0f} ms of sound, as it fell behind", latency * 1000);
    }
  }
  if (isLost_) {
    Log::Warning("The sound server has gone; the game plays on silently");
    Close();
  }
}

void PulseAudioDevice::Close() {
  if (!loop_) return;
  // Once the thread has stopped, no callback comes, and the clock can be handed over.
  pa_threaded_mainloop_stop(loop_);
  if (isAttached_) Audio::DetachDevice();
  if (reportTimer_) pa_threaded_mainloop_get_api(loop_)->time_free(reportTimer_);
  if (stream_) {
    pa_stream_set_state_callback(stream_, nullptr, nullptr);
    pa_stream_disconnect(stream_);
    pa_stream_unref(stream_);
  }
  if (context_) {
    pa_context_set_state_callback(context_, nullptr, nullptr);
    pa_context_disconnect(context_);
    pa_context_unref(context_);
  }
  pa_threaded_mainloop_free(loop_);
  loop_ = nullptr;
  context_ = nullptr;
  stream_ = nullptr;
  reportTimer_ = nullptr;
  isAttached_ = false;
  isLost_ = false;
}

void PulseAudioDevice::OnContextState(pa_context* context, void* self) {
  auto& device = *static_cast<PulseAudioDevice*>(self);
  if (!PA_CONTEXT_IS_GOOD(pa_context_get_state(context))) device.isLost_ = true;
  pa_threaded_mainloop_signal(device.loop_, 0);
}

void PulseAudioDevice::OnStreamState(pa_stream* stream, void* self) {
  auto& device = *static_cast<PulseAudioDevice*>(self);
  if (!PA_STREAM_IS_GOOD(pa_stream_get_state(stream))) device.isLost_ = true;
  pa_threaded_mainloop_signal(device.loop_, 0);
}

void PulseAudioDevice::OnWritable(pa_stream* stream, std::size_t bytes, void* self) {
  auto& device = *static_cast<PulseAudioDevice*>(self);
  if (!std::exchange(device.hasAskedForPriority_, true)) {
    device.priority_ = RaiseMixingPriority();
    device.hasPriority_.store(true, std::memory_order_release);
  }
  if (device.buffer_.OnRequest(static_cast<double>(bytes) / kFrameBytes / kMixRate)) device.Lengthen(stream);
  device.Write(stream, bytes);
  device.ReportHeard();
}

void PulseAudioDevice::Write(pa_stream* stream, std::size_t bytes) {
  bytes += static_cast<std::size_t>(Audio::Rewind(FramesWritableOver())) * kFrameBytes;
  while (bytes >= kFrameBytes) {
    void* samples = nullptr;
    std::size_t size = bytes;
    if (pa_stream_begin_write(stream, &samples, &size) < 0 || !samples) return;
    size = std::min(size, bytes) / kFrameBytes * kFrameBytes;
    if (size == 0) {
      pa_stream_cancel_write(stream);
      return;
    }
    const std::int64_t first = Audio::Render({static_cast<float*>(samples), size / sizeof(float)});
    // Back over what is written again: the server plays the new sound in place of the old.
    const std::int64_t offset = (first - writtenTo_) * static_cast<std::int64_t>(kFrameBytes);
    pa_stream_write(stream, samples, size, nullptr, offset, PA_SEEK_RELATIVE);
    writtenTo_ = first + static_cast<std::int64_t>(size / kFrameBytes);
    bytes -= size;
  }
}

std::int64_t PulseAudioDevice::FramesWritableOver() const {
  pa_usec_t heard = 0;
  if (!pa_stream_get_timing_info(stream_) || pa_stream_get_time(stream_, &heard) != 0) return 0;
  const double heardTo = static_cast<double>(firstFrame_) + static_cast<double>(heard) * kMixRate / PA_USEC_PER_SEC;
  return std::max<std::int64_t>(0, writtenTo_ - static_cast<std::int64_t>(heardTo + kUnwritableSeconds * kMixRate));
}

void PulseAudioDevice::OnReportTimer(pa_mainloop_api*, pa_time_event* timer, const timeval*, void* self) {
  auto& device = *static_cast<PulseAudioDevice*>(self);
  device.ReportHeard();
  device.Write(device.stream_, 0);
  pa_context_rttime_restart(device.context_, timer, pa_rtclock_now() + kReportEvery);
}

void PulseAudioDevice::ReportHeard() {
  // Read on from the server's latest timing by the library, with no answer to wait for.
  pa_usec_t heard = 0;
  const pa_timing_info* timing = pa_stream_get_timing_info(stream_);
  if (timing && pa_stream_get_time(stream_, &heard) == 0) {
    Audio::Heard(SteadySeconds(), static_cast<double>(heard) * kMixRate / PA_USEC_PER_SEC, timing->playing != 0);
  }
}

void PulseAudioDevice::OnUnderflow(pa_stream* stream, void* self) {
  Audio::CountDropOut();
  auto& device = *static_cast<PulseAudioDevice*>(self);
  if (device.buffer_.OnDropOut()) device.Lengthen(stream);
}

void PulseAudioDevice::Lengthen(pa_stream* stream) {
  const pa_buffer_attr buffering = BufferingFor(buffer_.Seconds());
  Drop(pa_stream_set_buffer_attr(stream, &buffering, nullptr, nullptr));
  lengthenedLatency_ = buffer_.Seconds();
}

}  // namespace qv
