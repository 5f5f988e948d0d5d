/*
 * Shows one mission of a song and pays its reward. `OnSetup` joins the mission's table entry with
 * the saved progress, fills the row and decides whether it can be claimed. A claim marks the
 * mission in the save, pays, stores the save, and then updates this row and notifies the badges
 * elsewhere. The claim handler does not look at the progress, so it relies on the button being
 * enabled just for a reached, unclaimed mission.
 */
#include "game/songs/missions/SlotAchievementItem.h"

#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/data/save/GameSave.h"
#include "game/data/save/GameSaveManager.h"
#include "game/data/tables/ConfigAchievement.h"
#include "game/data/utilities/GameUlti.h"
#include "game/framework/Observer.h"
#include "game/framework/screens/MenuParams.h"
#include "game/menu/bar/CurrencyFlight.h"
#include "game/services/analytics/Analytics.h"
#include "game/services/sound/Sounds.h"
#include "game/songs/cells/MainMenuSongItem.h"
#include "game/songs/launch/SoloLaunch.h"
#include "game/songs/missions/UISongAchievement.h"

namespace qv {
namespace {

constexpr auto kClaimed = "Claimed";

// A song or mission without a record yields a default one, so the caller needs no null check. The
// result is a copy: changing it would not change the save.
AchievementSaveData ProgressOf(int idSong, int idMission) {
  const auto song = FindRecord(CurrentSave().dictSongAchievementSaveDatas, idSong);
  const auto mission =
      song ? FindRecord(song->LsAchievementDatas, &AchievementSaveData::idMission, idMission) : nullptr;
  return mission ? *mission : AchievementSaveData{};
}

}  // namespace

void SlotAchievementItem::OnSetup(int song, int indexMission, UISongAchievement* screen) {
  idSong = song;
  idMission = indexMission;
  parent = screen;
  achievementData = &ConfigAchievement::Instance()->GetAchievementDataById(idMission);
  imgIcon->SetSprite(achievementData->spriteIcon);
  imgItem->SetSprite(PaysGems() ? "gem" : "coin");
  txtTitle->SetText(achievementData->strTitle);
  txtReward->SetText(std::to_string(achievementData->valueReward));

  const AchievementSaveData progress = ProgressOf(idSong, idMission);
  const int target = achievementData->maxValue;
  const bool isReached = progress.currentProgress >= target;
  // Both sides are cast because whole numbers would drop the fraction: 3 of 10 has to give 0.3,
  // not 0.
  imgProgress->SetFillAmount(static_cast<float>(progress.currentProgress) / static_cast<float>(target));
  // Claimed is tested first, because a claimed mission has normally reached its target as well.
  // With a target of 10, a progress of 4 shows "4/10", 10 shows "Claim", and after the claim the
  // row shows "Claimed".
  txtProgress->SetText(progress.isClaimedReward ? kClaimed
                       : isReached              ? "Claim"
                                                : fmt::format("{}/{}", progress.currentProgress, target));
  EnableReward(isReached && !progress.isClaimedReward);
}

void SlotAchievementItem::EnableReward(bool isClaimable) {
  btnClaim->SetEnabled(isClaimable);
  goNotify->SetActive(isClaimable);
}

bool SlotAchievementItem::PaysGems() const { return achievementData->idItem == "Gem"; }

void SlotAchievementItem::Pay() const {
  if (PaysGems()) {
    // The gem update is switched off in this call and left to the callback given to the flight.
    // That callback captures nothing, so it does not depend on this row still existing.
    CurrentSave().AddGem(achievementData->valueReward, /*updateGem=*/false);
    FlyToCounter("Gem", imgItem->GetNode(), SoundIndex::CollectGem,
                 Unowned([] { Notify(ObserverNameEvent::UPDATE_GEM); }));
  } else {
    CurrentSave().AddCoin(achievementData->valueReward);
    GameUlti::PlayAnimationCurrencyFly("Coin", imgItem->GetNode());
  }
}

void SlotAchievementItem::OnClaimRewardMissionClicked() {
  LogPlayerEvent(AnalyticNameEvent::song_achievement_claim,
                 {{AnalyticNameParameter::achievement_details, idMission},
                  {AnalyticNameParameter::song_details, SongDetails(idSong)}});
  CurrentSave().ClaimedSongAchievementSaveData(idSong, idMission);
  Pay();
  // Comes after both the mark and the payment, so that the stored save holds the two together.
  GameSaveManager::Save();
  txtProgress->SetText(kClaimed);
  // Disables the button as part of the claim, so that another tap cannot pay the reward again.
  EnableReward(false);

  Log::Info("Update notify");
  // Sent once the save has changed, because listeners read it: `UISongMenu` sets its badge from
  // `ShowNotifySong()`.
  Notify(ObserverNameEvent::UPDATE_ACHIEVEMENT);
  // The opening cell is optional, and without one there is no further badge to refresh.
  if (MainMenuSongItem* opener = parent->uiSongAchievementParam->mainMenuSongItem) opener->UpdateNotify();
}

}  // namespace qv
