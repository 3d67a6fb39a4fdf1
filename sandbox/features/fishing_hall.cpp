/*
 * Answers the requests made before a room is entered and tracks in SiteVisit whether the player is
 * inside the site. FishingRoomFeature reads that flag and refuses an entry without it, so
 * EnterSite must come before a room. The head counts come from the room feature, which mixes open
 * rooms with imagined crowds at the other tables.
 */
#include "sandbox/features/fishing_hall.h"

#include <algorithm>
#include <limits>

#include "content/tables/room_tables.h"
#include "net/protocol/room/fishing_hall.h"
#include "sandbox/features/fishing_room.h"
#include "sandbox/features/room_extras.h"

namespace coral::sandbox {
namespace {

using namespace kxproto;

constexpr int32_t kFishingSite = 1;
constexpr int kSiteClosed = 1;
constexpr int kNotInside = 1;
constexpr int kNoSuchRoomKind = 1;
constexpr int32_t kDefaultGun = 1;

// The player's cannon, which the entry notice names.
struct Cannon {
  int32_t gun_id = kDefaultGun;
};

}  // namespace

FishingHallFeature::FishingHallFeature(Sandbox& sandbox) : Feature(sandbox) {
  On(&FishingHallFeature::EnterSite);
  On(&FishingHallFeature::ExitSite);
  On(&FishingHallFeature::Summary);
  On(&FishingHallFeature::Detail);
}

// The handlers use rooms_ without a null check, so it has to be set here before the first request
// arrives.
void FishingHallFeature::OnStart() { rooms_ = &sandbox_.Get<FishingRoomFeature>(); }

void FishingHallFeature::OnJoinGroup(Session& session, int32_t group) {
  if (group != kFishingGroup) return;
  Account& player = session.Player();
  // The client takes its cannon and the bonus pool from it, once the group is joined.
  const RoomExtrasFeature::Seat& extras = sandbox_.Get<RoomExtrasFeature>().SeatOf(player);
  session.SendAfterReply(CLFMEnterServerNtf{.gun_id = player.State<Cannon>().gun_id,
                                            .max_gun_value = player.max_gun_value,
                                            .bonus_pool = extras.bonus_pool,
                                            .bonus_count = extras.bonus_count,
                                            .multiple_hit = extras.multiple_hit});
}

void FishingHallFeature::OnQuitGroup(Session& session, int32_t group) {
  // The seat itself is cleared by FishingRoomFeature, which handles the same event.
  if (group == kFishingGroup) session.Player().State<SiteVisit>().inside = false;
}

void FishingHallFeature::OnLogout(Session& session) {
  if (session.IsSignedIn()) session.Player().State<SiteVisit>().inside = false;
}

CLFMEnterSiteAck FishingHallFeature::EnterSite(Account& player, const CLFMEnterSiteReq& request) {
  Require(request.site_id == kFishingSite, kSiteClosed);
  // Entering again, as a move from one room to another does, changes nothing.
  player.State<SiteVisit>().inside = true;
  return {};
}

CLFMExitSiteAck FishingHallFeature::ExitSite(Account& player, const CLFMExitSiteReq& request) {
  SiteVisit& visit = player.State<SiteVisit>();
  Require(request.site_id == kFishingSite && visit.inside, kNotInside);
  // Leave does nothing for a player without a seat, so leaving the site from the hall works as
  // well.
  rooms_->Leave(player);
  visit.inside = false;
  return {};
}

CLFMRoomUserCountSummaryAck FishingHallFeature::Summary(Account&, const CLFMRoomUserCountSummaryReq&) {
  CLFMRoomUserCountSummaryAck summary;
  for (const auto& row : TableOf<TFishRoom>().Rows()) {
    summary.info_array.push_back({.config_id = row->Id, .total_count = rooms_->Players(row->Id)});
  }
  return summary;
}

CLFMRoomUserCountDetailAck FishingHallFeature::Detail(Account&, const CLFMRoomUserCountDetailReq& request) {
  Require(TableOf<TFishRoom>().GetRow(request.config_id) != nullptr, kNoSuchRoomKind);
  const auto rooms = rooms_->RoomsOf(request.config_id);
  // Pages number their rooms from 0, as the room list does.
  const int32_t first = std::max(0, request.start_room_id);
  // A negative count becomes 0 and gives empty lists; a large one is cut to what the reply can
  // hold.
  const int32_t count = std::clamp(request.count, 0, CLFMRoomUserCountDetailAck::kAmountArrayMaxLength);
  CLFMRoomUserCountDetailAck detail;
  // The second condition stops before first + index could overflow: from 2,147,483,646 the indices
  // 0 and 1 pass, and index 2 ends the loop.
  for (int32_t index = 0; index < count && first <= std::numeric_limits<int32_t>::max() - index; ++index) {
    const int32_t number = first + index;
    const auto room = rooms.find(number);
    const bool exists = room != rooms.end();
    // Both lists get one entry per table, so they stay in step. A table that is not open still
    // reports its imagined crowd, but has no password.
    detail.amount_array.push_back(static_cast<int8_t>(rooms_->AtTable(request.config_id, number)));
    detail.password_exist.push_back(static_cast<int8_t>(exists && room->second->password ? 1 : 0));
  }
  return detail;
}

}  // namespace coral::sandbox
