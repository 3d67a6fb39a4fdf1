/*
 * Builds a player's seat object under the anchor of their client seat and binds the player to it.
 * Removal goes by the server seat instead, through the seat that is registered for it.
 */
#include "room/scene/seat_factory.h"

#include "base/format.h"
#include "base/log.h"
#include "content/assets/res_manager.h"
#include "room/scene/fish_spawn.h"
#include "room/scene/fishing_site_other.h"
#include "room/scene/fishing_site_self.h"

namespace coral::seat_factory {
namespace {

constexpr int32_t kFirstFarSeat = 2;

}  // namespace

FishingSiteCtrl* CreateSeat(const RoomPlayerPtr& player) {
  FishSpawn* spawner = FishSpawn::Instance();
  if (!player || !spawner) {
    log::Error("没有渔场，无法放置座位");
    return nullptr;
  }
  const int32_t client_seat = player->GetClientSeat();
  const Ref<Node> seats = spawner->GetNode().Parent();
  const Ref<Node> anchor = seats ? seats->FindDeep(Format("Seats/Seat_{0}", client_seat)) : Ref<Node>();
  if (!anchor) {
    log::Error("渔场没有座位 {0}", client_seat);
    return nullptr;
  }
  // Done only once the anchor is found, so a failed lookup leaves the old seat in place, and
  // before loading, so that one player never has two.
  RemoveSeat(player);
  const bool own = player->IsPlayerself();
  // The own seat has one template wherever it stands. For others, client seat 1 takes the 0_1
  // template and seat 3 the 2_3 one.
  const std::string path = own                           ? "UIControl/fishingSiteSelf"
                           : client_seat < kFirstFarSeat ? "UIControl/fishingSiteOther_0_1"
                                                         : "UIControl/fishingSiteOther_2_3";
  const Ref<Node> made = Resources().LoadInstance(path, anchor.Get());
  if (!made) return nullptr;
  FishingSiteCtrl& seat = own ? static_cast<FishingSiteCtrl&>(made->Add<FishingSiteSelf>())
                              : static_cast<FishingSiteCtrl&>(made->Add<FishingSiteOther>());
  seat.room_player = player;
  return &seat;
}

void RemoveSeat(const RoomPlayerPtr& player) {
  if (!player) return;
  if (FishingSiteCtrl* seat = FishingSiteCtrl::ForServerSeat(player->server_seat)) seat->PlayerLeave();
}

}  // namespace coral::seat_factory
