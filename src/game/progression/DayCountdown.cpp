/*
 * Rewrites a label every second with the time remaining, in a loop that has no end of its own.
 */
#include "game/progression/DayCountdown.h"

#include "engine/ui/Label.h"
#include "game/data/clock/CountdownManager.h"
#include "game/framework/text/TimeLeft.h"

namespace qv {

Routine UpdateTimer(Ref<Label> txtCountdown) {
  for (;;) {
    // Written before the first wait, so the label is right at once.
    txtCountdown->SetText(TimeLeft(CountdownManager::Instance()->GetTimeRemaining()).ClockText());
    co_await Seconds(1);
  }
}

}  // namespace qv
