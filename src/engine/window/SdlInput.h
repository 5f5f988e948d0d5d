#pragma once

struct SDL_Window;
union SDL_Event;

namespace qv {

/// Queues a mouse, touch, key or text event for `Input`, as having happened at `time` on the engine's real clock;
/// ignores any other.
void PushSdlInput(const SDL_Event& event, SDL_Window* window, double time);

}  // namespace qv
