#include "game/progression/DayCountdown.h"

#include <fmt/format.h>

#include "engine/ui/Label.h"
#include "game/data/clock/CountdownManager.h"

namespace qv {

Routine UpdateTimer(Ref<Label> txtCountdown) {
  for (;;) {
    const int left = static_cast<int>(CountdownManager::Instance()->GetTimeRemaining());
    txtCountdown->SetText(fmt::format("{:02}:{:02}:{:02}", left / 3600, left / 60 % 60, left % 60));
    co_await Seconds(1);
  }
}

}  // namespace qv
