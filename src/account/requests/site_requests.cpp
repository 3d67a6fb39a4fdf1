/*
 * Takes the player in and out of a site and asks for the hall's rankings and room counts. Replies
 * come back as events, none through the room's handlers. Entering first clears the waits left from
 * an earlier visit, then asks for the site, and the event carries the room, seat and password on
 * to the step that enters the room.
 */
#include "account/requests/site_requests.h"

#include "account/events/rank_events.h"
#include "account/events/site_events.h"
#include "account/events/welfare_events.h"
#include "account/requests/gate_requests.h"
#include "net/protocol/room/boss.h"
#include "net/protocol/room/entry.h"
#include "net/protocol/room/fishing_hall.h"
#include "net/protocol/room/penetrating.h"
#include "net/protocol/room/seat.h"
#include "net/protocol/room/shooting.h"
#include "net/protocol/room/weapons.h"

namespace coral {

using namespace kxproto;

namespace {

// A request of the last visit that was never answered would take the reply of the next.
void ForgetRoomReplies(INetComponent& connection) {
  // Waits are cleared by reply type, so a new room request is not covered until its type is added
  // here. For CLFREnergyStoreAck more than a mixed-up reply is at stake: SendEnergyStoreReq sends
  // nothing while one is awaited.
  connection.ClearWaitingResponse<
      CLFREnterGameAck, CLFRExitGameAck, CLFRGetReadyAck, CLFRJoinMatchAck, CLFRGunValueChangeAck, CLFRShootAck,
      CLFRMultiShootAck, CLFRHitAck, CLFRBossHitAck, CLFRBossRankAck, CLFRGunUnlockAck, CLFRBonusWheelAck,
      CLFRGunSwitchAck, CLFRIntegralGainQueryAck, CLFRWarheadLockAck, CLFRWarheadBoomAck, CLFRMultipleHitChangeAck,
      CLFRBossNextAppearTimeAck, CLFRBossSummonAck, CLFRAcrossShootAck, CLFRAcrossMultiShootAck, CLFRAcrossHitAck,
      CLFRAcrossBossHitAck, CLFREnergyStoreAck, CLFREnergyShootAck>();
}

}  // namespace

void SiteRequests::SendEnterSiteReq(int32_t site_id, int32_t room_id, int32_t seat_id, int32_t password) {
  // This must come before the request. Room requests of the new visit follow the site's reply, so
  // clearing now can't drop one of theirs, while clearing once the reply is in could.
  ForgetRoomReplies(Connection());
  Ask(CLFMEnterSiteReq{.site_id = site_id},
      EnterSiteAsked{.SiteId = site_id, .RoomId = room_id, .SeatId = seat_id, .Password = password}, WaitScreen::Yes);
}

void SiteRequests::SendExitSiteReq(int32_t site_id, int32_t reason) {
  // The reason is not sent. It is only handed to the event's listener.
  Ask(CLFMExitSiteReq{.site_id = site_id}, ExitSiteAsked{.SiteId = site_id, .Reason = reason}, WaitScreen::Yes);
}

void SiteRequests::SendGunForgeReq(int8_t use_crystal) {
  Ask(CLFMGunForgeReq{.use_crystal = use_crystal}, msg_type::NET_FORGE);
}

void SiteRequests::SendMatchRankReq(int32_t match_type) {
  // The event repeats the match type, so that a listener can tell the rankings apart when several
  // are asked for.
  Ask(CLFMMatchRankReq{.match_type = match_type}, MatchRankAsked{.matchType = match_type});
}

void SiteRequests::SendRoomUserCountSummaryReq() {
  Ask(CLFMRoomUserCountSummaryReq{.site_id = kFishingSiteId}, msg_type::NET_ROOM_USERCOUNT_SUMMARY_ACK);
}

void SiteRequests::SendRoomUserCountDetailReq(int32_t config_id, int32_t start_id, int32_t count) {
  // The site is fixed, and the caller chooses only the config and the stretch of rooms. None of
  // these is added to the event, which is a bare id.
  Ask(
      CLFMRoomUserCountDetailReq{
          .site_id = kFishingSiteId, .config_id = config_id, .start_room_id = start_id, .count = count},
      msg_type::NET_ROOM_USERCOUNT_DETAIL_ACK);
}

}  // namespace coral
