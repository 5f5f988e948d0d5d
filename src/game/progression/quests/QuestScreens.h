#pragma once

namespace qv {

/// The quests, the season's popup and the achievement toast.
void RegisterQuestScreens();

}  // namespace qv
