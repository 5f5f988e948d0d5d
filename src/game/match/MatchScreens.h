#pragma once

namespace qv {

/// The screens before a match, over it and after it.
void RegisterMatchScreens();

}  // namespace qv
