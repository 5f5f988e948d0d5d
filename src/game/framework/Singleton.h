#pragma once

#include "engine/Engine.h"
#include "engine/core/TypeName.h"
#include "engine/scene/Scenes.h"

namespace qv {

/// The base of a manager that exists once. Ask again after a scene load instead of keeping the result.
template <class T, class Base = Component>
class SingletonMono : public Base {
 public:
  /// The manager, made on a new node of the active scene when there is none. Null only during shutdown.
  static T* Instance() {
    if (!Find() && !Engine::IsQuitting()) {
      Node::Create(TypeName(typeid(T)), nullptr, [](Node& node) { singleton = node.Add<T>(); });
    }
    return singleton;
  }

  /// The same without making one.
  static T* Find() {
    if (singleton && singleton->GetNode()->GetScene()->IsBeingReplaced()) singleton = nullptr;
    if (!singleton) singleton = Scenes::Find<T>();
    return singleton;
  }

 private:
  static inline Ref<T> singleton;
};

/// The same for a class that is no component.
template <class T>
class Singleton {
 public:
  static T* Instance() {
    static T singleton;
    return &singleton;
  }
};

}  // namespace qv
