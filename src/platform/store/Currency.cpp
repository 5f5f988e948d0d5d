/*
 * Turns the machine's locale into a currency code and a price into text, all from the small tables
 * below. Nothing is kept between calls: the text from MonetaryLocale can go to CurrencyOfLocale,
 * and the code from that to FormatPrice.
 */
#include "platform/store/Currency.h"

#include <cstdlib>
#include <utility>

#include "engine/core/Format.h"
#include "engine/core/Strings.h"

namespace qv {
namespace {

constexpr auto kDollar = "USD";
constexpr size_t kCountryLength = 2;

constexpr std::string_view kEuroCountries = "AT BE CY DE EE ES FI FR GR HR IE IT LT LU LV MT NL PT SI SK";
/// Each of these codes begins with its country's.
constexpr std::string_view kNationalCurrencies =
    "AED ARS AUD BDT BGN BHD BRL CAD CHF CLP CNY COP CZK DKK EGP GBP GHS HKD HUF IDR ILS INR JOD JPY KES KRW KWD MAD "
    "MXN MYR NGN NOK NZD OMR PEN PHP PKR PLN QAR RON RUB SAR SEK SGD THB TRY TWD UAH UYU VND ZAR";

constexpr std::pair<std::string_view, const char*> kSigns[] = {{kDollar, "$"}, {"EUR", "€"}, {"GBP", "£"}};

}  // namespace

// The first variable that is set and not empty wins, so LC_ALL overrides LC_MONETARY, and that
// overrides LANG.
std::string MonetaryLocale() {
  for (const char* variable : {"LC_ALL", "LC_MONETARY", "LANG"}) {
    if (const char* locale = std::getenv(variable); locale && *locale) return locale;
  }
  return {};
}

std::string CurrencyOfLocale(std::string_view locale) {
  const size_t separator = locale.find('_');
  if (separator == locale.npos) return kDollar;
  // "de_DE.UTF-8" gives "DE". A locale that ends in its underscore gives an empty country, which
  // matches no entry and so ends in dollars.
  const std::string_view country = locale.substr(separator + 1, kCountryLength);
  for (const std::string& euroCountry : Split(kEuroCountries, ' ')) {
    if (euroCountry == country) return "EUR";
  }
  for (const std::string& currency : Split(kNationalCurrencies, ' ')) {
    // "sv_SE" gives "SE", which "SEK" begins with.
    if (currency.substr(0, kCountryLength) == country) return currency;
  }
  return kDollar;
}

std::string FormatPrice(float price, std::string_view currencyCode) {
  const std::string amount = FormatFixed(price, 2);
  for (const auto& [code, sign] : kSigns) {
    if (code == currencyCode) return sign + amount;
  }
  return amount + " " + std::string(currencyCode);
}

}  // namespace qv
