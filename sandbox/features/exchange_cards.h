// Exchange cards: a count that a player holds. An ordinary player uses cards for gold; a businessman sends them to
// another player's account.
#pragma once

#include <cstdint>

#include "net/protocol/platform/exchange_cards.h"
#include "sandbox/feature.h"

namespace coral::sandbox {

class ExchangeCardsFeature final : public Feature {
 public:
  static constexpr int64_t kGoldPerCard = 10'000;

  struct Cards {
    int64_t count = 0;
  };

  explicit ExchangeCardsFeature(Sandbox& sandbox);

 private:
  CLPFCdkeyUseReqAck Use(Account& player, const CLPFCdkeyUseReq& request);
  CLPFCdkeySendAck Send(Account& player, const CLPFCdkeySendReq& request);
};

}  // namespace coral::sandbox
