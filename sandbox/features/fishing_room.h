// The fishing rooms, the energy room among them, which stakes and pays magic value: entry, the table's snapshot,
// leaving, shots and hits, with fish streaming through, tides, and robots at the other seats that come, shoot and go.
// A catch is decided by chance from the fish's multiple, so that the room returns a little less than is staked. A seat
// hears nothing of the room until its get-ready reply, and never its own doings; the replies carry what they cost and
// win, so they come with no resource notice.
#pragma once

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "content/tables/room_tables.h"
#include "net/protocol/room/room_records.h"
#include "sandbox/events.h"
#include "sandbox/feature.h"
#include "sandbox/features/fish_stream.h"

namespace kxproto {
struct CLFRAcrossHitNtf;
struct CLFREnterGameWithPasswordAck;
struct CLFREnterGameWithPasswordReq;
struct CLFRExitGameAck;
struct CLFRExitGameReq;
struct CLFRFishTideForTestAck;
struct CLFRFishTideForTestReq;
struct CLFRGetReadyAck;
struct CLFRGetReadyReq;
struct CLFRGunSwitchAck;
struct CLFRGunSwitchReq;
struct CLFRGunValueChangeAck;
struct CLFRGunValueChangeReq;
struct CLFRHitAck;
struct CLFRHitReq;
struct CLFRMultiShootAck;
struct CLFRMultiShootReq;
struct CLFRRobotHitRpt;
struct CLFRSetRoomPasswordAck;
struct CLFRSetRoomPasswordReq;
struct CLFRShootAck;
struct CLFRShootReq;
}  // namespace kxproto

namespace coral::sandbox {

// Whether the player has entered the fishing site, which comes before any room.
struct SiteVisit {
  bool inside = false;
};

// The laser's charge, which every paid shot and penetrating hit fills, in whatever room.
struct LaserCharge {
  int64_t energy = 0;
};

class FishingRoomFeature final : public Feature {
 public:
  struct Room;

  // What another feature, such as the matches, decides about the rooms it keeps. Each hook sees every room.
  class Rules {
   public:
    virtual ~Rules() = default;
    // Whether this kind of room may be entered here.
    virtual bool Admits(const TFishRoom& /*row*/) const { return false; }
    // What the entry reply says of the player's match.
    virtual void OnEnter(Account& /*player*/, const Room& /*room*/, kxproto::CLFREnterGameWithPasswordAck& /*ack*/) {}
    // An error code that refuses the shot, or 0; it may change what the shot costs and counts.
    virtual int32_t OnShoot(Account& /*player*/, const Room& /*room*/, int64_t& /*cost*/,
                            kxproto::CLFRShootAck& /*ack*/) {
      return 0;
    }
    // Whether a fish of that kind may be caught in that room now.
    virtual bool MayCatch(const Room& /*room*/, int32_t /*fish_config_id*/) const { return true; }
    // Before the player's catch is paid: it may change the gold the reply pays, and what it counts.
    virtual void OnCatch(Account& /*player*/, const Room& /*room*/, const FishCaught& /*caught*/,
                         kxproto::CLFRHitAck& /*ack*/) {}
    virtual void OnLeave(Account& /*player*/, const Room& /*room*/) {}
  };
  void AddRules(Rules& rules) { rules_.push_back(&rules); }
  // The seat of the player in the room, or -1.
  int32_t SeatOf(const Account& player) const;
  // Of what is staked, what the catches give back on average.
  static constexpr double kReturn = 0.97;
  static constexpr int32_t kSeats = 4;

  struct Robot {
    int32_t user_id = 0;
    std::string nickname;
    int32_t head = 0;
    int64_t gold = 0;
    int64_t leave_ms = 0;
    int64_t next_shot_ms = 0;
  };
  struct Seat {
    Account* player = nullptr;
    std::optional<Robot> robot;
    // The player has had the get-ready reply, and hears the room from then on.
    bool ready = false;
    int64_t gun_value = 0;
    int32_t gun_id = 1;
    // The gun value of a laser shot paid for and not yet fired, or 0.
    int64_t laser_stake = 0;
    bool IsEmpty() const { return !player && !robot; }
  };
  struct Fish {
    kxproto::CLFRFishAppearInfo info;
    int32_t multiple = 0;
    // How long freezes have stopped its clock: it leaves that much later than its stop time.
    int64_t held_ms = 0;
  };
  struct Bullet {
    int32_t seat = 0;
    int64_t gun_value = 0;
    int64_t fired_ms = 0;
    // Free when fired, paid at every fish it flies through, and gone once it has left the screen.
    bool penetrating = false;
  };
  struct Room {
    int32_t config_id = 0;
    int32_t room_id = 0;
    // Six digits, or none.
    std::optional<int32_t> password;
    std::array<Seat, kSeats> seats;
    std::map<int32_t, Fish> fish;
    std::map<int32_t, Bullet> bullets;
    int32_t next_fish_id = 1;
    int32_t next_bullet_id = 1;
    int32_t background_id = 1;
    std::unique_ptr<FishStream> stream;
    int64_t next_robot_ms = 0;

