// What the room's model tells the rest of the client, written down for the tests of its handlers to compare.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "account/game_player.h"
#include "base/format.h"
#include "framework/core/message_center.h"
#include "framework/ui/profile_events.h"
#include "room/model/bullet_events.h"
#include "room/model/fish_events.h"
#include "room/model/room_bullet.h"
#include "room/model/room_fish.h"
#include "room/model/room_player.h"

namespace coral::test {

// Another human at the table, and a robot: a user below a million.
inline constexpr int32_t kOtherUser = 2'000'000;
inline constexpr int32_t kRobotUser = 500;

// Counts an event's deliveries while it lives.
struct EventCount : Object {
  explicit EventCount(std::string_view name) {
    Bus().AddListener(name, *this, [this](const Message&) { ++count; });
  }
  ~EventCount() override { Bus().RemoveListeners(*this); }
  int count = 0;
};

// The own profile's balances as they change, one line each: "gold -30 plain", "diamonds 5 shown", "magic -30 plain".
class ProfileLedger : public Object {
 public:
  ProfileLedger() {
    Watch<CurrencyChanged>("gold");
    Watch<DiamondChanged>("diamonds");
    Watch<MagicChanged>("magic");
  }
  ~ProfileLedger() override { Bus().RemoveListeners(*this); }
  std::vector<std::string> Take() { return std::exchange(lines_, {}); }

 private:
  template <class Event>
  void Watch(std::string name) {
    Bus().AddListener<Event>(*this, [this, name](const Event& event) {
      lines_.push_back(Format("{0} {1} {2}", name, event.Delta.value_or(0),
                              event.Reason.value_or(-1) == kReasonShownByRoom ? "shown" : "plain"));
    });
  }
  std::vector<std::string> lines_;
};

// What the room tells the scene of the fish, the boss and the bullets, one line each.
class RoomLog : public Object {
 public:
  RoomLog() {
    Bus().AddListener<FishDestroyed>(*this, [this](const FishDestroyed& event) {
      lines.push_back(Format("fish {0} taken by {1} for {2}", event.Fish->fish_id,
                             event.Player ? event.Player->user_id : 0, event.DeltaGold));
    });
    Bus().AddListener<FishRemoved>(*this, [this](const FishRemoved& event) {
      std::string ids;
      for (const auto& fish : event.FishList) ids += Format(" {0}", fish->fish_id);
      lines.push_back(Format("removed{0} by {1} for {2}", ids, event.Player ? event.Player->user_id : 0, event.Delta));
    });
    Bus().AddListener(msg_type::ROOM_FUNCTIONAL_REMOVE_FISH, *this,
                      [this](const Message&) { lines.emplace_back("functional catch"); });
    Bus().AddListener<BossCreateGold>(*this, [this](const BossCreateGold& event) {
      lines.push_back(Format("boss gold {0} to {1}{2}", event.DeltaGold, event.Player ? event.Player->user_id : 0,
                             event.RoomBoss ? "" : " without a boss"));
    });
    Bus().AddListener<BossDestroyed>(*this, [this](const BossDestroyed& event) {
      lines.push_back(Format("boss {0} gone ({1})", event.Id, event.Reason));
    });
    Bus().AddListener<BossKilled>(*this, [this](const BossKilled& event) {
      lines.push_back(Format("boss {0} killed for {1}", event.Id, event.Gain));
    });
    Bus().AddListener<BulletDestroyed>(*this, [this](const BulletDestroyed& event) {
      lines.push_back(Format("bullet {0} gone{1}", event.Bullet->BulletId(), event.IsShowNet ? " with its net" : ""));
    });
    Bus().AddListener<PenetratingWeb>(*this, [this](const PenetratingWeb& event) {
      lines.push_back(Format("web of {0}{1}", event.Bullet->BulletId(), event.IsShowNet ? " shown" : ""));
    });
  }
  ~RoomLog() override { Bus().RemoveListeners(*this); }
  std::vector<std::string> Take() { return std::exchange(lines, {}); }

  std::vector<std::string> lines;
};

}  // namespace coral::test
