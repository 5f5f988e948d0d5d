#pragma once

namespace qv {

/// How much sound we ask the sound server to hold for us: short, so that a key's sound follows the key, and a step more
/// each time the server falls behind, up to the longest. It has fallen behind when it lets the buffer run dry, and
/// nearly so when a request leaves it less than the next request's worth. The clock follows what is heard, so it stays
/// true either way.
class ServerBuffer {
 public:
  static constexpr double kShortestSeconds = 0.006;
  static constexpr double kStepSeconds = 0.004;
  static constexpr double kLongestSeconds = 0.040;
  /// How much the server asks for at a time: little, so that the buffer stays topped up.
  static constexpr double kRequestSeconds = 0.002;

  double Seconds() const { return seconds_; }
  /// The server asks for `seconds` of sound. True when the buffer is to grow.
  bool OnRequest(double seconds);
  /// The server played silence. True when the buffer is to grow.
  bool OnDropOut();

 private:
  bool Grow();

  double seconds_ = kShortestSeconds;
  /// Once the buffer has been filled after a change, the server tops it up a little at a time, so only then does a
  /// large request tell that it ran low.
  bool isSettled_ = false;
};

}  // namespace qv
