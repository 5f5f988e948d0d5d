#include "platform/store/TestStore.h"

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "platform/store/Currency.h"

namespace qv {
namespace {

TEST(TestStoreTest, EveryRequestIsAnsweredOnceAndLaterWithItsOwnId) {
  Engine engine;
  TestStore store("EUR");
  store.Initialize({{.id = "a", .price = 2}, {.id = "b"}});
  engine.Step(0.1);
  EXPECT_EQ(store.FindProduct("a")->localizedPrice, "€2.00");

  std::vector<std::string> answers;
  const AppStore::Result note =
      Unowned([&](bool isPaid, const std::string& id) { answers.push_back(id + (isPaid ? " paid" : " failed")); });
  for (const char* id : {"unknown", "a", "b"}) store.Purchase(id, note);
  store.Answer(true);
  store.Answer(true);
  EXPECT_TRUE(answers.empty());
  engine.Step(0.1);
  EXPECT_EQ(answers, (std::vector<std::string>{"unknown failed", "b failed", "a paid"}));
}

TEST(TestStoreTest, TheCurrencyFollowsTheLocalesCountry) {
  const std::pair<const char*, const char*> cases[] = {{"de_DE.UTF-8", "EUR"}, {"de_CH", "CHF"}, {"en_GB", "GBP"},
                                                       {"C.UTF-8", "USD"},     {"en_", "USD"},   {"", "USD"}};
  for (const auto& [locale, currency] : cases) EXPECT_EQ(CurrencyOfLocale(locale), currency) << locale;
}

}  // namespace
}  // namespace qv
