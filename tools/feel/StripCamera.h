#pragma once

#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace qv::feel {

/// One picture of the strip that differed from the one before, as a brightness for each row of each lane.
struct StripFrame {
  /// When it came on screen, on CLOCK_MONOTONIC: halfway between the grab that first saw it and the one before.
  double seconds = 0;
  /// Row by row, lane after lane: the mean of the brightest channel across the lane's middle, 0 to 255.
  std::vector<float> rows;
};

/// Grabs a strip of the screen across the hit line, over and over on a thread of its own, keeping each new picture.
class StripCamera {
 public:
  /// `top` and `height` are the strip's rows in the root window of `display`. Throws when it cannot grab.
  StripCamera(const std::string& display, int top, int height, std::vector<float> laneX, int halfBand);
  ~StripCamera();
  StripCamera(const StripCamera&) = delete;

  void Stop();
  /// Safe once stopped.
  const std::vector<StripFrame>& Frames() const { return frames_; }
  int Height() const { return height_; }
  int Top() const { return top_; }
  int Lanes() const { return static_cast<int>(laneX_.size()); }
  /// How many grabs it made, and how long one took at the median, in milliseconds.
  int Grabs() const { return grabs_; }
  double GrabMs() const { return grabMs_; }

 private:
  void Grab();

  int top_, height_, halfBand_;
  std::vector<float> laneX_;
  void* display_ = nullptr;
  std::vector<StripFrame> frames_;
  int grabs_ = 0;
  double grabMs_ = 0;
  std::atomic<bool> isStopping_ = false;
  std::thread thread_;
};

}  // namespace qv::feel
