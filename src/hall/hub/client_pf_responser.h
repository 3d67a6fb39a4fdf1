// The hall module's notices: balances, items, levels and guild membership go to the profile, purchases to the hub's
// shop, mail and announcements onto the bus, and a published configuration to the table loader.
#pragma once

#include "net/module_responser.h"

namespace KXPROTO {
struct CLPFClientConfigPublishNtf;
struct CLPFGuildJoinResponseNtf;
struct CLPFItemCountChangeNtf;
struct CLPFLevelExpChangedNtf;
struct CLPFLevelUpNtf;
struct CLPFRechargeSuccessNtf;
struct CLPFResChangedNtf;
struct CLPFResSyncNtf;
struct CLPFVipExpChangedNtf;
}  // namespace KXPROTO

namespace coral {

class ClientPFResponser final : public ClientPFResponserBase {
 public:
  ClientPFResponser();

 private:
  void onRecv_CLPFResSyncNtf(const KXPROTO::CLPFResSyncNtf& notice);
  void onRecv_CLPFResChangedNtf(const KXPROTO::CLPFResChangedNtf& notice);
  void onRecv_CLPFItemCountChangeNtf(const KXPROTO::CLPFItemCountChangeNtf& notice);
  void onRecv_CLPFRechargeSuccessNtf(const KXPROTO::CLPFRechargeSuccessNtf& notice);
  void onRecv_CLPFLevelExpChangedNtf(const KXPROTO::CLPFLevelExpChangedNtf& notice);
  void onRecv_CLPFLevelUpNtf(const KXPROTO::CLPFLevelUpNtf& notice);
  void onRecv_CLPFVipExpChangedNtf(const KXPROTO::CLPFVipExpChangedNtf& notice);
  void onRecv_CLPFGuildJoinResponseNtf(const KXPROTO::CLPFGuildJoinResponseNtf& notice);
  void onRecv_CLPFClientConfigPublishNtf(const KXPROTO::CLPFClientConfigPublishNtf& notice);
};

}  // namespace coral
