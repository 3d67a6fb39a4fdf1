// The model of the fishing room the player is in: players at the four seats, fish waiting for birth and alive on
// their paths, the boss, bullets in flight and the room's flags. It draws nothing: the room handlers feed it, its
// step moves it to the server's time, and every change goes on the bus as a ROOM_ event.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <unordered_map>
#include <vector>

#include "base/geometry.h"
#include "base/ordered_ids.h"
#include "content/tables/item_info.h"
#include "framework/core/base_module.h"
#include "framework/core/enum_ui_type.h"
#include "room/model/functional_fish.h"
#include "room/model/path_catalog.h"
#include "room/model/payout_ledger.h"
#include "room/model/room_boss.h"
#include "room/model/room_bullet.h"
#include "room/model/room_fish.h"
#include "room/model/room_player.h"
#include "room/model/seat_helper.h"

namespace kxproto {
struct CLFRBossAppearInfo;
struct CLFRBossKilledNtf;
struct CLFRBossRankPlayerInfo;
struct CLFRFishAppearInfo;
struct CLFRFishRemoveNtf;
struct CLFRFishTideStartNtf;
struct CLFRItemUsingInfo;
struct CLFRMatchOverNtf;
struct CLFRShowWheel1Ntf;
struct CLFRShowWheel2Ntf;
struct CLFRShowWheel3Ntf;
}  // namespace kxproto

namespace coral {

struct BossDestroyed;
struct FishDestroyed;
enum class FishRemoveReason : int32_t;

// One row of the world boss's damage ranking.
struct WorldBossRankData {
  WorldBossRankData(int32_t rank, std::shared_ptr<const kxproto::CLFRBossRankPlayerInfo> info)
      : rank(rank), info(std::move(info)) {}

  int32_t rank = 0;
  std::shared_ptr<const kxproto::CLFRBossRankPlayerInfo> info;
  // 1 for the player who dealt the killing blow.
  int32_t kill_flag = 0;
};

class FishingRoomModule final : public BaseModule {
 public:
  // The own player is sent out after this long without firing.
  static constexpr uint64_t kIdleLimitMs = 600'001;

  FishingRoomModule();

  // Forgets the room. Entry and exit call it; the room's id, match counters and boss schedule stay.
  void InitData();
  // The room's step, once a frame: births, expiry, depth, bullets, count-downs and the idle kick.
  void Update(float frame_seconds);

  int32_t room_id = 0;
  UIType ui_type = enum_ui_type::None;
  int32_t match_finish_count = 0;
  // The last match-over notice; one of zeros until the first.
  std::shared_ptr<const kxproto::CLFRMatchOverNtf> match_over_data;
  int64_t win_currency = 0;
  int32_t multiple = 0;
  // The own treasure game, from the own catch of the treasure fish until its screen closes; the own seat does not
  // fire meanwhile. A catch while it is entered enters nothing: false.
  bool EnterOwnTreasure();
  void LeaveOwnTreasure() { in_own_treasure_ = false; }
  const bool& is_enter_treasure = in_own_treasure_;

  int8_t IsMatching() const { return is_matching_; }
  void SetIsMatching(int8_t value);
  int32_t FishBackgroudId() const { return fish_backgroud_id_; }
  void SetFishBackgroudId(int32_t value);
  void FishTideStart(const kxproto::CLFRFishTideStartNtf& notice);

  // Players.
  void AddPlayer(const RoomPlayerPtr& player);
  void RemovePlayerBySeat(int32_t seat_id);
  RoomPlayerPtr GetPlayerBySeatId(int32_t seat_id) const;
  RoomPlayerPtr GetPlayerByUserId(int32_t user_id) const;
  const std::vector<RoomPlayerPtr>& RoomPlayerList() const { return players_; }
  const RoomPlayerPtr& Playerself() const { return playerself_; }
  // Whether this client reports the robots' hits: the human at the lowest seat does.
  bool IsPlayerRobotProxy() const;
  // The table as the own player sees it: set by the own player's join and kept across rooms, as InitData leaves it.
  const SeatView& Seats() const { return *seats_; }

  // Payouts: what a seat is owed for coins still flying to it. A debt is paid to its player while that player holds
  // the seat, once: when the coins land, when the screen that flies them goes, or as the player leaves.
  PayoutLedger::Id OwePayout(const RoomPlayerPtr& player, Payout payout);
  // Pays the debt to its seat and says what was paid; nothing for a debt already paid.
  Payout SettlePayout(PayoutLedger::Id id);
  // Pays every debt, for the screen that flies the coins has gone.
  void SettlePayouts();
  Payout OwedTo(const RoomPlayer& player) const { return payouts_.Owed(player.user_id); }

  // The boss.
  void AddBoss(const kxproto::CLFRBossAppearInfo& info);
  const RoomBossPtr& GetBoss() const { return boss_; }
  void BossBloodChangeNtf(int32_t left_blood);
  // Tells of the boss's end, as the record says, and forgets it.
  void RemoveBoss(const BossDestroyed& removal);
  void BossHitResult(int32_t is_boom, int64_t currency_delta, const RoomPlayerPtr& player);

