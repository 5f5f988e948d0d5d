/*
 * Adds commands that work single keys and type text. Both are input commands, so the session has
 * started the game before they run.
 */
#include "drive/Command.h"
#include "drive/Gestures.h"
#include "engine/input/Input.h"

namespace qv::drive {
namespace {

void UseKey(Session& session, Arguments& args) {
  const std::string action = args.OneOf({"down", "up", "press"});
  const std::string name = args.Text();
  const std::optional<Key> key = KeyFromName(name);
  if (!key) Fail("no key is called {}", name);
  // "down" passes only this test and "up" only the next; "press" passes both, and so presses and
  // then releases.
  if (action != "up") SetKey(session, *key, true);
  if (action != "down") SetKey(session, *key, false);
}

void Type(Session& session, Arguments& args) {
  if (!Input::HasTextFocus()) Fail("no text field has the focus");
  TypeText(session, args.Text());
}

const Command kKey({"key", "down|up|press NAME", UseKey, CommandKind::Input});
const Command kType({"type", "\"TEXT\"", Type, CommandKind::Input});

}  // namespace
}  // namespace qv::drive
