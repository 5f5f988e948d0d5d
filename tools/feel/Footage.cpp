#include "feel/Footage.h"

#include <algorithm>
#include <cmath>
#include <glm/glm.hpp>

namespace qv::feel {
namespace {

/// A note is far brighter than the dark lane behind it.
constexpr float kStandout = 60;
constexpr float kBrightest = 255;
/// Rows of note with a dimmer row or two inside, as in a swipe's arrow, are one note.
constexpr int kLargestGap = 3;
constexpr double kSmallestNote = 6;
/// A hold's body is longer; a note's head never is, at any height on screen.
constexpr double kLargestNote = 90;
/// The fastest a note moves down the screen near the line, in rows a second, and the least that a followed note
/// moves from one frame to the next: what stands still is the line, its glow or an effect.
constexpr double kFastest = 2000;
constexpr double kShortestStep = 1.5;
constexpr double kStepSlack = 10;
/// The note may be seen on either side of the line before the game takes it.
constexpr double kBelowLine = 40;
/// How far from where the game puts it the drawn line is looked for.
constexpr int kLineSearch = 30;
constexpr double kStillShare = 0.5;
constexpr std::size_t kBackgroundFrames = 400;

}  // namespace

Footage::Footage(std::vector<StripFrame> frames, int lanes, int top, int height)
    : frames_(std::move(frames)), top_(top), height_(height), background_(static_cast<std::size_t>(lanes) * height) {
  // Notes pass any one row now and then; a low share of its values is the lane itself.
  const std::size_t stride = std::max<std::size_t>(1, frames_.size() / kBackgroundFrames);
  std::vector<float> values;
  for (std::size_t cell = 0; cell < background_.size(); ++cell) {
    values.clear();
    for (std::size_t index = 0; index < frames_.size(); index += stride) values.push_back(frames_[index].rows[cell]);
    if (values.empty()) continue;
    const auto share = values.begin() + static_cast<std::ptrdiff_t>(kStillShare * static_cast<double>(values.size()));
    std::ranges::nth_element(values, share);
    background_[cell] = *share;
  }
}

float Footage::Standout(const StripFrame& frame, int lane, int row) const {
  const std::size_t cell = static_cast<std::size_t>(lane) * height_ + row;
  return frame.rows[cell] - background_[cell];
}

std::vector<Footage::Blob> Footage::BlobsOf(const StripFrame& frame, int lane) const {
  const auto isBlind = [&](int row) { return BackgroundAt(lane, row) > kBrightest - kStandout; };
  // A note's edge is known where the row beyond it shows the lane.
  const auto showsLane = [&](int row) { return row >= 0 && row < height_ && !isBlind(row); };
  std::vector<Blob> blobs;
  int start = -1, lastLit = -1, gap = 0;
  for (int row = 0; row <= height_; ++row) {
    // Where the lane itself is as bright as a note, as on the line, nothing can be told; a note goes on across it.
    if (row < height_ && isBlind(row)) continue;
    const bool isLit = row < height_ && Standout(frame, lane, row) > kStandout;
    if (isLit) {
      if (start < 0) start = row;
      lastLit = row;
      gap = 0;
    } else if (start >= 0 && (++gap > kLargestGap || row == height_)) {
      const Blob blob{static_cast<double>(top_ + start), static_cast<double>(top_ + lastLit + 1),
                      showsLane(start - 1) && showsLane(lastLit + 1)};
      if (blob.bottom - blob.top >= kSmallestNote) blobs.push_back(blob);
      start = -1;
    }
  }
  return blobs;
}

std::vector<Footage::Blob> Footage::NotesIn(const StripFrame& frame, int lane) const {
  std::vector<Blob> notes = BlobsOf(frame, lane);
  std::erase_if(notes, [](const Blob& blob) { return blob.bottom - blob.top > kLargestNote; });
  return notes;
}

std::vector<Sighting> Footage::Follow(int lane, double lineY, double lastSeconds) const {
  const auto end = std::ranges::upper_bound(frames_, lastSeconds, {}, &StripFrame::seconds);
  if (end - frames_.begin() < 2) return {};
  // The note is the lowest one above the line's far side that was also seen a step higher in the frame before.
  const auto earlierOf = [&](auto frame, const Blob& later) -> std::optional<Blob> {
    const double longest = kFastest * (frame->seconds - std::prev(frame)->seconds) + kStepSlack;
    std::optional<Blob> found;
    for (const Blob& earlier : NotesIn(*std::prev(frame), lane)) {
      const double step = later.Middle() - earlier.Middle();
      if (step >= kShortestStep && step <= longest && (!found || earlier.Middle() > found->Middle())) found = earlier;
    }
    return found;
  };
  auto frame = std::prev(end);
  std::optional<Blob> note;
  for (const Blob& candidate : NotesIn(*frame, lane)) {
    const bool isLower = !note || candidate.Middle() > note->Middle();
    if (candidate.Middle() <= lineY + kBelowLine && isLower && earlierOf(frame, candidate)) note = candidate;
  }
  std::vector<Sighting> sightings;
  while (note) {
    sightings.push_back({frame->seconds, note->top, note->bottom, note->isWhole});
    if (frame == frames_.begin() + 1) break;
    note = earlierOf(frame, *note);
    --frame;
  }
  std::ranges::reverse(sightings);
  return sightings;
}

double Footage::LineRow(int lane, double guess) const {
  const int middle = static_cast<int>(std::lround(guess)) - top_;
  const int from = std::max(0, middle - kLineSearch), to = std::min(height_ - 1, middle + kLineSearch);
  int brightest = std::clamp(middle, from, to);
  for (int row = from; row <= to; ++row) {
    if (BackgroundAt(lane, row) > BackgroundAt(lane, brightest)) brightest = row;
  }
  // The middle of the rows brighter than half of it, weighted by how much: a place finer than a row, and not thrown
  // by a flat top of rows as bright as the screen can show.
  const float half = BackgroundAt(lane, brightest) / 2;
  int first = brightest, last = brightest;
  while (first > from && BackgroundAt(lane, first - 1) > half) --first;
  while (last < to && BackgroundAt(lane, last + 1) > half) ++last;
  double weight = 0, sum = 0;
  for (int row = first; row <= last; ++row) {
    const double level = BackgroundAt(lane, row) - half;
    weight += level;
    sum += level * (row + 0.5);
  }
  return weight > 0 ? top_ + sum / weight : guess;
}

std::optional<double> Footage::Gone(int lane, const std::vector<Sighting>& sightings, double seconds) const {
  if (sightings.size() < 2) return std::nullopt;
  const Sighting& before = sightings[sightings.size() - 2];
  const Sighting& last = sightings.back();
  const double speed = (last.Middle() - before.Middle()) / (last.seconds - before.seconds);
  for (auto frame = std::ranges::upper_bound(frames_, seconds, {}, &StripFrame::seconds); frame != frames_.end();
       ++frame) {
    const double expected = last.Middle() + speed * (frame->seconds - last.seconds);
    const double slack = kShortestStep + kStepSlack + std::abs(speed) * (frame->seconds - last.seconds) / 2;
    const bool isThere = std::ranges::any_of(
        NotesIn(*frame, lane), [&](const Blob& blob) { return std::abs(blob.Middle() - expected) < slack; });
    if (!isThere) return frame->seconds;
    if (frame->seconds > seconds + 1) break;
  }
  return std::nullopt;
}

std::vector<double> Footage::FrameIntervals(double from, double to) const {
  std::vector<double> intervals;
  for (std::size_t index = 1; index < frames_.size(); ++index) {
    if (frames_[index - 1].seconds >= from && frames_[index].seconds <= to) {
      intervals.push_back(frames_[index].seconds - frames_[index - 1].seconds);
    }
  }
  return intervals;
}

std::vector<double> Footage::FrameRates(double from, double to, int frames) const {
  std::vector<double> rates;
  const auto count = static_cast<std::size_t>(frames);
  for (std::size_t index = 0; index + count < frames_.size(); ++index) {
    const double start = frames_[index].seconds, end = frames_[index + count].seconds;
    if (start >= from && end <= to && end > start) rates.push_back(frames / (end - start));
  }
  return rates;
}

Bitmap Footage::Picture(int lane, double from, double to, double lineY, const std::vector<double>& moments) const {
  constexpr double kColumnSeconds = 0.001;
  const int width = std::max(1, static_cast<int>((to - from) / kColumnSeconds));
  Bitmap picture(width, height_);
  auto frame = std::ranges::upper_bound(frames_, from, {}, &StripFrame::seconds);
  if (frame != frames_.begin()) --frame;
  for (int column = 0; column < width; ++column) {
    const double seconds = from + column * kColumnSeconds;
    while (std::next(frame) != frames_.end() && std::next(frame)->seconds <= seconds) ++frame;
    const bool isMoment =
        std::ranges::any_of(moments, [&](double moment) { return std::abs(moment - seconds) < kColumnSeconds / 2; });
    for (int row = 0; row < height_; ++row) {
      std::uint8_t* pixel = picture.At(column, row);
      const auto level = static_cast<std::uint8_t>(std::clamp(Standout(*frame, lane, row), 0.f, 255.f));
      pixel[0] = pixel[1] = pixel[2] = level;
      pixel[3] = 255;
      if (std::abs(top_ + row - lineY) < 0.5) pixel[1] = 255;
      if (isMoment) pixel[0] = 255;
    }
  }
  return picture;
}

}  // namespace qv::feel
