#pragma once

#include <concepts>
#include <memory>
#include <typeinfo>

namespace qv {

/// The base of the records in which screens get their inputs.
struct UIParam {};

/// A parameter record of any type, or none. It is shared between the opener and the screen, never copied.
class UIParamRef {
 public:
  UIParamRef() = default;
  UIParamRef(std::nullptr_t) {}
  template <std::derived_from<UIParam> T>
  UIParamRef(std::shared_ptr<T> record) : record_(std::move(record)), type_(&typeid(T)) {}
  template <std::derived_from<UIParam> T>
  UIParamRef(T record) : UIParamRef(std::make_shared<T>(std::move(record))) {}

  /// Null when there is no record of that type.
  template <class T>
  std::shared_ptr<T> As() const {
    return *type_ == typeid(T) ? std::static_pointer_cast<T>(record_) : nullptr;
  }

  /// A record with its defaults when there is none of that type.
  template <class T>
  std::shared_ptr<T> OrDefault() const {
    return As<T>() ? As<T>() : std::make_shared<T>();
  }

 private:
  std::shared_ptr<UIParam> record_;
  const std::type_info* type_ = &typeid(void);
};

}  // namespace qv
