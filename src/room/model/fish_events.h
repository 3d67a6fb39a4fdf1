// The room's fish and bosses have come or gone. Scripts see these names, so their odd spellings stay.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "framework/core/event.h"
#include "framework/core/msg_type.h"

namespace coral::MsgType {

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

}  // namespace coral::MsgType

namespace coral {

class RoomBoss;
class RoomFish;
class RoomPlayer;
struct ItemInfo;

struct FishCreated {
  static constexpr std::string_view Name = MsgType::ROOM_FISH_CREATE;
  CORAL_FIELDS((std::shared_ptr<RoomFish>, Fish))
};

// A fish has left the room: caught, with what it gave and to whom, or else gone.
struct FishDestroyed {
  static constexpr std::string_view Name = MsgType::ROOM_FISH_DESTROY;
  CORAL_FIELDS((std::shared_ptr<RoomFish>, Fish)(int64_t, DeltaGold)(std::shared_ptr<RoomPlayer>, Player)(
      std::shared_ptr<const std::vector<ItemInfo>>, ItemList)(int32_t, DeltaIntegral)
               // 1 shows the wheel in place of the fish's own effect.
               (int32_t, ForceWheel))
};

// The server removed these fish at once; the reason is the notice's, but 1 reads as 0.
struct FishRemoved {
  static constexpr std::string_view Name = MsgType::ROOM_REMOVE_FISH;
  CORAL_FIELDS((std::vector<std::shared_ptr<RoomFish>>, FishList)(int32_t, Reason)(std::shared_ptr<RoomPlayer>,
                                                                                   Player)(int64_t, Delta))
};

// A fish that died with a caught one pays its gold.
struct FishCreateGold {
  static constexpr std::string_view Name = MsgType::ROOM_FISH_CREATE_GOLD;
  CORAL_FIELDS((std::shared_ptr<RoomFish>, Fish)(std::shared_ptr<RoomPlayer>, Player))
};

struct HornBossBorn {
  static constexpr std::string_view Name = MsgType::ROOM_HORN_BOSS_BORN;
  CORAL_FIELDS((int32_t, FishId)(int32_t, ConfigId)(uint64_t, DeathTime))
};

struct HornBossDead {
  static constexpr std::string_view Name = MsgType::ROOM_HORN_BOSS_DEAD;
  CORAL_FIELDS((int32_t, FishId)(int32_t, ConfigId)(int32_t, Reason))
};

struct BossCreated {
  static constexpr std::string_view Name = MsgType::ROOM_BOSS_CREATE;
  CORAL_FIELDS((std::shared_ptr<RoomBoss>, Boss))
};

// The boss has gone: killed, with what it gave and to whom, or else out of time.
struct BossDestroyed {
  static constexpr std::string_view Name = MsgType::ROOM_BOSS_DESTROY;
  CORAL_FIELDS((int64_t, DeltaGold)(std::shared_ptr<RoomPlayer>, Player)(std::shared_ptr<const std::vector<ItemInfo>>,
                                                                         ItemList)(int32_t, Reason)
               // The boss's row.
               (int32_t, Id))
};

// A hit on the boss paid gold.
struct BossCreateGold {
  static constexpr std::string_view Name = MsgType::ROOM_BOSS_CREATE_GOLD;
  CORAL_FIELDS((int64_t, DeltaGold)(std::shared_ptr<RoomPlayer>, Player)(std::shared_ptr<coral::RoomBoss>, RoomBoss))
};

struct BossBloodChanged : ValueChange<int32_t> {
  static constexpr std::string_view Name = MsgType::ROOM_BOSS_BLOOD_CHANGE;
};

// The boss's ranking: each row a map of its "rank", its "info" and its "killFlag", as the scripts read it.
struct BossRankArrived {
  static constexpr std::string_view Name = MsgType::ROOM_BOSS_RANK_ACK;
  CORAL_FIELDS((ValueList, Rank)(int32_t, ConfigId))
};

// The world boss is dead; its notice is the content.
struct BossKilled {
  static constexpr std::string_view Name = MsgType::ROOM_BOSS_KILL_NTF;
  CORAL_FIELDS((int32_t, Rank)(int64_t, Delta)(std::shared_ptr<const std::vector<ItemInfo>>,
                                               ItemList)(int64_t, Gain)(int32_t, Id))
};

}  // namespace coral
