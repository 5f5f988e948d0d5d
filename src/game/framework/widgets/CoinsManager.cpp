/*
 * Plays one particle flight at a time from a start node to a target, followed by a flash there.
 * SetTarget first settles a callback still owed, then gives the shared emitter the item's picture
 * and starts it; the emitter's end leads to OnArrived, which shows the flash and runs the new
 * callback. While either effect plays, LateUpdate has Lay decide again how the layer is sorted
 * against the screens. CoinsView fills the picture table and both references, which a flight
 * needs.
 */
#include "game/framework/widgets/CoinsManager.h"

#include "engine/assets/Sprite.h"
#include "engine/core/Enum.h"
#include "engine/core/Lists.h"
#include "engine/core/Strings.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Interface.h"
#include "engine/ui/MeantOverlap.h"
#include "engine/ui/NodeSpec.h"
#include "engine/ui/UIParticles.h"
#include "game/framework/screens/ScreenManager.h"

namespace qv {
namespace {

constexpr ParticleBurst kBurst{.time = 0.3f, .count = 10};
constexpr float kItemSize = 84;
constexpr int kSortingOrder = 200;

// The table must follow the order of the enumerators, since SetTarget indexes it by their value.
// The three names pushed first take 0 to 2, so the loop goes on from 3, Coin_Xmas, up to
// Coin_Easter. An item with no picture under its own name gets the coin's.
std::vector<FlyAnimData> FlyingItems() {
  std::vector<FlyAnimData> items;
  for (const char* currency : {"coin", "gem", "ticket"}) items.push_back({Sprite::Find(currency), kItemSize});
  for (int index = Count(items); index <= static_cast<int>(FlyAnimItemIndex::Coin_Easter); ++index) {
    const std::string_view token = EnumName(static_cast<FlyAnimItemIndex>(index));
    items.push_back({Sprite::Find(Sprite::Exists(token) ? token : "coin"), kItemSize});
  }
  return items;
}

// Leaves out the picture, size and bursts, which SetTarget sets for each flight before it calls
// Play.
void SetUpFlight(UIParticles& particles) {
  particles.playOnEnable = false;
  particles.emitter.settings = {.duration = 0,
                                .lifetime = {0.7f, 1.1f},
                                .speed = {500, 1100},
                                .rotation = {-25, 25},
                                .drag = 6,
                                .sizeOverLife = {0.4f, 1.1f, 1, 1, 0.7f},
                                .attractionDelay = 0.35f};
}

void SetUpFlash(UIParticles& particles) {
  particles.emitter.settings = {.picture = Sprite::Find("sparkle"),
                                .duration = 0,
                                .bursts = {{.time = 0, .count = 8}},
                                .lifetime = 0.45f,
                                .speed = {200, 420},
                                .size = {32, 56},
                                .drag = 5,
                                .sizeOverLife = {1, 1, 0}};
}

}  // namespace

void CoinsManager::SetTarget(Node* start, Node* target, std::string_view item, Action callback) {
  // A callback may start a flight of its own.
  while (pendingCallback) std::exchange(pendingCallback, {})();
  // With either end missing there is no flight, but the callback still runs, so a caller waiting
  // on it goes on.
  if (!start || !target) return callback();
  goVFX->SetPosition(target->Position());
  // Hidden first, so that OnArrived's activation is a real change even if the last flash is still
  // up.
  goVFX->SetActive(false);

  const FlyAnimData& data = lsFlyAnimDatas.at(static_cast<size_t>(GetItemTypeFromString(item)));
  ParticleSettings& settings = coinAnim->emitter.settings;
  settings.picture = data.texture;
  settings.size = data.sizeAnim;
  settings.bursts = {kBurst};
  coinAnim->emitter.Clear();
  coinAnim->GetNode()->SetPosition(start->Position());
  coinAnim->attractor = target;
  target_ = target;
  // Reads target_, so it comes after the assignment, and before Play so that the first frame is
  // already sorted rightly.
  Lay();

  pendingCallback = std::move(callback);
  // The emitter is reused; without this a second flight would call OnArrived twice.
  coinAnim->onFinished.RemoveAllListeners();
  coinAnim->onFinished.AddListener({this, &CoinsManager::OnArrived});
  coinAnim->Play();
}

FlyAnimItemIndex CoinsManager::GetItemTypeFromString(std::string_view text) {
  for (int index = 0; index <= static_cast<int>(FlyAnimItemIndex::Coin_Easter); ++index) {
    const auto item = static_cast<FlyAnimItemIndex>(index);
    if (EqualsIgnoreCase(text, EnumName(item))) return item;
  }
  return FlyAnimItemIndex::Coin;
}

void CoinsManager::LateUpdate() {
  if (coinAnim->IsPlaying() || goVFX->Get<UIParticles>()->IsPlaying()) Lay();
}

void CoinsManager::Lay() {
  Node* layer = GetNode();
  const Node* screensNode = layer->Parent();
  const ScreenManager* screens = screensNode ? screensNode->Get<ScreenManager>() : nullptr;
  const Node* holder = target_.Get();
  while (holder && holder->Parent() != screensNode) holder = holder->Parent();
  const bool isManaged = holder && screens;
  const bool isUnderPopup = isManaged && (!target_->IsActiveInHierarchy() || screens->IsUnderPopup(*target_));
  // Nor is a counter seen that its screens do not paint, as the top bar while a shop opened from the settings stands
  // in for it: the flight then passes under every screen rather than over the words of the one that shows.
  const bool isSeen = !isManaged || (!isUnderPopup && ui::IsShown(*target_));
  layer->Get<Canvas>()->overrideSorting = isSeen;
  layer->Get<MeantOverlap>()->SetEnabled(isSeen);
  // A holder at index 2 under a popup puts the layer at 3, next to the screen that has the
  // counter.
  if (!isSeen) layer->SetSiblingIndex(isUnderPopup ? holder->SiblingIndex() + 1 : 0);
}

void CoinsManager::OnArrived() {
  goVFX->SetActive(true);
  // Emptied before it is called, so a callback that calls SetTarget neither runs twice nor loses
  // the new flight's callback.
  std::exchange(pendingCallback, {})();
}

NodeSpec CoinsView(CoinsManager& coins) {
  coins.lsFlyAnimDatas = FlyingItems();
  return Group({NodeSpec().Size(0).With<UIParticles>(SetUpFlight).Into(coins.coinAnim),
                NodeSpec().Size(0).With<UIParticles>(SetUpFlash).Hidden().Into(coins.goVFX)})
      .Stretch()
      .SortingOrder(kSortingOrder)
      .Named("Coins")
      .MeantToOverlap("what was earned flies over the screen to its counter, and flashes there, for a moment");
}

}  // namespace qv
