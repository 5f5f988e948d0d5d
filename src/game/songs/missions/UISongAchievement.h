#pragma once

#include <memory>
#include <vector>

#include "game/framework/screens/BaseUI.h"

namespace qv {

class Image;
class Label;
class NodeSpec;
class SlotAchievementItem;
struct UISongAchievementParam;

/// The missions of one song.
class UISongAchievement : public BaseUI {
 public:
  void OnSetUp(const UIParamRef& param) override;

  Ref<Label> txtSongName, txtArtist;
  Ref<Image> imgSong;
  /// One for each mission of the table.
  std::vector<Ref<SlotAchievementItem>> lsSlotAchievementItems;
  std::shared_ptr<UISongAchievementParam> uiSongAchievementParam;
};

NodeSpec SongMissionsView(UISongAchievement& ui);

}  // namespace qv
