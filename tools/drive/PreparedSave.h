#pragma once

#include <functional>

namespace qv {
class GameSave;
}

namespace qv::drive {

class Session;

/// Changes the save in memory and on disk. Before start-up, the game then finds it as an earlier launch had left it.
void ChangeSave(Session& session, std::function<void(GameSave&)> change);

}  // namespace qv::drive
