/*
 * Turns a song's moments into visible effects. The song's effect data and its animation template
 * are loaded first; PlayAnimationNote then picks one list of steps for an action and a routine
 * shows them in turn. Show reuses an idle object before it makes a new one, and lsGoCreateVFXes
 * remembers what was made so that it can be found, hidden or destroyed later. End and hold effects
 * come from PoolManager instead and are placed over the note in screen space, but are remembered
 * in the same list.
 */
#include "game/rhythm/effects/ConvertEffectFromJson.h"

#include "engine/core/Lists.h"
#include "engine/core/Random.h"
#include "engine/core/Strings.h"
#include "engine/render/Camera.h"
#include "engine/scene/Templates.h"
#include "game/data/chart/ChartLibrary.h"
#include "game/framework/pools/PoolManager.h"
#include "game/framework/screens/UIIngameManager.h"
#include "game/framework/widgets/AutoDisableObject.h"
#include "game/rhythm/MatchHost.h"

namespace qv {

void ConvertEffectFromJson::OnConvertOnConvertJsonJson(std::string_view name) {
  if (const UIIngameManager* screens = UIIngameManager::Find(); screens && !transAnimUI) {
    transAnimUI = screens->transAnimUI;
  }
  // The song's own data comes first, then the data named by textJson, and failing both an empty
  // set, so the match always has something to read.
  std::optional<SongJsonData> data = LoadSongJson(name);
  if (!data) data = LoadSongJson(textJson);
  match->songJsonData = data.value_or(SongJsonData{});
  lsEffectDatas = match->songJsonData.effects;
}

void ConvertEffectFromJson::GetTemplateAnimationBeat(std::string_view name) {
  // This keeps a pointer, not a copy, so the config's template must outlive its use here. Until it
  // is set, playing and disabling by action do nothing.
  templateAnimationBeat = &ConfigAnimationGameplay::Instance()->GetTemplateBySongName(name);
}

void ConvertEffectFromJson::PlayAnimationNote(ActionAnimationBeat actionAnmationBeat) {
  if (!templateAnimationBeat) return;
  std::vector<std::string> steps;
  for (const AnimationBeatNoteData& entry : templateAnimationBeat->lsAnimationBeatNoteDatas) {
    if (entry.actionAnimationBeat != actionAnmationBeat || entry.lsAnimationIndexDatas.empty()) continue;
    // One of the entry's choices is drawn at random. If several entries share the action, the last
    // one with choices wins; if none has it, the steps stay empty and the routine ends at once.
    steps = Random::Shared().Pick(entry.lsAnimationIndexDatas).lsAnimationIndex;
  }
  StartRoutine(PlaySteps(std::move(steps)));
}

// The steps are taken by value because the routine lives on across its waits, after the caller's
// list is gone.
Routine ConvertEffectFromJson::PlaySteps(std::vector<std::string> steps) {
  for (const std::string& step : steps) {
    float longest = 0;
    // Names joined by commas start together, and the step lasts as long as the longest of them:
    // "Confetti,RingBurst" waits max(1.8, 0.8) = 1.8 s. An unknown name or an effect without a
    // timer adds no wait.
    for (const std::string& name : Split(step, ',')) {
      const Node* shown = CheckAndUseAnimationNote(name);
      if (const auto* timed = shown ? shown->GetInChildren<AutoDisableObject>() : nullptr) {
        longest = std::max(longest, timed->timer);
      }
    }
    co_await Seconds(longest);
  }
}

void ConvertEffectFromJson::DisableBeatAnimation(ActionAnimationBeat actionAnimationBeat) {
  if (!templateAnimationBeat) return;
  for (const AnimationBeatNoteData& entry : templateAnimationBeat->lsAnimationBeatNoteDatas) {
    if (entry.actionAnimationBeat != actionAnimationBeat) continue;
    // Which choice was drawn is not recorded, so the names of every choice are looked up and
    // hidden if showing.
    for (const AnimationIndexData& choice : entry.lsAnimationIndexDatas)
      DisableAnimatonByListID(choice.lsAnimationIndex);
  }
}

void ConvertEffectFromJson::DisableAnimatonByListID(const std::vector<std::string>& lsIdAnimations) {
  for (const std::string& step : lsIdAnimations) {
    for (const std::string& name : Split(step, ',')) {
      if (Node* shown = CheckVFXAvailable(name)) shown->SetActive(false);
    }
  }
}

Node* ConvertEffectFromJson::FindMade(std::string_view name, bool isActive) const {
  for (Node* made : lsGoCreateVFXes) {
    // The match is on part of the node's name, and an entry whose node is gone is passed over.
    if (made && made->IsActive() == isActive && Contains(made->name, name)) return made;
  }
  return nullptr;
}

Node* ConvertEffectFromJson::CheckVFXAvailable(std::string_view name) const { return FindMade(name, true); }
Node* ConvertEffectFromJson::CheckAndUseAnimationNote(const std::string& name) { return Show(name, false); }
Node* ConvertEffectFromJson::CheckAndUseVFX(const std::string& name) { return Show(name, true); }

Node* ConvertEffectFromJson::Show(const std::string& name, bool isAlwaysUI) {
  Node* shown = FindMade(name, false);
  if (!shown) {
    const auto prefab = std::ranges::find_if(lsGoPrefabVFXes, [&](auto& path) { return path.ends_with("/" + name); });
    if (prefab == lsGoPrefabVFXes.end()) return nullptr;
    // It is made inactive so that its parent is settled before the call below enables it, just as
    // for a reused one.
    shown = Templates::Instantiate(*prefab, transAnimGameObject, [](Node& node) { node.SetActive(false); });
    // A template shown with isAlwaysUI false must carry an AnimationBeat, since it is read here
    // without a check.
    if (isAlwaysUI || shown->Get<AnimationBeat>()->isUI) shown->SetParent(transAnimUI);
    lsGoCreateVFXes.emplace_back(shown);
  }
  shown->SetActive(true);
  return shown;
}

void ConvertEffectFromJson::ClearAllBeatAnimation() {
  // The routines go first, or a waiting one would show its next step after the clearing. Hold
  // effects are also in lsGoCreateVFXes, so dropping their own list loses none of them.
  StopAllRoutines();
  holdEffects_.clear();
  for (Node* made : std::exchange(lsGoCreateVFXes, {})) {
    if (made) made->Destroy();
  }
}

Node* ConvertEffectFromJson::ShowOverNote(const std::string& prefab, const Node& note) {
  if (!transAnimUI) return nullptr;
  Node* shown = PoolManager::Instance()->SpawnObject(prefab, PoolManager::Kind::VFX, {}, {1, 0, 0, 0}, transAnimUI);
  shown->SetPosition({Vec2(match->camera->WorldToScreenPoint(note.Position())), 0});
  // The pool may hand out an object that is already listed, and a second entry would have it
  // destroyed twice.
  if (!Contains(lsGoCreateVFXes, shown)) lsGoCreateVFXes.emplace_back(shown);
  return shown;
}

void ConvertEffectFromJson::CheckAndUseEndNoteVFX(const Node& transNote) {
  ShowOverNote(goPrefabVFXEndNote, transNote);
}

void ConvertEffectFromJson::CheckAndUseHoldNoteVFX(const Node& transNote) {
  holdEffects_.emplace_back(ShowOverNote(goPrefabVFXHoldNote, transNote));
}

void ConvertEffectFromJson::DisableHoldNoteVFX() {
  // The list is emptied as it is read, so a second call releases nothing again.
  for (Node* shown : std::exchange(holdEffects_, {})) PoolManager::Instance()->ReleaseObject(shown);
}

void ConvertEffectFromJson::ShowCoinNoteVFX(const Node& transNote) {
  // Coins are placed in the world at the note itself and are not listed, so ClearAllBeatAnimation
  // leaves them alone.
  PoolManager::Instance()
      ->SpawnObject(goPrefabVFXCoinNOte, PoolManager::Kind::VFX, {}, {1, 0, 0, 0}, transAnimGameObject)
      ->SetPosition(transNote.Position());
}

}  // namespace qv
