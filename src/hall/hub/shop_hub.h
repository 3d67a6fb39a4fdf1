// The hub's shop, recharges, nicknames, announcement, customer-service text and last game: their requests, what the
// replies bring and the CLIENT_ events raised on them. A screen that uses only these includes this header and calls
// `Shops()`; `Hub()` reaches the same members.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "hall/hub/hub_feature.h"

namespace KXPROTO {
struct CLPFLastGameQueryAck;
struct CLPFShopBuyCountItem;
}  // namespace KXPROTO

namespace coral {

class ShopHub : public HubFeature {
 public:
  void SendRechargeReq(int32_t pay_mode, int32_t shop_id, int32_t content_type);
  void SendShopQueryBuyCountReq();
  // 0 all time, 1 today, 2 real goods today; null for any other type or before the first answer.
  const std::vector<KXPROTO::CLPFShopBuyCountItem>* GetShopBuyCountData(int32_t type) const;
  void SendShopBuy(int32_t shop_id);
  void SetShopBuyCountData(int32_t shop_id);
  // Hands the purchase that the recharge-success notice reports to the feature it belongs to.
  void OnRechargeSuccess(int32_t content_type, int32_t content_id);
  void SetRealgoodsBuyCountData(int32_t goods_id);
  void SendPlayerNicknameQueryReq(int32_t user_id);
  void SendAnnouncement();
  void CheckAnnouncement();
  bool GetAnnouncementHasNew() const { return hasNewAnnouncement; }
  void GetService();
  void SendLastGameQueryReq();

  // The field, in the form screens read it.
  bool hasNewAnnouncement = false;

 protected:
  ShopHub();
  ~ShopHub();
  void Listen(BaseModule& hub);
  void Reset();

 private:
  void OnLastGameQueryAck(const KXPROTO::CLPFLastGameQueryAck& ack);

  std::optional<std::vector<KXPROTO::CLPFShopBuyCountItem>> shopBuyCountArr;
  std::optional<std::vector<KXPROTO::CLPFShopBuyCountItem>> dailyShopBuyCountArr;
  std::optional<std::vector<KXPROTO::CLPFShopBuyCountItem>> dailyrealGoodsBuyCountArr;
};

// The hub, as the screens that use only its shop, recharges and announcement see it.
ShopHub& Shops();

}  // namespace coral
