// What the player does with items in the hall: the two investments (sold through the shop, their rewards fetched
// here), the cannon forge, the magic trade, warhead composition and redeem codes.
#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>

#include "sandbox/feature.h"

namespace kxproto {
struct CLFMGunForgeAck;
struct CLFMGunForgeReq;
struct CLPFCdkeyFetchRewardAck;
struct CLPFCdkeyFetchRewardReq;
struct CLPFInvestCostFetchRewardAck;
struct CLPFInvestCostFetchRewardReq;
struct CLPFInvestGunFetchRewardAck;
struct CLPFInvestGunFetchRewardReq;
struct CLPFMagicTradeInAck;
struct CLPFMagicTradeInReq;
struct CLPFMagicTradeOutAck;
struct CLPFMagicTradeOutReq;
struct CLPFWarheadExchangeAck;
struct CLPFWarheadExchangeReq;
}  // namespace kxproto

namespace coral::sandbox {

class ItemsFeature final : public Feature {
 public:
  // A forge without the crystal succeeds this often, in percent; tests set it to 0 or 100.
  int forge_success_percent = 50;
  // The codes that can be redeemed, each once by each player, with what they give.
  std::map<std::string, Items> codes = {{"CORAL2026FUN", {ItemInfo{0, 2, 8'888}, ItemInfo{0, 1, 20}}}};

  // The magic value's item and factor, fixed while any is held.
  struct MagicHolding {
    ItemKey item{};
    int64_t factor = 0;
  };
  struct Redeemed {
    std::set<std::string> codes;
  };

  explicit ItemsFeature(Sandbox& sandbox);

 private:
  void OnStart() override;
  void AddLoginExtras(Account& player, ValueMap& extras) override;

  CLPFInvestGunFetchRewardAck FetchGunReward(Account& player, const CLPFInvestGunFetchRewardReq& request);
  CLPFInvestCostFetchRewardAck FetchCostReward(Account& player, const CLPFInvestCostFetchRewardReq& request);
  kxproto::CLFMGunForgeAck Forge(Account& player, const kxproto::CLFMGunForgeReq& request);
  CLPFMagicTradeInAck TradeIn(Account& player, const CLPFMagicTradeInReq& request);
  CLPFMagicTradeOutAck TradeOut(Account& player, const CLPFMagicTradeOutReq& request);
  CLPFWarheadExchangeAck ExchangeWarheads(Account& player, const CLPFWarheadExchangeReq& request);
  CLPFCdkeyFetchRewardAck Redeem(Account& player, const CLPFCdkeyFetchRewardReq& request);
};

}  // namespace coral::sandbox
