// The four seat panels of a room screen: each seated player's name, coins (magic value in an energy room), diamonds
// and match texts, a waiting line at an empty seat, and the seat objects of the scene, made on a join and taken
// away on a leave. The room screen asks it for a seat's cannon and for where a seat's coins fly to.
#pragma once

#include <array>
#include <cstdint>
#include <map>

#include "content/tables/room_tables.h"
#include "engine/component.h"
#include "engine/tween.h"
#include "room/model/room_player.h"

namespace coral {

struct GameIntegralChanged;
struct MatchBulletsLeft;
struct PlayerJoined;
struct PlayerLeft;
struct RoomCurrencyChanged;
struct RoomDiamondChanged;

class FishingSiteCtrl;
class Message;

class FishRoomPlayersProperty final : public Component {
 public:
  static constexpr int kPlayerCount = 4;

  void CreatePlayerByRoomPlayer(const RoomPlayerPtr& player);
  // Null at an empty seat, and at a seat out of range.
  FishingSiteCtrl* GetSiteCtrlBySiteId(int32_t site_id) const;
  Vec3 GetTxtGoldPosBySiteId(int32_t site_id) const;
  Vec3 GetTxtIntegralPosBySite(int32_t site_id) const;

 private:
  void Awake() override;
  void Start() override;

  void PlayerJoin(const PlayerJoined& event);
  void PlayerLeave(const PlayerLeft& event);
  void OnPlayerCurrencyChanged(const RoomCurrencyChanged& event, const Message& message);
  // The seat's gold, diamonds and match texts, from its player: as it sits down and as they change.
  void DrawFigures(const RoomPlayer& player, int32_t seat);
  // The sender's, when it is a seated player.
  void DrawSender(const Message& message);

  Node& Seat(int32_t site_id) const;
  // The seat of the message's sender; -1 when it is no seated player.
  static int32_t SeatOf(const Message& message);
  static bool ValidSeat(int32_t site_id) { return site_id >= 0 && site_id < kPlayerCount; }
  void SetLabel(Node& label, int64_t value) const;

  EnumFishingRoomType room_type_ = EnumFishingRoomType::Common;
  std::map<int32_t, Ref<FishingSiteCtrl>> dic_seat_ctrls_;
  // The own player's match texts stand in for its seat's in match rooms.
  std::array<Ref<Node>, kPlayerCount> txt_integral_;
  std::array<Ref<Node>, kPlayerCount> txt_bullet_;
  std::array<Tween, kPlayerCount> gold_punch_;
};

}  // namespace coral
