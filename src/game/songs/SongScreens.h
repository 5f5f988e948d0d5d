#pragma once

namespace qv {

void RegisterSongScreens();

}  // namespace qv
