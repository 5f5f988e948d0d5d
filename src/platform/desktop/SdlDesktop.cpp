#include "platform/desktop/SdlDesktop.h"

#include <SDL.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "platform/desktop/Desktop.h"

extern char** environ;

namespace qv {
namespace {

constexpr float kLightImpactStrength = 0.35f;
constexpr Uint32 kLightImpactMs = 20;
/// The system's opener, which hands an address to the browser that the user chose.
constexpr auto kOpener = "xdg-open";
/// An opener that has not failed by then has started a browser, which it may wait on for as long as that stays open.
constexpr auto kOpenerVerdict = std::chrono::seconds(3);
constexpr auto kOpenerPoll = std::chrono::milliseconds(50);

/// Whether the opener's process took the address, told once it has ended or has run long enough to have a browser
/// up. The process is reaped when it ends, whenever that is.
void AwaitOpener(pid_t opener, std::promise<bool> answer) {
  const auto verdict = std::chrono::steady_clock::now() + kOpenerVerdict;
  int status = 0;
  while (std::chrono::steady_clock::now() < verdict) {
    const pid_t ended = waitpid(opener, &status, WNOHANG);
    if (ended != 0) return answer.set_value(ended == opener && WIFEXITED(status) && WEXITSTATUS(status) == 0);
    std::this_thread::sleep_for(kOpenerPoll);
  }
  answer.set_value(true);
  waitpid(opener, &status, 0);
}

class SdlDesktop : public Desktop {
 public:
  SdlDesktop() {
    if (SDL_InitSubSystem(SDL_INIT_HAPTIC) == 0 && SDL_NumHaptics() > 0) motor_ = SDL_HapticOpen(0);
    canRumble_ = motor_ && SDL_HapticRumbleInit(motor_) == 0;
  }

  ~SdlDesktop() override {
    if (motor_) SDL_HapticClose(motor_);
    SDL_QuitSubSystem(SDL_INIT_HAPTIC);
  }

  void CopyText(const std::string& text) override { SDL_SetClipboardText(text.c_str()); }

  void PlayHaptic(HapticPreset) override {
    if (canRumble_) SDL_HapticRumblePlay(motor_, kLightImpactStrength, kLightImpactMs);
  }

 private:
  // The address goes to the opener as one argument; no shell reads it. SDL's own opener answers before it knows
  // whether a browser took the address, so the game could never say that none did.
  std::future<bool> Browse(const std::string& url) override {
    std::string opener(kOpener), address(url);
    char* arguments[] = {opener.data(), address.data(), nullptr};
    // The opener and the browser that it starts say nothing into the game's own output.
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    for (const int stream : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
      posix_spawn_file_actions_addopen(&quiet, stream, "/dev/null", stream == STDIN_FILENO ? O_RDONLY : O_WRONLY, 0);
    }
    pid_t process = 0;
    const int failure = posix_spawnp(&process, kOpener, &quiet, nullptr, arguments, environ);
    posix_spawn_file_actions_destroy(&quiet);
    if (failure != 0) return Answered(false);
    std::promise<bool> answer;
    std::future<bool> opened = answer.get_future();
    std::thread(AwaitOpener, process, std::move(answer)).detach();
    return opened;
  }

  SDL_Haptic* motor_ = nullptr;
  bool canRumble_ = false;
};

}  // namespace

std::shared_ptr<Desktop> MakeSdlDesktop() { return std::make_shared<SdlDesktop>(); }

}  // namespace qv
