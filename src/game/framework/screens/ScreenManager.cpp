/*
 * Opens, hides and destroys the screens of one scene and decides which of them are covered. A
 * screen is found in dicUI or built from its template, registered once, shown, and then listed in
 * lsShow. Screen hooks and callbacks may call back into the manager in the middle of this, so
 * loops run over copies and state is checked again after each call. Sibling order under the
 * manager's node decides what lies on top, and Restack derives the covering from it.
 */
#include "game/framework/screens/ScreenManager.h"

#include <algorithm>

#include "engine/core/Enum.h"
#include "engine/core/Lists.h"
#include "engine/core/Log.h"
#include "engine/scene/Templates.h"
#include "game/framework/SceneName.h"
#include "game/framework/screens/Stacking.h"
#include "game/framework/screens/UIIngameManager.h"
#include "game/framework/screens/UIManager.h"

namespace qv {

void ScreenManager::Init(const Action& callback) {
  dicUI.clear();
  lsShow.clear();
  std::erase(lsUI, nullptr);
  // A copy, because OnInit runs inside Register and could add screens to lsUI.
  for (BaseUI* ui : std::vector(lsUI)) {
    Register(*ui);
    ui->SetActive(false);
  }
  callback();
}

void ScreenManager::ShowUI(UIIndex uiIndex, const UIParamRef& param, const Action& callback) {
  if (FindUIVisible(uiIndex)) return;
  // Read before Create, which enters the screen in dicUI.
  const bool isNew = !FindUI(uiIndex);
  BaseUI* ui = isNew ? Create(uiIndex) : FindUI(uiIndex);
  if (!ui) return;
  ui->ShowUI(param, callback);
  // Its set-up may have hidden or released it.
  if (ui->GetNode()->IsActive() && !Contains(lsShow, ui)) lsShow.emplace_back(ui);
  // Comes after the showing, so an override such as UIManager's has the last word on the position.
  if (isNew) OnCreated(*ui);
  if (ui->GetNode()->IsActive()) KeepUnderMessages(*ui);
  Restack();
}

void ScreenManager::HideUI(BaseUI* ui, const Action& callback) {
  // An index without a registered screen ends here too, and then the callback does not run.
  if (!ui) return;
  ui->HideUI(callback);
  // The screen stays listed if its callback made it active again.
  if (!ui->GetNode()->IsActive()) std::erase(lsShow, ui);
  Restack();
}

void ScreenManager::HideUI(UIIndex uiIndex, const Action& callback) { HideUI(FindUI(uiIndex), callback); }

void ScreenManager::HideAllUI(const Action& callback) {
  for (BaseUI* ui : std::vector(lsShow)) {
    // Hiding one screen may have hidden or released others of the copy.
    if (Contains(lsShow, ui)) HideUI(ui);
  }
  std::erase(lsShow, nullptr);
  callback();
}

void ScreenManager::HideAllUIExcept(UIIndex uiIndex, const Action& callback) {
  // The latest shown goes first.
  const std::vector topFirst(lsShow.rbegin(), lsShow.rend());
  for (BaseUI* ui : topFirst) {
    if (ui && ui->uiIndex != uiIndex && Contains(lsShow, ui)) HideUI(ui);
  }
  callback();
}

void ScreenManager::ReleaseUI(BaseUI* ui, const Action& callback) {
  if (!ui) return;
  // OnHide runs here even for a screen that is already inactive.
  HideUI(ui);
  std::erase(lsShow, ui);
  std::erase(lsUI, ui);
  // With two screens of one index, the entry may belong to the other one, which must stay
  // findable.
  if (FindUI(ui->uiIndex) == ui) dicUI.erase(ui->uiIndex);
  ui->GetNode()->Destroy();
  Restack();
  callback();
}

void ScreenManager::ReleaseUI(UIIndex uiIndex) { ReleaseUI(FindUIVisible(uiIndex)); }

BaseUI* ScreenManager::FindUI(UIIndex uiIndex) const {
  const auto found = dicUI.find(uiIndex);
  return found == dicUI.end() ? nullptr : found->second.Get();
}

BaseUI* ScreenManager::FindUIVisible(UIIndex uiIndex) const {
  const auto found = std::ranges::find_if(lsShow, [&](const BaseUI* ui) { return ui && ui->uiIndex == uiIndex; });
  return found == lsShow.end() ? nullptr : found->Get();
}

bool ScreenManager::IsUnderPopup(const Node& node) const {
  // Climbs to the direct child of the manager's node, since sibling indexes compare only under one
  // parent. A node outside the manager ends at null and counts as not covered.
  const Node* held = &node;
  while (held && held->Parent() != GetNode()) held = held->Parent();
  if (!held) return false;
  return std::ranges::any_of(lsShow, [held](const BaseUI* ui) {
    const Node* placed = ui ? ui->GetNode() : nullptr;
    return placed && placed != held && ui->IsPopup() && placed->IsActive() &&
           placed->SiblingIndex() > held->SiblingIndex();
  });
}

BaseUI* ScreenManager::Create(UIIndex uiIndex) {
  Node* node = Templates::Instantiate(ScreenPath(uiIndex), GetNode());
  if (!node) return nullptr;
  BaseUI* ui = node->Get<BaseUI>();
  if (!ui) {
    Log::Error("The template \"{}\" is no screen", ScreenPath(uiIndex));
    node->Destroy();
    return nullptr;
  }
  Register(*ui);
  lsUI.emplace_back(ui);
  return ui;
}

void ScreenManager::Register(BaseUI& ui) {
  ui.GetNode()->Rect().Stretch();
  // A popup's dim lies at its top, not inside a part of a page.
  const std::vector<Node*>& parts = ui.GetNode()->Children();
  // Looks at the root and its direct children only, so a Covering placed deeper does not make a
  // popup.
  ui.isPopup_ = ui.GetNode()->Get<Covering>() ||
                std::ranges::any_of(parts, [](const Node* part) { return part->Get<Covering>(); });
  ui.OnInit();
  // The later screen takes over the index in FindUI, while the earlier one stays in lsUI.
  if (!dicUI.insert_or_assign(ui.uiIndex, &ui).second) Log::Error("Two screens are {}", EnumName(ui.uiIndex));
}

void ScreenManager::KeepUnderMessages(BaseUI& ui) const {
  if (ui.isInFront) return;
  Node& node = *ui.GetNode();
  for (const BaseUI* message : lsShow) {
    if (!message || message == &ui || !message->isInFront || !message->GetNode()->IsActive()) continue;
    const Node& placed = *message->GetNode();
    if (placed.Parent() == node.Parent() && placed.SiblingIndex() < node.SiblingIndex()) {
      // Taking the message's index pushes the message up by one. With a page at 0, a message at 1
      // and the new screen at 2, the screen moves to 1 and the message to 2.
      node.SetSiblingIndex(placed.SiblingIndex());
    }
  }
}

void ScreenManager::Restack() {
  std::vector<BaseUI*> shown;
  for (BaseUI* ui : lsUI) {
    if (!ui) continue;
    if (ui->GetNode()->IsActive() && Contains(lsShow, ui))
      shown.push_back(ui);
    else
      ui->SetCovered(false);
  }
  // Topmost first, so that one pass can carry down whether a popup has been met.
  std::ranges::sort(shown, std::ranges::greater{}, [](const BaseUI* ui) { return ui->GetNode()->SiblingIndex(); });
  bool isUnderPopup = false;
  for (BaseUI* ui : shown) {
    // Set before the screen's own popup state is added, so a popup does not cover itself. With a
    // page at 0 and popups at 1 and 2, the popup at 2 stays visible, and the popup at 1 and the
    // page are covered.
    ui->SetCovered(isUnderPopup);
    isUnderPopup |= ui->IsPopup();
  }
}

ScreenManager* Screens() {
  if (SceneName::IsMatch()) return UIIngameManager::Instance();
  if (ScreenManager* menu = UIManager::Find()) return menu;
  if (ScreenManager* other = UIIngameManager::Find()) return other;
  return UIManager::Instance();
}

std::string ScreenPath(UIIndex uiIndex) { return "UI/" + std::string(EnumName(uiIndex)); }

}  // namespace qv
