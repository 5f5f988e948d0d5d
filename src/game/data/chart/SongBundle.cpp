/*
 * Unpacks a zipped song into memory and makes a chart with its clip from it. `Open` copies the
 * entries into `files_` and returns nothing if one of them fails. `LoadChart` then finds the
 * chart's text there by name, and the audio by the name that the chart gives.
 */
#include "game/data/chart/SongBundle.h"

#include <zip.h>

#include "engine/audio/AudioClip.h"
#include "game/data/chart/ChartLibrary.h"

namespace qv {
namespace {

constexpr zip_int64_t kMaxFiles = 16;

using Archive = std::unique_ptr<zip_t, void (*)(zip_t*)>;

Archive OpenArchive(std::string_view bytes) {
  // The 0 leaves the bytes with the caller. They are not copied, so they must outlive the archive,
  // as they do within `Open`.
  zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, nullptr);
  zip_t* archive = source ? zip_open_from_source(source, ZIP_RDONLY, nullptr) : nullptr;
  // A successful open takes over the source; after a failed one it is still ours to free.
  if (!archive) zip_source_free(source);
  return {archive, zip_discard};
}

// `size` is the unpacked size that the archive states; an entry that turns out shorter or longer
// gives nothing.
std::optional<std::string> ReadEntry(zip_t* archive, zip_uint64_t index, size_t size) {
  const std::unique_ptr<zip_file_t, int (*)(zip_file_t*)> file(zip_fopen_index(archive, index, 0), zip_fclose);
  if (!file) return std::nullopt;
  std::string bytes(size, '\0');
  // The checksum is compared only by a read that finds the end.
  char beyond = 0;
  const bool isWhole = zip_fread(file.get(), bytes.data(), size) == static_cast<zip_int64_t>(size) &&
                       zip_fread(file.get(), &beyond, 1) == 0;
  return isWhole ? std::optional(std::move(bytes)) : std::nullopt;
}

}  // namespace

std::optional<SongBundle> SongBundle::Open(std::string_view bytes) {
  const Archive archive = OpenArchive(bytes);
  const zip_int64_t count = archive ? zip_get_num_entries(archive.get(), 0) : 0;
  if (count < 1 || count > kMaxFiles) return std::nullopt;

  SongBundle bundle;
  size_t room = kMaxBytes;
  for (zip_int64_t index = 0; index < count; ++index) {
    zip_stat_t entry;
    // `room` is what is left of `kMaxBytes`. After entries of 20 and 10 MiB, one of 3 MiB is
    // refused before its buffer is made.
    if (zip_stat_index(archive.get(), index, 0, &entry) != 0 || entry.size > room) return std::nullopt;
    std::optional<std::string> file = ReadEntry(archive.get(), index, entry.size);
    if (!file) return std::nullopt;
    room -= entry.size;
    bundle.files_[entry.name] = std::move(*file);
  }
  return bundle;
}

Tessaline::SongItemPtr SongBundle::LoadChart(std::string_view name) const {
  const auto json = files_.find(std::string(name) + ".json");
  Tessaline::SongItemPtr chart = json == files_.end() ? nullptr : ParseChart(name, json->second);
  if (!chart) return nullptr;
  // A chart whose audio is not in the bundle is still returned, with a null clip.
  if (const auto audio = files_.find(chart->clipFile); audio != files_.end()) {
    chart->clip = AudioClip::FromMemory(audio->first.substr(0, audio->first.rfind('.')), audio->second);
  }
  return chart;
}

}  // namespace qv
