#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace qv::feel {

/// Where a stretch of the recording lies in the song: recorded sample = song sample + `offset`.
struct Match {
  std::int64_t recorded = 0;
  double offset = 0;
  /// The normalized correlation, 1 for the same sound.
  double likeness = 0;
  /// The song's level in the recording.
  double gain = 0;
};

/// Finds the song in the recording around `recorded`, looking at song samples from `songFrom` to `songTo`. Nothing when
/// the stretch is too quiet or too unlike the song.
std::optional<Match> FindInSong(std::span<const float> recording, std::int64_t recorded, std::span<const float> song,
                                std::int64_t songFrom, std::int64_t songTo, double leastLikeness = 0.6);

/// Where the song lies around `recorded` when it was last at `offset`: it can only fall behind, by the samples that
/// drop-outs lose, and by not more than a few drop-outs' worth at once.
std::optional<Match> FollowFrom(std::span<const float> recording, std::int64_t recorded, std::span<const float> song,
                                double offset);

/// Follows the song through the whole recording from a first match, a window at a time, so that drop-outs show as
/// steps in the offset. Other sounds over the music blur single windows, so a step counts once two windows agree.
std::vector<Match> FollowSong(std::span<const float> recording, std::span<const float> song, const Match& first);

/// The recorded sample at which the song's sample `songSample` was heard, by the nearest match.
double RecordedAt(std::span<const Match> matches, double songSample);

/// The recording less the song where it was matched, at its level there: what the game played over the music.
std::vector<float> WithoutSong(std::span<const float> recording, std::span<const float> song,
                               std::span<const Match> matches);

}  // namespace qv::feel

namespace qv::feel {

/// The first sample from `from` on where a new sound begins in `rest`, within `withinSamples`: where its level jumps
/// well above what it was just before.
std::optional<double> SoundStartAfter(std::span<const float> rest, double from, std::int64_t withinSamples);

}  // namespace qv::feel
