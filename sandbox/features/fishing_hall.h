// The fishing hall: the entry notice on joining the fishing group, entering and leaving the site, and how full the
// rooms are.
#pragma once

#include "sandbox/feature.h"

namespace kxproto {
struct CLFMEnterSiteAck;
struct CLFMEnterSiteReq;
struct CLFMExitSiteAck;
struct CLFMExitSiteReq;
struct CLFMRoomUserCountDetailAck;
struct CLFMRoomUserCountDetailReq;
struct CLFMRoomUserCountSummaryAck;
struct CLFMRoomUserCountSummaryReq;
}  // namespace kxproto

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
  kxproto::CLFMEnterSiteAck EnterSite(Account& player, const kxproto::CLFMEnterSiteReq& request);
  kxproto::CLFMExitSiteAck ExitSite(Account& player, const kxproto::CLFMExitSiteReq& request);
  kxproto::CLFMRoomUserCountSummaryAck Summary(Account& player, const kxproto::CLFMRoomUserCountSummaryReq& request);
  kxproto::CLFMRoomUserCountDetailAck Detail(Account& player, const kxproto::CLFMRoomUserCountDetailReq& request);

  FishingRoomFeature* rooms_ = nullptr;
};

}  // namespace coral::sandbox