    int32_t Occupants() const;
    int32_t Humans() const;
  };

  explicit FishingRoomFeature(Sandbox& sandbox);

  void OnTick() override;
  void OnLogout(Session& session) override;
  void OnQuitGroup(Session& session, int32_t group) override;

  // Takes the player out of the room, if in one, and tells the others.
  void Leave(Account& player);
  // Null outside a room.
  Room* RoomOf(const Account& player);
  // The rooms of one kind, by number.
  std::map<int32_t, const Room*> RoomsOf(int32_t config_id) const;

  // The tables of each kind of fishing room that the rest of the world plays at, numbered from 0, as the room list
  // shows them.
  static constexpr int32_t kTables = 50;
  // How many sit at a table: a room open here counts its seats; at any other table of the world, the made-up players
  // there now, whom a player who sits down finds as robots. Tables change as their players come and go, and one
  // seat always stays free.
  int32_t AtTable(int32_t config_id, int32_t room_id) const;
  // Everyone in the rooms of one kind.
  int32_t Players(int32_t config_id) const;

  // Sends a fish of that kind into the player's room with the next group; nothing outside a room.
  void Summon(const Account& player, int32_t fish_config_id);
  // For tests: a hit on a fish of that kind catches it, from now on.
  void SetSureCatch(int32_t fish_config_id) { sure_catch_ = fish_config_id; }
  // For tests: the players who enter from now on take that seat, a robot making way; -1 for the first free one.
  void SetNextSeat(int32_t seat) { next_seat_ = seat; }
  // For tests: no robots come from now on, and no table holds the world's other players; the fish swim on.
  void SetRobotsComing(bool coming) { robots_coming_ = coming; }
  // For tests: robots take every free seat of the player's room at once, and stay their usual while.
  void FillWithRobots(const Account& player);

  // What other features do in the rooms. A catch that `special_pay` answers true for has been paid by it (a reward
  // wheel, say), and the hit then reports the catch with no gold.
  using SpecialPay = std::function<bool(Room& room, int32_t seat, const FishCaught& caught, int64_t gun_value)>;
  void SetSpecialPay(SpecialPay special_pay) { special_pay_ = std::move(special_pay); }
  // Adds what another feature keeps of a room to the table's snapshot, a world boss for one.
  using SnapshotExtra = std::function<void(const Room& room, kxproto::CLFRGetReadyAck& snapshot)>;
  void SetSnapshotExtra(SnapshotExtra extra) { snapshot_extra_ = std::move(extra); }
  // Lets a fish of any kind swim into the room; `multiple` is what a catch's chance is judged by.
  void AddFish(Room& room, kxproto::CLFRFishAppearInfo info, int32_t multiple);
  std::vector<Room*> AllRooms();
  // The player's room and seat, once the seat is ready; otherwise the handler ends with the not-in-room code.
  struct Seated {
    Room& room;
    int32_t seat;
  };
  Seated RequireSeated(const Account& player);
  // The bullets of one shot, put in the room and paid for, or the handler ends with the shot's refusal.
  struct Volley {
    Room* room = nullptr;
    int32_t seat = 0;
    int64_t cost = 0;
    int64_t energy_delta = 0;
    uint8_t multiple = 0;
    std::vector<int32_t> bullet_ids;
  };
  Volley Fire(Account& player, size_t bullets, bool penetrating);
  // Takes a stake from the player's purse and fills the laser by it; answers the energy added.
  int64_t Spend(Account& player, const Room& room, int32_t seat, int64_t cost);
  // Gold in the rooms, magic value in the energy room. The replies carry the change, so no notice goes.
  int64_t Purse(const Account& player, int32_t config_id) const;
  void Pay(Account& player, int32_t config_id, int64_t delta);
  // A catch as the seat is paid for it: a wheel's catch pays nothing here, a functional fish takes others along.
  struct Payout {
    FishCaught caught;
    int64_t gold = 0;
    std::vector<int32_t> along;
    int8_t reason = 0;
  };
  // Judges a hit at that stake, and takes what is caught out of the room. `sure` catches whatever may be caught.
  std::optional<Payout> Catch(Room& room, int32_t seat, int64_t gun_value, int32_t fish_id, bool sure = false);
  // What the other seats hear of a penetrating hit: its charge, and the catch if there was one.
  static kxproto::CLFRAcrossHitNtf AcrossHitNotice(int32_t seat, int32_t bullet_id, int32_t fish_id, int64_t cost,
                                                   const std::optional<Payout>& payout);
  // To every seat that is ready, but the one given.
  void Tell(const Room& room, const WireMessage auto& notice, int32_t except_seat = -1) {
    for (int32_t seat = 0; seat < kSeats; ++seat) {
      const Seat& listener = room.seats[seat];
      if (seat != except_seat && listener.player && listener.ready) Push(*listener.player, notice);
    }
  }

