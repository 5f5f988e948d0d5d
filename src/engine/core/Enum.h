#pragma once

#include <array>
#include <optional>
#include <span>
#include <string_view>
#include <utility>

namespace qv {
namespace detail {

inline constexpr int kNamedEnumValues = 96;

template <auto value>
consteval std::string_view EnumeratorName() {
  // The compiler writes "[value = qv::Rarity::Epic]", or "[value = (qv::Rarity)9]" for a value with no name.
  std::string_view text = __PRETTY_FUNCTION__;
  text.remove_suffix(1);
  text.remove_prefix(text.find_last_of(":) ") + 1);
  return text[0] >= '0' && text[0] <= '9' ? std::string_view() : text;
}

template <class E, int... values>
consteval auto EnumeratorNames(std::integer_sequence<int, values...>) {
  return std::array{EnumeratorName<static_cast<E>(values)>()...};
}

template <class E>
inline constexpr auto kEnumNames = EnumeratorNames<E>(std::make_integer_sequence<int, kNamedEnumValues>());

std::optional<int> FindEnumerator(std::span<const std::string_view> names, std::string_view text);

}  // namespace detail

/// The member's name as it is written in the code; empty when there is none. Covers the values 0 to 95.
template <class E>
constexpr std::string_view EnumName(E value) {
  const int index = static_cast<int>(value);
  return index >= 0 && index < detail::kNamedEnumValues ? detail::kEnumNames<E>[index] : std::string_view();
}

/// The member that `text` names, in any case or by its number.
template <class E>
std::optional<E> ParseEnum(std::string_view text) {
  const std::optional<int> value = detail::FindEnumerator(detail::kEnumNames<E>, text);
  return value ? std::optional(static_cast<E>(*value)) : std::nullopt;
}

}  // namespace qv
