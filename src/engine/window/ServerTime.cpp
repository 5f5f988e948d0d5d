#include "engine/window/ServerTime.h"

#include <SDL.h>
#include <SDL_syswm.h>

#include <algorithm>

namespace qv {
namespace {

constexpr double kMillisecond = 1e-3;
/// A stamp 32 bits wide turns over every 49 days; differences stay right when taken in this width.
double SecondsSince(std::uint32_t stamp, std::uint32_t origin) {
  return static_cast<std::int32_t>(stamp - origin) * kMillisecond;
}

}  // namespace

std::optional<std::uint32_t> ServerTime::StampOf(const SDL_Event& event) {
  if (event.type != SDL_SYSWMEVENT || !event.syswm.msg || event.syswm.msg->subsystem != SDL_SYSWM_X11) return {};
  const XEvent& x = event.syswm.msg->msg.x11.event;
  switch (x.type) {
    case KeyPress:
    case KeyRelease:
      return static_cast<std::uint32_t>(x.xkey.time);
    case ButtonPress:
    case ButtonRelease:
      return static_cast<std::uint32_t>(x.xbutton.time);
    case MotionNotify:
      return static_cast<std::uint32_t>(x.xmotion.time);
    default:
      return {};
  }
}

void ServerTime::Learn(std::uint32_t stamp, double readAt) {
  // Measured against a fixed stamp, so that the turn-over of the server's clock does not show.
  if (!origin_) origin_ = stamp;
  const double offset = readAt - SecondsSince(stamp, *origin_);
  offset_ = std::min(offset_.value_or(offset), offset);
}

double ServerTime::SteadyTimeOf(std::uint32_t stamp, double readAt) const {
  if (!offset_ || !origin_) return readAt;
  // A stamp is the whole millisecond in which the event came: on average, half of one more.
  return std::min(*offset_ + SecondsSince(stamp, *origin_) + kMillisecond / 2, readAt);
}

}  // namespace qv
