/*
 * Opens its own connection to an X display and sends made-up key events through XTest, turning the
 * game's key names into X symbols and those into key codes.
 */
#include "feel/Keyboard.h"

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

#include <cctype>
#include <stdexcept>

#include "engine/core/Enum.h"
#include "feel/Recording.h"

namespace qv::feel {
namespace {

/// X names letters in lower case and the arrows as the game does.
KeySym SymbolOf(Key key) {
  std::string name(EnumName(key));
  if (name.size() == 1) name[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(name[0])));
  const KeySym symbol = XStringToKeysym(name.c_str());
  if (symbol == NoSymbol) throw std::runtime_error("no X key for " + name);
  return symbol;
}

}  // namespace

Keyboard::Keyboard(const std::string& display) {
  Display* connection = XOpenDisplay(display.c_str());
  if (!connection) throw std::runtime_error("cannot open the display " + display);
  int event = 0, error = 0, major = 0, minor = 0;
  if (!XTestQueryExtension(connection, &event, &error, &major, &minor)) {
    // The destructor does not run when a constructor throws, so the connection is closed here.
    XCloseDisplay(connection);
    throw std::runtime_error("the display cannot be sent keys");
  }
  display_ = connection;
}

Keyboard::~Keyboard() { XCloseDisplay(static_cast<Display*>(display_)); }

double Keyboard::Send(Key key, bool isDown) {
  Display* display = static_cast<Display*>(display_);
  const KeyCode code = XKeysymToKeycode(display, SymbolOf(key));
  // Taken after the key lookup and just before the event, so the lookup's time does not count as
  // the game's delay.
  const double moment = MonotonicSeconds();
  XTestFakeKeyEvent(display, code, isDown ? True : False, CurrentTime);
  // Xlib queues requests; unflushed, the key could leave well after the returned moment.
  XFlush(display);
  return moment;
}

}  // namespace qv::feel
