/*
 * Renders single notes into memory with FluidSynth. Play selects the preset, sounds the key,
 * records the held part and then the release into one buffer, and fades and trims the result.
 * Every note goes through the same synthesiser and channel, so each one has to be silenced before
 * the next begins.
 */
#include "studio/music/sound/Synthesiser.h"

#include <fluidsynth.h>
#include <fmt/format.h>

#include <mutex>
#include <stdexcept>

namespace qv::studio {
namespace {

constexpr const char* kBankFile = "/usr/share/sounds/sf2/FluidR3_GM.sf2";
constexpr int kDrumBank = 128;
constexpr int kProgramsInBank = 128;
constexpr int kChannel = 0;
constexpr int kVelocity = 108;
/// FluidSynth takes events only between blocks of this many frames.
constexpr size_t kBlockFrames = 64;

fluid_settings_t* NewSettings() {
  fluid_settings_t* settings = new_fluid_settings();
  fluid_settings_setnum(settings, "synth.sample-rate", kSampleRate);
  fluid_settings_setnum(settings, "synth.gain", 1);
  fluid_settings_setint(settings, "synth.dynamic-sample-loading", 1);
  for (const char* off : {"synth.reverb.active", "synth.chorus.active", "synth.lock-memory", "synth.threadsafe-api"}) {
    fluid_settings_setint(settings, off, 0);
  }
  return settings;
}

}  // namespace

Synthesiser::Synthesiser() : settings_(nullptr, delete_fluid_settings), synth_(nullptr, delete_fluid_synth) {
  // The library fills its shared tables while the first synthesiser is made, without a lock of its own.
  static std::mutex making;
  const std::scoped_lock lock(making);
  fluid_set_log_function(FLUID_WARN, nullptr, nullptr);
  settings_.reset(NewSettings());
  synth_.reset(new_fluid_synth(settings_.get()));
  // Without a synthesiser the file counts as failed too, so both failures end in the same
  // exception.
  bankFile_ = synth_ ? fluid_synth_sfload(synth_.get(), kBankFile, 0) : FLUID_FAILED;
  if (bankFile_ == FLUID_FAILED) throw std::runtime_error(fmt::format("cannot load the instruments, {}", kBankFile));
}

Sound Synthesiser::Play(const Instrument& instrument, int key, double seconds) {
  Select(instrument);
  Sound sound;
  fluid_synth_noteon(synth_.get(), kChannel, key, kVelocity);
  Record(sound, seconds);
  // A drum is not damped when its key is let go.
  if (!instrument.drums) fluid_synth_noteoff(synth_.get(), kChannel, key);
  Record(sound, instrument.release);
  FadeOut(sound, instrument.release);

  // The synthesiser outlives the call. Recording 0 seconds still renders one block, in which the
  // cut-off takes effect, so that no tail leaks into the next note. This comes before the throw
  // below, which therefore leaves no note sounding.
  fluid_synth_all_sounds_off(synth_.get(), kChannel);
  Sound discarded;
  Record(discarded, 0);

  // The limit is a gain of 0.0001.
  if (PeakOf(sound) < GainOf(-80)) {
    throw std::runtime_error(fmt::format("program {} has no sound for key {}", instrument.program, key));
  }
  TrimLeadingSilence(sound);
  return sound;
}

void Synthesiser::Select(const Instrument& instrument) {
  const int bank = instrument.drums ? kDrumBank : 0;
  // One number for bank and program: drum program 0 gives 128 * 128 + 0 = 16384, clear of the
  // melodic programs 0 to 127. The initial -1 matches neither, so the first note always selects.
  const int preset = bank * kProgramsInBank + instrument.program;
  if (preset == selected_) return;
  if (fluid_synth_program_select(synth_.get(), kChannel, bankFile_, bank, instrument.program) != FLUID_OK) {
    throw std::runtime_error(fmt::format("bank {} has no program {}", bank, instrument.program));
  }
  // Set only after success, so a failed selection is tried again.
  selected_ = preset;
}

void Synthesiser::Record(Sound& sound, double seconds) {
  const size_t start = sound.size();
  // Whole blocks, and at least one: 0.01 seconds are 480 frames, 480 / 64 is 7, and 8 blocks make
  // 512 frames.
  const size_t frames = (FramesIn(seconds) / kBlockFrames + 1) * kBlockFrames;
  sound.resize(start + frames);
  // Left and right go to offsets 0 and 1 with a stride of 2, which relies on Frame being two
  // adjacent floats. The address is taken after the resize, which may move the buffer.
  fluid_synth_write_float(synth_.get(), static_cast<int>(frames), &sound[start], 0, 2, &sound[start], 1, 2);
}

}  // namespace qv::studio
