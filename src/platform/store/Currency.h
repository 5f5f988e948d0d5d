#pragma once

#include <string>
#include <string_view>

namespace qv {

/// The locale in which this machine writes money, such as "de_DE.UTF-8"; empty when none is set.
std::string MonetaryLocale();
/// The ISO 4217 code for a locale's country; "USD" when it names none that is known.
std::string CurrencyOfLocale(std::string_view locale);
/// "$4.99", or "4.99 SEK" for a currency without a sign of its own.
std::string FormatPrice(float price, std::string_view currencyCode);

}  // namespace qv
