#include "game/progression/achievements/UINotifyAchievement.h"

#include "engine/scene/Node.h"
#include "engine/ui/Label.h"
#include "game/data/save/GameSave.h"
#include "game/data/tables/ConfigAchievementGame.h"
#include "game/framework/screens/CardParams.h"

namespace qv {
namespace {

constexpr double kStaySeconds = 1.5;

}  // namespace

void UINotifyAchievement::OnSetUp(const UIParamRef& param) {
  const AchievementGameItem& record = ConfigAchievementGame::Instance()->GetAchievementGameByID(
      param.OrDefault<UINotifyAchievementParam>()->idAchievement);
  goToast->SetActive(true);
  txtTitle->SetText(record.GetTitleAchievement(CurrentSave().GetAchievementGameData(record.id)->indexAchievementItem));
  StartRoutine(HideSoon());
}

Routine UINotifyAchievement::HideSoon() {
  co_await RealSeconds(kStaySeconds);
  Hide();
}

}  // namespace qv
