#pragma once

namespace qv {

/// How much sound we ask the sound server to hold for us, and a step more each time the server falls behind, up to the
/// longest. It has fallen behind when it lets the buffer run dry, and nearly so when a request leaves it less than the
/// next request's worth. The clock follows what is heard, so it stays true either way.
///
/// Where a sound started is written over the queue, as a key's hit sound is on PulseAudio, the length delays no hit
/// sound, and the buffer starts long enough to ride over the short stalls of a busy machine. Elsewhere a hit sound
/// waits behind it, and it starts short. A server that has nearly run dry once is seldom through with it, so the steps
/// are long.
class ServerBuffer {
 public:
  static constexpr double kShortestSeconds = 0.006;
  static constexpr double kWrittenOverSeconds = 0.040;
  static constexpr double kStepSeconds = 0.008;
  static constexpr double kLongestSeconds = 0.080;
  /// How much the server asks for at a time: little, so that the buffer stays topped up.
  static constexpr double kRequestSeconds = 0.002;

  explicit ServerBuffer(bool isWrittenOver = false)
      : seconds_(isWrittenOver ? kWrittenOverSeconds : kShortestSeconds) {}

  double Seconds() const { return seconds_; }
  /// The server asks for `seconds` of sound. True when the buffer is to grow.
  bool OnRequest(double seconds);
  /// The server played silence. True when the buffer is to grow.
  bool OnDropOut();

 private:
  bool Grow();

  double seconds_;
  /// Once the buffer has been filled after a change, the server tops it up a little at a time, so only then does a
  /// large request tell that it ran low.
  bool isSettled_ = false;
};

}  // namespace qv
