/*
 * Keeps the card count in each account's state and answers three requests about it: the number
 * held, cards turned into gold and cards sent to another account. Using and sending check
 * everything first and change the counts only after the last check, so a refused request costs
 * nothing.
 */
#include "sandbox/features/exchange_cards.h"

#include <limits>

#include "sandbox/roster.h"

namespace coral::sandbox {
namespace {

constexpr int kTooFewCards = 1;
constexpr int kBadUseCount = 2;
constexpr int kNoSuchPlayer = 2;
constexpr int kToSelf = 3;
constexpr int kBadSendCount = 4;

}  // namespace

ExchangeCardsFeature::ExchangeCardsFeature(Sandbox& sandbox) : Feature(sandbox) {
  On<CLPFCdkeyNumReq>([](Account& player) { return CLPFCdkeyNumAck{.cdkey_Num = player.State<Cards>().count}; });
  On(&ExchangeCardsFeature::Use);
  On(&ExchangeCardsFeature::Send);
}

CLPFCdkeyUseReqAck ExchangeCardsFeature::Use(Account& player, const CLPFCdkeyUseReq& request) {
  Cards& cards = player.State<Cards>();
  // Bounding the count by the int64 maximum divided by kGoldPerCard keeps the product below from
  // overflowing. With the rate of 10,000, using 3 cards pays 30,000 gold.
  Require(request.cdkey_Num > 0 && request.cdkey_Num <= std::numeric_limits<int64_t>::max() / kGoldPerCard,
          kBadUseCount);
  Require(request.cdkey_Num <= cards.count, kTooFewCards);
  cards.count -= request.cdkey_Num;
  Give(player, {ItemInfo::Of(kGoldItem, request.cdkey_Num * kGoldPerCard)});
  return {.cdkey_Num = cards.count};
}

CLPFCdkeySendAck ExchangeCardsFeature::Send(Account& player, const CLPFCdkeySendReq& request) {
  Cards& cards = player.State<Cards>();
  Account* receiver = sandbox_.GetRoster().Find(request.dest_user_id);
  Require(receiver != nullptr, kNoSuchPlayer);
  Require(receiver != &player, kToSelf);
  Require(request.cdkey_Num > 0, kBadSendCount);
  Require(request.cdkey_Num <= cards.count, kTooFewCards);
  cards.count -= request.cdkey_Num;
  receiver->State<Cards>().count += request.cdkey_Num;
  return {.cdkey_Num = cards.count};
}

}  // namespace coral::sandbox
