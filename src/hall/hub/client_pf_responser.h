// The hall module's notices: balances, items, levels and guild membership go to the profile, purchases to the hub's
// shop, mail and announcements onto the bus, and a published configuration to the table loader.
#pragma once

#include "net/module_responser.h"

namespace kxproto {
struct CLPFClientConfigPublishNtf;
struct CLPFGuildJoinResponseNtf;
struct CLPFItemCountChangeNtf;
struct CLPFLevelExpChangedNtf;
struct CLPFLevelUpNtf;
struct CLPFRechargeSuccessNtf;
struct CLPFResChangedNtf;
struct CLPFResSyncNtf;
struct CLPFVipExpChangedNtf;
}  // namespace kxproto

namespace coral {

class ClientPFResponser final : public ClientPFResponserBase {
 public:
  ClientPFResponser();

 private:
  void OnRecvClpfResSyncNtf(const kxproto::CLPFResSyncNtf& notice);
  void OnRecvClpfResChangedNtf(const kxproto::CLPFResChangedNtf& notice);
  void OnRecvClpfItemCountChangeNtf(const kxproto::CLPFItemCountChangeNtf& notice);
  void OnRecvClpfRechargeSuccessNtf(const kxproto::CLPFRechargeSuccessNtf& notice);
  void OnRecvClpfLevelExpChangedNtf(const kxproto::CLPFLevelExpChangedNtf& notice);
  void OnRecvClpfLevelUpNtf(const kxproto::CLPFLevelUpNtf& notice);
  void OnRecvClpfVipExpChangedNtf(const kxproto::CLPFVipExpChangedNtf& notice);
  void OnRecvClpfGuildJoinResponseNtf(const kxproto::CLPFGuildJoinResponseNtf& notice);
  void OnRecvClpfClientConfigPublishNtf(const kxproto::CLPFClientConfigPublishNtf& notice);
};

}  // namespace coral
