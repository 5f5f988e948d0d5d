#pragma once

#include <optional>
#include <vector>

#include "engine/assets/Bitmap.h"
#include "feel/StripCamera.h"

namespace qv::feel {

/// A note as one frame showed it, from its top edge to its bottom one in window rows.
struct Sighting {
  double seconds = 0;
  double top = 0, bottom = 0;
  /// False when an edge met the strip's end or rows where the lane is as bright as a note, such as the line's: the
  /// note may go on beyond it.
  bool isWhole = true;
  double Middle() const { return (top + bottom) / 2; }
};

/// The strip's pictures of the lanes, with each lane's still background taken out, so that notes stand out.
class Footage {
 public:
  Footage(std::vector<StripFrame> frames, int lanes, int top, int height);

  /// The note in `lane` that is nearest the line as `lastSeconds` passes, seen in the frames up to then, back until
  /// it is lost: latest last.
  std::vector<Sighting> Follow(int lane, double lineY, double lastSeconds) const;
  /// The row of the lane's brightest still line near `guess`: the hit line as it is drawn.
  double LineRow(int lane, double guess) const;
  /// The first frame after `seconds` in which the note of these sightings has gone from where it was heading.
  std::optional<double> Gone(int lane, const std::vector<Sighting>& sightings, double seconds) const;
  /// The intervals between frames from `from` to `to`, in seconds.
  std::vector<double> FrameIntervals(double from, double to) const;
  /// Frames a second from `from` to `to`, each over the next `frames` frames. Seen by a camera that grabs on its own
  /// beat, one interval is a whole number of grabs, so no single interval tells the rate.
  std::vector<double> FrameRates(double from, double to, int frames) const;

  /// The lane's notes over time, left to right, with the line and these moments marked: to look at.
  Bitmap Picture(int lane, double from, double to, double lineY, const std::vector<double>& moments) const;

 private:
  struct Blob {
    double top, bottom;
    bool isWhole;
    double Middle() const { return (top + bottom) / 2; }
  };
  std::vector<Blob> BlobsOf(const StripFrame& frame, int lane) const;
  /// The blobs no taller than a note.
  std::vector<Blob> NotesIn(const StripFrame& frame, int lane) const;
  float Standout(const StripFrame& frame, int lane, int row) const;
  float BackgroundAt(int lane, int row) const { return background_[static_cast<std::size_t>(lane) * height_ + row]; }

  std::vector<StripFrame> frames_;
  int top_, height_;
  /// By lane, then row.
  std::vector<float> background_;
};

}  // namespace qv::feel
