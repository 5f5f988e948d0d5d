#include "platform/desktop/SdlDesktop.h"

#include <SDL.h>

#include "platform/desktop/Desktop.h"

namespace qv {
namespace {

constexpr float kLightImpactStrength = 0.35f;
constexpr Uint32 kLightImpactMs = 20;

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
  // SDL hands the address to the opener as one argument; no shell reads it.
  bool Browse(const std::string& url) override { return SDL_OpenURL(url.c_str()) == 0; }

  SDL_Haptic* motor_ = nullptr;
  bool canRumble_ = false;
};

}  // namespace

std::shared_ptr<Desktop> MakeSdlDesktop() { return std::make_shared<SdlDesktop>(); }

}  // namespace qv
