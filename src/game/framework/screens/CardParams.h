/*
 * Plain records that an opener fills and a screen reads in OnSetUp through a UIParamRef.
 * UIParamRef::As matches the exact type, so a screen must ask for the very record that was passed.
 * OrDefault gives a fresh one otherwise, which makes the initial values here the behaviour of an
 * opener that passes nothing.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/core/Callback.h"
#include "game/framework/screens/UIIndex.h"
#include "game/framework/screens/UIParam.h"

// The parameter records of the collection, packs and progression.

namespace qv {

class SlotCardGameItem;
class SlotCardLibraryItem;

enum class QuestTab { Achievement, Quest, Mission };

struct UIArenaSongParam : UIParam {
  std::string idArena;
};

struct UIBandInfoParam : UIParam {
  std::string idBand;
};

struct UICardDetailParam : UIParam {
  std::string idChar;
  bool enableChoose = false;
  Ref<SlotCardLibraryItem> slotCardLibraryItem;
  Ref<SlotCardGameItem> slotCardGameItem;
};

struct UIClaimedParam : UIParam {
  std::vector<std::string> lsIdCardCharacters;
  std::vector<int> lsValueCardCharacters;
  std::vector<std::string> lsIdCardItems;
  std::vector<int> lsValueCardItems;
  bool isShowBarControl = false;
  UIIndex uiIndexShow = UIIndex::COUNT;
  Action callback;
};

struct UINewArenaParam : UIParam {
  std::string idArena;
  // True unless the opener says otherwise, unlike the same flag in UINotifyAchievementParam.
  bool isIngame = true;
};

struct UINewCardParam : UIParam {
  std::vector<std::string> lsIDCards;
};

struct UINotifyAchievementParam : UIParam {
  std::string idAchievement;
  bool isIngame = false;
};

struct UIPackConfirmationParam : UIParam {
  std::string idPack;
  bool isBought = true;
  bool isTutorialPack = false;
};

struct UIQuestParam : UIParam {
  // Value zero, which is Achievement.
  QuestTab questTab{};
};

}  // namespace qv
