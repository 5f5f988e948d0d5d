/*
 * Keeps a registry of overlays by name and passes calls to show, hide or cancel on to them. The
 * entry list is the source, and the map used for look-ups is rebuilt from it, so both must change
 * together. Overlays that wait for an action sit in a separate list until a broadcast ends them.
 * While the manager is disabled, `TutorialHandler::Begin` does not bring up an overlay.
 */
#include "game/tutorial/TutorialManager.h"

#include "engine/core/Log.h"
#include "game/tutorial/TutorialHandler.h"

namespace qv {

std::string TutorialManager::SharedName(int index) {
  return "TutorialName" + (index == 0 ? std::string() : std::to_string(index));
}

void TutorialManager::Awake() { RebuildMap(); }

void TutorialManager::ShowTutorial(std::string_view name) {
  if (TutorialHandler* overlay = FindHandler(name)) overlay->Begin();
}

void TutorialManager::HideTutorial(std::string_view name) {
  if (TutorialHandler* overlay = FindHandler(name)) overlay->End();
}

void TutorialManager::CancelTutorial(std::string_view name) {
  if (TutorialHandler* overlay = FindHandler(name)) overlay->Cancel();
}

void TutorialManager::CancelAllTutorials() {
  for (const auto& [name, overlay] : tutorialHandlers) overlay->Cancel();
}

void TutorialManager::DeactivateTutorialHandlers() {
  for (const auto& [name, overlay] : tutorialHandlers) overlay->SetActive(false);
}

TutorialHandler* TutorialManager::FindHandler(std::string_view name) const {
  // The map's transparent comparison finds a `string_view` without building a string.
  const auto found = tutorialHandlers.find(name);
  return found == tutorialHandlers.end() ? nullptr : found->second.Get();
}

void TutorialManager::FindTutorialHandlersInChildren() {
  tutorialHandlerEntries.clear();
  // Inactive overlays are included, as an overlay stays hidden until it begins.
  for (TutorialHandler* overlay : GetNode()->GetAllInChildren<TutorialHandler>(true)) {
    tutorialHandlerEntries.push_back({overlay->GetNode()->name, overlay});
  }
  RebuildMap();
}

void TutorialManager::DuplicateTutorialHanders() {
  if (tutorialHandlerEntries.empty()) return;
  // Index 0 is the plain name, so copies count from 1. With "TutorialName" and "TutorialName1"
  // present, the copy becomes "TutorialName2".
  int index = 1;
  while (FindHandler(SharedName(index))) ++index;
  const Node* original = tutorialHandlerEntries.front().handler->GetNode();
  Node* copy = original->Clone(original->Parent());
  copy->name = SharedName(index);
  tutorialHandlerEntries.push_back({copy->name, copy->Get<TutorialHandler>()});
  // The map gets the copy as well as the list, so it can be found at once and survives the next
  // rebuild.
  tutorialHandlers[copy->name] = copy->Get<TutorialHandler>();
}

void TutorialManager::AddAwaitingActionForTutorial(TutorialHandler* overlay, const std::string& action) {
  // An overlay waits for one action at a time: a new registration replaces the one from an earlier
  // showing.
  std::erase_if(TutorialsAwaitingAction, [overlay](const auto& entry) { return entry.handler.Get() == overlay; });
  TutorialsAwaitingAction.push_back({action, overlay});
}

void TutorialManager::BroadcastTutorialAction(std::string_view action) {
  const auto awaitsIt = [action](const TutorialAwaitingAction& entry) { return entry.AwaitingAction == action; };
  // The loop runs over a copy, because `End` can lead to a callback that registers a new wait and
  // changes the list. A wait added that way, even for the same action, is kept for the next
  // broadcast.
  const std::vector<TutorialAwaitingAction> waiting = TutorialsAwaitingAction;
  std::erase_if(TutorialsAwaitingAction, awaitsIt);
  for (const TutorialAwaitingAction& entry : waiting) {
    // The reference is empty if the overlay was destroyed while it waited.
    if (awaitsIt(entry) && entry.handler) entry.handler->End();
  }
}

void TutorialManager::DisableTutorialManager() {
  // Disabled before the cancelling, so an overlay that begins meanwhile does not show.
  isEnabled = false;
  CancelAllTutorials();
}

void TutorialManager::RebuildMap() {
  tutorialHandlers.clear();
  for (const auto& [name, overlay] : tutorialHandlerEntries) {
    // `emplace` leaves an existing name alone, so the first overlay with it stays registered and
    // the later one is only logged.
    if (!tutorialHandlers.emplace(name, overlay).second) Log::Error("Duplicate Tutorial Name found: {}", name);
  }
}

}  // namespace qv
