/*
 * Keeps the subscriptions of each topic and delivers notices to them. Dead callbacks are cleared
 * out when someone next subscribes to the topic.
 */
#include "game/framework/Observer.h"

#include "engine/core/Lists.h"

namespace qv::OrnBase::DesignPattern {

void Observer::AddObserver(std::string_view topicName, CallBackObserver callbackObserver, Component* gate) {
  std::vector<Subscription>& subscriptions = Subscriptions(topicName);
  std::erase_if(subscriptions, [](const Subscription& old) { return !old.callback; });
  // Subscribing the same callback again changes nothing, and the first gate stays in force.
  if (FindBy(subscriptions, &Subscription::callback, callbackObserver)) return;
  // Whether there was a gate is stored separately, because the reference reads as null once the
  // component is gone and would then look like no gate.
  subscriptions.push_back({std::move(callbackObserver), gate, gate != nullptr});
}

void Observer::RemoveObserver(std::string_view topicName, const CallBackObserver& callbackObserver) {
  std::erase_if(Subscriptions(topicName), [&](const Subscription& old) { return old.callback == callbackObserver; });
}

std::vector<Observer::Subscription>& Observer::Subscriptions(std::string_view topicName) {
  const auto found = dictObserver.find(topicName);
  return found != dictObserver.end() ? found->second : dictObserver[std::string(topicName)];
}

void Observer::Deliver(std::string_view topicName, const ObserverValue& value) {
  // Collected first, so that a listener may subscribe or unsubscribe during delivery without
  // disturbing the loop.
  std::vector<CallBackObserver> listeners;
  for (const auto& [callback, gate, isGated] : Subscriptions(topicName)) {
    if (!isGated || (gate && gate->IsActiveAndEnabled())) listeners.push_back(callback);
  }
  for (const CallBackObserver& listener : listeners) listener(value);
}

}  // namespace qv::OrnBase::DesignPattern
