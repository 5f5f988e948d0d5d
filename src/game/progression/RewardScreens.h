#pragma once

namespace qv {

/// The login calendar and the online bonus.
void RegisterRewardScreens();

}  // namespace qv
