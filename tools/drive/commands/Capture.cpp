/*
 * Adds two commands that save what the game shows and plays: a PNG of the screen, and a WAV of the
 * sound mixed while the game runs on for some seconds.
 */
#include <filesystem>
#include <fstream>

#include "drive/Command.h"
#include "engine/audio/Audio.h"
#include "engine/audio/Wav.h"
#include "engine/render/Renderer.h"

namespace qv::drive {
namespace {

void WriteFile(const std::filesystem::path& path, const std::string& bytes) {
  std::error_code ignored;
  // An error here can be ignored, since a folder that is still missing makes the write below fail.
  std::filesystem::create_directories(path.parent_path(), ignored);
  std::ofstream file(path, std::ios::binary);
  // Flushing inside the test brings out a full disk here; the stream's destructor would hide it.
  if (!(file << bytes << std::flush)) Fail("cannot write {}", path.string());
}

void Shot(Session& session, Arguments& args) { WriteFile(args.Text(), session.GetRenderer().Screenshot().ToPng()); }

void Record(Session& session, Arguments& args) {
  const std::string path = args.Text();
  const double seconds = args.Seconds();
  std::vector<float> mix;
  Audio::RecordInto(&mix);
  session.Wait(seconds);
  Audio::RecordInto(nullptr);
  // Frames that are paused mix nothing, and the last one may reach past the end.
  mix.resize(static_cast<std::size_t>(std::llround(seconds * kMixRate)) * kMixChannels);
  // By now the mix has exactly the length asked for: 1.5 s makes 1.5 times `kMixRate` frames,
  // padded with silence or cut.
  WriteFile(path, EncodeWav(mix, kMixChannels, kMixRate));
}

const Command kShot({"shot", "FILE.png", Shot});
const Command kRecord({"record", "FILE.wav S", Record});

}  // namespace
}  // namespace qv::drive