  // Items in use.
  void AddItemUsingInfo(const kxproto::CLFRItemUsingInfo& info);
  void UseItem(const ItemInfo& info, const RoomPlayerPtr& player);

  void SetCannoPosition(int32_t index, float x, float y);
  const std::array<Vec2, 4>& CannoPositionArray() const { return cannon_positions_; }
  const std::vector<int8_t>* GetTreasureObjectArr() const;
  void EnterTreasureGame(const std::vector<int8_t>& objects) { treasure_objects_ = objects; }

  // Fish.
  // Queues an announced fish. One without its row or path is logged and dropped.
  void AddFish(const kxproto::CLFRFishAppearInfo& info);
  void AddTimeRateToNotBornFish(int32_t fish_id, uint64_t real_time, uint64_t duration, int32_t rate, int32_t reason);
  RoomFishPtr GetFishById(int32_t fish_id) const;
  // The same without a share of it, for the lookups of every frame: valid until the room next changes its fish.
  RoomFish* FishById(int32_t fish_id) const;
  // Tells of the fish's end, as the record says, and forgets it. The reason is told of a horn boss's death. A catch's
  // gold is owed to its seat until its coins land, and the record names the debt; with the gold, the integral counts
  // at once, and without it the integral is owed in its stead.
  void RemoveFish(FishDestroyed removal, FishRemoveReason reason);
  // A fish that has gone and gave nothing.
  void RemoveFish(const RoomFishPtr& fish, FishRemoveReason reason);
  void RemoveFish(const kxproto::CLFRFishRemoveNtf& notice, const RoomPlayerPtr& player);
  void RemoveFish(FunctionalFish functional);
  const OrderedIds<RoomFishPtr>& RoomFishMap() const { return fish_; }
  // Announced and not yet born; in birth order once the step has sorted them.
  const std::vector<RoomFishPtr>& AppearFishList() const { return appear_; }

  // Bullets.
  void AddBullet(const RoomBulletPtr& bullet, const RoomPlayerPtr& player);
  RoomBulletPtr GetBulletById(int32_t bullet_id) const;
  bool RemoveBullet(int32_t bullet_id, bool is_show_net);
  void AcceptNewBulletInfo(const RoomBulletPtr& bullet, int32_t new_bullet_id, int32_t lock_fish_id);
  void AddBulletToWaitingList(const RoomBulletPtr& bullet);
  bool RemoveBulletFromWaitingQueue(const RoomBulletPtr& bullet);
  int32_t GetBulletPermit() const { return player_bullet_limit - player_bullet_active_count; }
  void ClearBulletWhenPlayerLeave(int32_t seat_id);
  const OrderedIds<RoomBulletPtr>& RoomBulletMap() const { return bullets_; }
  const std::vector<RoomBulletPtr>& RoomBulletWaitingList() const { return waiting_bullets_; }

  int32_t player_bullet_active_count = 0;
  int32_t player_bullet_limit = 0;

  // The hit cache of penetrating bullets, which keeps their charges within the seat's gold: an index, or -1 when
  // the gold would not cover this hit too. The room entry empties it.
  int64_t CheckPenetrateHit(int64_t gun_value);
  void RemoveHitBullet(int64_t cache_index) { penetrate_hits_.erase(cache_index); }
  void ResetPenetrateHits();

  // The warhead.
  void UseBomb(int32_t item_id, int32_t item_sub_id, int64_t count);
  std::optional<ItemInfo> try_use_bomb_info;
  float bomb_boom_delay = 1.0f;
  float bomb_boom_count = 0;

  // The world boss's schedule and ranking.
  void SendBossNextAppearTimeReq();
  int32_t GetNextBossId() const { return next_boss_id; }
  // Milliseconds until the next boss, negative once it is due; 0 while none is known.
  int64_t GetNextBossTime() const;
  int32_t next_boss_id = 0;
  uint32_t next_boss_time_stamp = 0;
  // The last ranking the server sent, best first, and its boss.
  const std::vector<WorldBossRankData>& GetBossRankData() const { return boss_rank_data_list_; }
  int32_t GetBossRankConfigId() const { return boss_rank_config_id_; }

