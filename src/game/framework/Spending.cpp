/*
 * Logs an error when the button now answering has no arming time; it only reports and does not
 * stop the spending.
 */
#include "game/framework/Spending.h"

#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"

namespace qv {

void NoteSpending(std::string_view what) {
  const Button* button = Button::Answering();
  if (button && button->armingSeconds <= 0) {
    Log::Error("{} spends {} without arming first", button->GetNode()->Path(), what);
  }
}

}  // namespace qv
