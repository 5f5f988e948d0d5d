#pragma once

#include <memory>

namespace qv {

class Desktop;

/// The machine's own clipboard, browser and first rumble device. It must end before the window does.
std::shared_ptr<Desktop> MakeSdlDesktop();

}  // namespace qv
