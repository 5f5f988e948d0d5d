#pragma once

#include <any>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "game/framework/ObserverNameEvent.h"
#include "game/framework/Singleton.h"

namespace qv {

/// What a notice carries. It converts to the type that was sent, so a listener simply takes that type, or nothing.
class ObserverValue {
 public:
  ObserverValue() = default;

  template <class T>
  static ObserverValue Of(T value) {
    ObserverValue result;
    if constexpr (std::is_convertible_v<T, std::string_view>) {
      result.value_ = std::string(value);
    } else {
      result.value_ = std::move(value);
    }
    return result;
  }

  /// Null when it carries nothing, or something else.
  template <class T>
  const T* As() const {
    return std::any_cast<T>(&value_);
  }

  template <class T>
  operator T() const {
    return std::any_cast<T>(value_);
  }

 private:
  std::any value_;
};

namespace OrnBase::DesignPattern {

/// The event bus. Delivery is synchronous, over a copy of the topic's listeners, and never reaches a destroyed one.
class Observer : public SingletonMono<Observer> {
 public:
  using CallBackObserver = Callback<const ObserverValue&>;

  /// With a `gate`, the callback is heard only while that component is active and enabled.
  void AddObserver(std::string_view topicName, CallBackObserver callbackObserver, Component* gate = nullptr);
  void RemoveObserver(std::string_view topicName, const CallBackObserver& callbackObserver);

  void Notify(std::string_view topicName) { Deliver(topicName, {}); }
  template <class OData>
  void Notify(std::string_view topicName, OData data) {
    Deliver(topicName, ObserverValue::Of(std::move(data)));
  }

 private:
  struct Subscription {
    CallBackObserver callback;
    Ref<Component> gate;
    bool isGated;
  };

  std::vector<Subscription>& Subscriptions(std::string_view topicName);
  void Deliver(std::string_view topicName, const ObserverValue& value);

  std::map<std::string, std::vector<Subscription>, std::less<>> dictObserver;
};

}  // namespace OrnBase::DesignPattern

using OrnBase::DesignPattern::Observer;

/// Tells the topic's listeners, with one value or none.
template <class... Value>
void Notify(std::string_view topic, Value... value) {
  if (Observer* bus = Observer::Instance()) bus->Notify(topic, std::move(value)...);
}

/// The usual subscription, made once in `Awake`: the component hears the topic whenever it is active and enabled.
template <class T, class Member>
void Listen(T* component, std::string_view topic, Member member) {
  if (Observer* bus = Observer::Instance()) bus->AddObserver(topic, {component, member}, component);
}

}  // namespace qv
