// What the hub's parts keep, as far as the screens can see it, as text: the reply rule test compares it before and
// after each reply. A part's reader sits with the other tests of that part, so that the part's header is read by its
// own tests; the reply rule test reads the rest itself.
#pragma once

#include <iterator>
#include <memory>
#include <optional>
#include <string>

namespace coral::test {

template <class T>
std::string Sized(const T& list) {
  return std::to_string(std::size(list));
}
template <class T>
std::string Held(const std::optional<T>& value) {
  return value ? "held" : "absent";
}
template <class T>
std::string Held(const std::shared_ptr<T>& value) {
  return value ? "held" : "absent";
}

// The shop's buy counts, the lucky number and the guilds, beside the hub's rules.
std::string ShopKept();
std::string LuckyNumberKept();
std::string GuildsKept();
// The daily packages, the two investments, the bindings and the exchange cards, beside the sign-in and the prices.
std::string DailyChargeKept();
std::string InvestmentsKept();
std::string BindingsKept();
std::string ExchangeCardsKept();

}  // namespace coral::test