  // The wheels and the treasure game, for the room screen to play.
  // The three wheels a seat can win, as the room screen queues them: "ConfigId", "Multiple", "DeltaCurrency" and
  // "Player", with "Degree" for the turntable and "GunValue" for the horn boss's wheel.
  void ShowWheel1(const kxproto::CLFRShowWheel1Ntf& notice, const RoomPlayerPtr& player);
  void ShowWheel2(const kxproto::CLFRShowWheel2Ntf& notice, const RoomPlayerPtr& player);
  void ShowWheel3(const kxproto::CLFRShowWheel3Ntf& notice, const RoomPlayerPtr& player);
  // Tells the others what the own horn boss's wheel paid; no reply comes.
  void SendHornWheelResultRpt(int32_t config_id, int64_t gun_value, int32_t multiple, int64_t currency_delta,
                              const std::vector<ItemInfo>& items);
  void ShowHornWheelResult(int32_t seat_id, int32_t multiple, int64_t currency_delta, std::vector<ItemInfo> items);
  void OtherPlayerEnterTreasureGame(const RoomPlayerPtr& player);
  void TreasureGameBalanceNtf(const RoomPlayerPtr& player, int64_t win_currency, int64_t multiple);
  void BossKilledNtf(const kxproto::CLFRBossKilledNtf& notice);
  // The own treasure game's result: 1 for each object destroyed, in the order of the objects.
  void TreasureGameBalanceReq(const std::vector<int8_t>& results);
  // Tells the seats that a player at that server seat is in a treasure game.
  void AddTreasureOtherPlayerSeadId(int8_t seat_id);

  // Asks for the world boss's damage ranking afresh.
  void SendBossRankReq();

 private:
  void OnLoad() override;
  void OnRelease() override;

  void BirthFish(uint64_t now);
  void ExpireFish(uint64_t now);
  void RecalculatePathZ();
  static void SortByPathDepth(std::span<RoomFish*> list);
  float RadiusOf(int32_t config_id);
  struct DepthRun;
  // The run of a floor's path, or where it would go, and the place of its first fish.
  std::pair<std::vector<DepthRun>::iterator, size_t> FindDepthRun(int32_t floor, int32_t path_id);
  void ListForDepth(RoomFish& fish);
  void UnlistForDepth(const RoomFish& fish);
  void RetirePenetratingBullets();
  void RunDelayedKills(float frame_seconds);
  void KickIdlePlayer(uint64_t now);
  void DropQueued(const std::vector<int32_t>& ids, std::vector<int32_t>& live_ids);
  bool IsTestPath(int32_t path_id);

  void OnWarheadLockAck(const Message& message);
  void OnBossNextAppearTimeAck(const Message& message);
  void OnBossRankAck(const Message& message);
  void OnTreasureGameBalanceAck(const Message& message);

  std::vector<WorldBossRankData> boss_rank_data_list_;
  int32_t boss_rank_config_id_ = 0;
  int8_t is_matching_ = -1;
  int32_t fish_backgroud_id_ = -1;

  std::vector<RoomPlayerPtr> players_;
  RoomPlayerPtr playerself_;
  // Shared with the players it seats, which place themselves by it.
  std::shared_ptr<SeatView> seats_ = std::make_shared<SeatView>();
  RoomBossPtr boss_;
  // Outlives its boss, for a kill notice that comes after the boss has left.
  int32_t last_boss_config_id_ = 0;

  // Waiting for birth, in birth order once sorted.
  std::vector<RoomFishPtr> appear_;
  bool appear_dirty_ = false;
  // The first waiting fish of each id.
  std::unordered_multimap<int32_t, RoomFishPtr> appear_by_id_;
  // The live fish side by side in the order of their ids, for the walk of every frame, where a tree map's nodes would
  // lie apart in memory. Every fish object asks for its fish each frame, and the search reads the ids, which the step
  // has just read.
  OrderedIds<RoomFishPtr> fish_;
  // The live fish for the depth layout, by floor, highest first, then by path: each path's fish are a run of one list,
  // which the layout reads in a few lines where a map of maps had a node and a buffer for each path. The fish are
  // those that fish_ holds.
  struct DepthRun {
    int32_t floor = 0;
    int32_t path_id = 0;
    uint32_t count = 0;
    // As the path tables of `depth_paths_revision_` say.
    bool is_test = false;
  };
  std::vector<DepthRun> depth_runs_;
  std::vector<RoomFish*> depth_fish_;
  uint32_t depth_paths_revision_ = 0;
  std::vector<FunctionalFish> delayed_kills_;
  // The fish rows' radii for the depth layout, from the table that is kept beside them.
  std::unordered_map<int32_t, float> fish_radii_;
  std::shared_ptr<const void> fish_radii_table_;

  OrderedIds<RoomBulletPtr> bullets_;
  std::vector<RoomBulletPtr> waiting_bullets_;

  std::array<Vec2, 4> cannon_positions_{};
  std::optional<std::vector<int8_t>> treasure_objects_;
  bool in_own_treasure_ = false;
  uint64_t last_player_act_timestamp_ = 0;
  // Once the idle kick has gone out, until the player acts or leaves.
  bool idle_kick_sent_ = false;

  static void Pay(RoomPlayer& player, Payout payout);
  PayoutLedger payouts_;

  int64_t penetrate_hit_index_ = 0;
  std::map<int64_t, int64_t> penetrate_hits_;

  PathCatalog paths_;
};

// Null until the module is loaded.
FishingRoomModule* FindRoomModule();

// Whether the room the player entered is one where the cannon runs on energy.
bool InEnergyRoom();

}  // namespace coral
