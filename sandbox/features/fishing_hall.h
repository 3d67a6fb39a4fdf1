// The fishing hall: the entry notice on joining the fishing group, entering and leaving the site, and how full the
// rooms are.
#pragma once

#include "sandbox/feature.h"

namespace KXPROTO {
struct CLFMEnterSiteAck;
struct CLFMEnterSiteReq;
struct CLFMExitSiteAck;
struct CLFMExitSiteReq;
struct CLFMRoomUserCountDetailAck;
struct CLFMRoomUserCountDetailReq;
struct CLFMRoomUserCountSummaryAck;
struct CLFMRoomUserCountSummaryReq;
}  // namespace KXPROTO

namespace coral::sandbox {

class FishingRoomFeature;

class FishingHallFeature final : public Feature {
 public:
  explicit FishingHallFeature(Sandbox& sandbox);

  void OnStart() override;
  void OnJoinGroup(Session& session, int32_t group) override;
  void OnQuitGroup(Session& session, int32_t group) override;
  void OnLogout(Session& session) override;

 private:
  KXPROTO::CLFMEnterSiteAck EnterSite(Account& player, const KXPROTO::CLFMEnterSiteReq& request);
  KXPROTO::CLFMExitSiteAck ExitSite(Account& player, const KXPROTO::CLFMExitSiteReq& request);
  KXPROTO::CLFMRoomUserCountSummaryAck Summary(Account& player, const KXPROTO::CLFMRoomUserCountSummaryReq& request);
  KXPROTO::CLFMRoomUserCountDetailAck Detail(Account& player, const KXPROTO::CLFMRoomUserCountDetailReq& request);

  FishingRoomFeature* rooms_ = nullptr;
};

}  // namespace coral::sandbox