 private:
  struct Place {
    Room* room = nullptr;
    int32_t seat = -1;
  };

  kxproto::CLFREnterGameWithPasswordAck Enter(Account& player, const kxproto::CLFREnterGameWithPasswordReq& request);
  kxproto::CLFRGetReadyAck GetReady(Account& player, const kxproto::CLFRGetReadyReq& request);
  kxproto::CLFRExitGameAck Exit(Account& player, const kxproto::CLFRExitGameReq& request);
  kxproto::CLFRShootAck Shoot(Account& player, const kxproto::CLFRShootReq& request);
  kxproto::CLFRMultiShootAck MultiShoot(Account& player, const kxproto::CLFRMultiShootReq& request);
  kxproto::CLFRHitAck Hit(Account& player, const kxproto::CLFRHitReq& request);
  void RobotHit(Account& player, const kxproto::CLFRRobotHitRpt& report);
  kxproto::CLFRGunValueChangeAck ChangeGunValue(Account& player, const kxproto::CLFRGunValueChangeReq& request);
  kxproto::CLFRGunSwitchAck SwitchGun(Account& player, const kxproto::CLFRGunSwitchReq& request);
  kxproto::CLFRSetRoomPasswordAck SetPassword(Account& player, const kxproto::CLFRSetRoomPasswordReq& request);
  kxproto::CLFRFishTideForTestAck TideForTest(Account& player, const kxproto::CLFRFishTideForTestReq& request);

  Room& Choose(const kxproto::CLFREnterGameWithPasswordReq& request, int64_t min_gun);
  Room& NewRoom(int32_t config_id, int32_t room_id);
  // The made-up players at a table that is not open here.
  int32_t Crowd(int32_t config_id, int32_t room_id) const;
  kxproto::CLFRRoomPlayerInfo InfoOf(int32_t config_id, const Seat& seat, int32_t seat_id) const;
  // Decides whether a hit at that stake catches `fish_id`, and takes a caught fish away. None when it got away.
  std::optional<FishCaught> Judge(Room& room, int64_t gun_value, int32_t fish_id, bool sure);
  // A functional fish's catch takes other fish along, paid with it.
  void TakeAlong(Room& room, int64_t gun_value, Payout& payout);
  int64_t ChargeLaser(Account& player, const Seat& seat, int64_t paid) const;
  void ClearSeat(Room& room, int32_t seat_id);

  void TickRoom(Room& room, int64_t now_ms);
  void ComeAndGo(Room& room, int64_t now_ms);
  void RobotsShoot(Room& room, int64_t now_ms);
  // A robot in that empty seat, modelled on a bystander; false when the room's row or the bystanders are missing.
  bool SeatRobot(Room& room, int32_t seat_id, int64_t now_ms);
  Place& PlaceOf(const Account& player) { return places_[player.user_id]; }

  std::map<std::pair<int32_t, int32_t>, std::unique_ptr<Room>> rooms_;
  std::map<int32_t, Place> places_;
  int32_t next_robot_id_ = 1;
  bool robots_coming_ = true;
  SpecialPay special_pay_;
  SnapshotExtra snapshot_extra_;
  std::vector<Rules*> rules_;
  int32_t sure_catch_ = 0;
  int32_t next_seat_ = -1;
};

}  // namespace coral::sandbox
