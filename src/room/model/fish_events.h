// The room's fish and bosses have come or gone. Scripts see these names, so their odd spellings stay.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "content/tables/fish_tables.h"
#include "framework/core/event.h"
#include "framework/core/msg_type.h"

namespace coral::msg_type {

CORAL_EVENT(ROOM_FISH_CREATE);
CORAL_EVENT(ROOM_FISH_DESTROY);
CORAL_EVENT(ROOM_REMOVE_FISH);
CORAL_EVENT(ROOM_FUNCTIONAL_REMOVE_FISH);
CORAL_EVENT(ROOM_FISH_CREATE_GOLD);
CORAL_EVENT(ROOM_FISHTIDE_NTF);
CORAL_EVENT(ROOM_BOSS_CREATE);
CORAL_EVENT(ROOM_BOSS_DESTROY);
CORAL_EVENT(ROOM_BOSS_CREATE_GOLD);
CORAL_EVENT(ROOM_BOSS_BLOOD_CHANGE);
CORAL_EVENT(ROOM_BOSS_RANK_ACK);
CORAL_EVENT(ROOM_BOSS_KILL_NTF);
CORAL_EVENT(ROOM_HORN_BOSS_BORN);
CORAL_EVENT(ROOM_HORN_BOSS_DEAD);

}  // namespace coral::msg_type

namespace coral {

class RoomBoss;
class RoomFish;
class RoomPlayer;
struct ItemInfo;

// Why a fish left the room: by itself (its path ran out, or a newcomer took its id), or taken by the server, caught
// or removed.
enum class FishRemoveReason : int32_t { Expired = 0, Taken = 1 };

struct FishCreated {
  static constexpr std::string_view kName = msg_type::ROOM_FISH_CREATE;
  CORAL_FIELDS((std::shared_ptr<RoomFish>, Fish))
};

// A fish has left the room: caught, with what it gave and to whom, or else gone.
struct FishDestroyed {
  static constexpr std::string_view kName = msg_type::ROOM_FISH_DESTROY;
  CORAL_FIELDS((std::shared_ptr<RoomFish>, Fish)(int64_t, DeltaGold)(std::shared_ptr<RoomPlayer>, Player)(
      std::shared_ptr<const std::vector<ItemInfo>>, ItemList)(int32_t, DeltaIntegral)
               // The effect shown in place of the fish's own; Common leaves the fish's own.
               (EnumFishEffect, ForceWheel)
               // What the room owes the seat for the catch until its coins land (the room module's payouts).
               (uint64_t, Payout))
};

// The server removed these fish at once; the reason is the notice's, but 1 reads as 0.
struct FishRemoved {
  static constexpr std::string_view kName = msg_type::ROOM_REMOVE_FISH;
  CORAL_FIELDS((std::vector<std::shared_ptr<RoomFish>>, FishList)(int32_t, Reason)(std::shared_ptr<RoomPlayer>,
                                                                                   Player)(int64_t, Delta))
};

// A fish that died with a caught one pays its gold.
struct FishCreateGold {
  static constexpr std::string_view kName = msg_type::ROOM_FISH_CREATE_GOLD;
  CORAL_FIELDS((std::shared_ptr<RoomFish>, Fish)(std::shared_ptr<RoomPlayer>, Player))
};

struct HornBossBorn {
  static constexpr std::string_view kName = msg_type::ROOM_HORN_BOSS_BORN;
  CORAL_FIELDS((int32_t, FishId)(int32_t, ConfigId)(uint64_t, DeathTime))
};

struct HornBossDead {
  static constexpr std::string_view kName = msg_type::ROOM_HORN_BOSS_DEAD;
  CORAL_FIELDS((int32_t, FishId)(int32_t, ConfigId)(FishRemoveReason, Reason))
};

struct BossCreated {
  static constexpr std::string_view kName = msg_type::ROOM_BOSS_CREATE;
  CORAL_FIELDS((std::shared_ptr<RoomBoss>, Boss))
};

// The boss has gone: killed, with what it gave and to whom, or else out of time.
struct BossDestroyed {
  static constexpr std::string_view kName = msg_type::ROOM_BOSS_DESTROY;
  CORAL_FIELDS((int64_t, DeltaGold)(std::shared_ptr<RoomPlayer>, Player)(std::shared_ptr<const std::vector<ItemInfo>>,
                                                                         ItemList)(int32_t, Reason)
               // The boss's row.
               (int32_t, Id))
};

// A hit on the boss paid gold.
struct BossCreateGold {
  static constexpr std::string_view kName = msg_type::ROOM_BOSS_CREATE_GOLD;
  CORAL_FIELDS((int64_t, DeltaGold)(std::shared_ptr<RoomPlayer>, Player)(std::shared_ptr<coral::RoomBoss>, RoomBoss))
};

struct BossBloodChanged : ValueChange<int32_t> {
  static constexpr std::string_view kName = msg_type::ROOM_BOSS_BLOOD_CHANGE;
};

// The boss's ranking: each row a map of its "rank", its "info" and its "killFlag", as the scripts read it.
struct BossRankArrived {
  static constexpr std::string_view kName = msg_type::ROOM_BOSS_RANK_ACK;
  CORAL_FIELDS((ValueList, Rank)(int32_t, ConfigId))
};

// The world boss is dead; its notice is the content.
struct BossKilled {
  static constexpr std::string_view kName = msg_type::ROOM_BOSS_KILL_NTF;
  CORAL_FIELDS((int32_t, Rank)(int64_t, Delta)(std::shared_ptr<const std::vector<ItemInfo>>,
                                               ItemList)(int64_t, Gain)(int32_t, Id))
};

}  // namespace coral
