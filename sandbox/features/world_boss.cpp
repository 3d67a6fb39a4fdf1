/*
 * Keeps one boss state per fishing room and moves it through waiting, present, and killed or timed
 * out. OnTick starts and ends bosses by the clock, while Strike takes blood off, may pay the shot
 * at once, and hands over to Killed when the blood runs out. Damage is added up per user id, and
 * that sum decides both the ranking and the payment at the end. Each path reaches the state
 * through StateOf, which creates it on first use, and rooms_ must be set by OnStart before any of
 * them runs.
 */
#include "sandbox/features/world_boss.h"

#include <algorithm>
#include <cmath>

#include "content/tables/fish_tables.h"
#include "net/protocol/room/boss.h"
#include "net/protocol/room/entry.h"
#include "sandbox/sandbox.h"

namespace coral::sandbox {
namespace {

using namespace kxproto;

constexpr int kBossNotInRoom = 1;
constexpr int kBossNoSuchBullet = 2;
constexpr int kNoBoss = 3;
constexpr int32_t kBosses = 3;
constexpr int64_t kPerCent = 100;
// The average share of a shot's value that direct wins return, whatever the boss's multiple; the
// ranking's payment comes on top.
constexpr double kReturn = 0.97;

}  // namespace

WorldBossFeature::WorldBossFeature(Sandbox& sandbox) : Feature(sandbox) {
  On(&WorldBossFeature::Hit);
  On(&WorldBossFeature::NextAppearTime);
  On(&WorldBossFeature::Rank);
}

void WorldBossFeature::OnStart() {
  rooms_ = &sandbox_.Get<FishingRoomFeature>();
  // Puts a present boss into the room's snapshot, so a player who enters midway learns of it
  // without having seen the appear notice.
  rooms_->SetSnapshotExtra([this](const FishingRoomFeature::Room& room, CLFRGetReadyAck& snapshot) {
    const RoomBoss& state = StateOf(room);
    if (!state.boss) return;
    snapshot.has_boss = 1;
    snapshot.boss_info = {.config_id = state.boss->config_id,
                          .start_time = static_cast<uint64_t>(state.boss->start_ms),
                          .stop_time = static_cast<uint64_t>(state.boss->stop_ms),
                          .left_blood = state.boss->percent};
  });
}

WorldBossFeature::RoomBoss& WorldBossFeature::StateOf(const FishingRoomFeature::Room& room) {
  // The key is the room's address, and a missing entry is created here. A next_ms of 0 marks such
  // a new entry, which then gets its first appearance time; later calls leave the time alone.
  RoomBoss& state = bosses_[&room];
  if (state.next_ms == 0) state.next_ms = sandbox_.NowMs() + kFirstAfterMs;
  return state;
}

const WorldBossFeature::Boss* WorldBossFeature::BossOf(Account& player) {
  const FishingRoomFeature::Room* room = rooms_->RoomOf(player);
  if (!room) return nullptr;
  const RoomBoss& state = StateOf(*room);
  // The pointer leads into the room's state, so it must not be kept beyond the boss's end: a kill
  // or a timeout resets what it points to.
  return state.boss ? &*state.boss : nullptr;
}

void WorldBossFeature::OnTick() {
  const int64_t now = sandbox_.NowMs();
  const std::vector<FishingRoomFeature::Room*> rooms = rooms_->AllRooms();
  // States of rooms that no longer exist go first, before any lookup in this tick; otherwise a new
  // room at the same address would inherit an old boss and its damage.
  std::erase_if(bosses_, [&](const auto& entry) { return std::ranges::find(rooms, entry.first) == rooms.end(); });
  for (FishingRoomFeature::Room* room : rooms) {
    RoomBoss& state = StateOf(*room);
    if (state.boss && now >= state.boss->stop_ms) {
      // Its time is up: the seats end it by themselves.
      state.boss.reset();
      // A timed-out boss pays no ranking and leaves last_kill alone, so Rank goes back to the last
      // boss that was really killed.
      state.next_ms = now + kEveryMs;
    }
    if (!state.boss && now >= state.next_ms) Appear(*room, state, state.next_config_id);
  }
}

void WorldBossFeature::Appear(FishingRoomFeature::Room& room, RoomBoss& state, int32_t config_id) {
  const auto row = TableOf<TFishBoss>().GetRow(config_id);
  // An unknown id changes nothing, so a scheduled boss without a row is simply tried again on the
  // next tick.
  if (!row) return;
  const int64_t now = sandbox_.NowMs();
  state.boss = Boss{.config_id = config_id,
                    .start_ms = now,
                    .stop_ms = now + row->LifeDuration,
                    .blood_total = row->TotalDefenceBlood,
                    .blood_left = row->TotalDefenceBlood};
  // The damage of a timed-out or killed boss stays until here, and must not count towards the new
  // one.
  state.damage.clear();
  // Runs in a circle: 1 leads to 2, 2 to 3, and 3 back to 1. A summoned boss moves the circle as
  // well, since the next id follows from its own.
  state.next_config_id = config_id % kBosses + 1;
  // A forecast for NextAppearTime while this boss lives; a kill or a timeout sets the time anew
  // from its own moment.
  state.next_ms = state.boss->stop_ms + kEveryMs;
  rooms_->Tell(room, CLFRBossAppearNtf{.boss_info = {.config_id = config_id,
                                                     .start_time = static_cast<uint64_t>(now),
                                                     .stop_time = static_cast<uint64_t>(state.boss->stop_ms),
                                                     .left_blood = state.boss->percent}});
}

void WorldBossFeature::Summon(Account& player, int32_t config_id) {
  FishingRoomFeature::Room* room = rooms_->RoomOf(player);
  if (!room) return;
  RoomBoss& state = StateOf(*room);
  // A boss that is already there stays, with its blood and damage untouched.
  if (!state.boss) Appear(*room, state, config_id);
}

void WorldBossFeature::SetBloodLeft(Account& player, int64_t blood) {
  FishingRoomFeature::Room* room = rooms_->RoomOf(player);
  if (!room) return;
  RoomBoss& state = StateOf(*room);
  // At least 1 is left, so a boss dies only through Strike, where the ranking is paid. The
  // percentage isn't touched here: the seats learn the new value with the next hit.
  if (state.boss) state.boss->blood_left = std::clamp<int64_t>(blood, 1, state.boss->blood_total);
}

// Searches only the seats of this room, so a player who has left gives null, and callers must
// expect that for users in the damage list.
Account* WorldBossFeature::HumanById(FishingRoomFeature::Room& room, int32_t user_id) {
  for (FishingRoomFeature::Seat& seat : room.seats) {
    if (seat.player && seat.player->user_id == user_id) return seat.player;
  }
  return nullptr;
}

CLFRBossHitAck WorldBossFeature::Hit(Account& player, const CLFRBossHitReq& request) {
  FishingRoomFeature::Room* room = rooms_->RoomOf(player);
  const int32_t seat = rooms_->SeatOf(player);
  Require(room != nullptr && seat >= 0, kBossNotInRoom);
  const auto bullet = room->bullets.find(request.bullet_id);
  // The bullet must come from the player's own seat and must not be a penetrating one.
  Require(bullet != room->bullets.end() && bullet->second.seat == seat && !bullet->second.penetrating,
          kBossNoSuchBullet);
  // Checked before the bullet is erased, so a shot without a boss to hit doesn't use up the
  // bullet.
  Require(StateOf(*room).boss.has_value(), kNoBoss);
  // Copied out first, because erasing the bullet invalidates the iterator.
  const int64_t gun_value = bullet->second.gun_value;
  room->bullets.erase(bullet);

  CLFRBossHitAck ack;
  // Strike calls this back before it returns, so the reply is filled in time, and the hit notice
  // goes out ahead of any notice about blood or a kill.
  Strike(player, *room, gun_value, [&](int64_t won) {
    if (won > 0) Give(player, {ItemInfo::Of(kGoldItem, won)}, Notify::No);
    ack = {.is_boom = static_cast<int8_t>(won > 0 ? 1 : 0), .currency_delta = won};
    rooms_->Tell(
        *room,
        CLFRBossHitNtf{.seat_id = seat, .bullet_id = request.bullet_id, .is_boom = ack.is_boom, .currency_delta = won},
        seat);
  });
  return ack;
}

bool WorldBossFeature::Strike(Account& player, FishingRoomFeature::Room& room, int64_t gun_value,
                              const std::function<void(int64_t won)>& tell) {
  RoomBoss& state = StateOf(room);
  if (!state.boss) return false;
  Boss& boss = *state.boss;
  // The whole gun value counts as damage even if less blood was left, so the blood may fall below
  // zero and the last shot still earns its full share in the ranking.
  boss.blood_left -= gun_value;
  state.damage[player.user_id] += gun_value;
  const auto row = TableOf<TFishBoss>().GetRow(boss.config_id);
  const int32_t multiple = row ? row->Multiple : 0;
  // The chance shrinks as the prize grows: at a multiple of 100 a shot worth 1000 wins 100000 with
  // a chance of 0.97 per cent, 970 on average. A missing row gives a multiple of 0, which is kept
  // out of the division.
  const bool pays = multiple > 0 && sandbox_.GetRandom().Chance(kReturn / multiple);
  tell(pays ? gun_value * multiple : 0);

  // Rounded up, so that 0 is shown only for a dead boss: 1 of 1000 blood gives (100 + 999) / 1000
  // = 1, and 0 blood gives 999 / 1000 = 0.
  const auto percent = static_cast<int8_t>(
      std::clamp<int64_t>((std::max<int64_t>(boss.blood_left, 0) * kPerCent + boss.blood_total - 1) /
                              std::max<int64_t>(boss.blood_total, 1),
                          0, kPerCent));
  // Only a change of the whole percentage is told to the room, not every hit.
  if (percent != boss.percent) {
    boss.percent = percent;
    rooms_->Tell(room, CLFRBossDefenceBloodChangedNtf{.left_blood = percent});
  }
  // Must stay last: Killed resets the boss, and the reference held above is dead after it.
  if (boss.blood_left <= 0) Killed(room, state, player.user_id);
  return true;
}

void WorldBossFeature::Killed(FishingRoomFeature::Room& room, RoomBoss& state, int32_t killer_user_id) {
  Kill kill{.config_id = state.boss->config_id, .killer_user_id = killer_user_id};
  for (const auto& [user, damage] : state.damage) kill.ranking.emplace_back(user, damage);
  // The highest damage comes first; equal damage keeps the order in which the damage list was
  // read.
  std::ranges::stable_sort(kill.ranking, [](const auto& a, const auto& b) { return a.second > b.second; });
  const auto row = TableOf<TFishBoss>().GetRow(kill.config_id);
  const int64_t pool = row ? row->Multiple : 0;
  for (size_t i = 0; i < kill.ranking.size(); ++i) {
    Account* human = HumanById(room, kill.ranking[i].first);
    // A player who has left gets nothing but still holds the place, so those behind don't move up
    // in rank or reward.
    if (!human) continue;
    // The boss's multiple on what the player spent on it, weighed by the rank's factor.
    const double factor =
        row && i < row->BossRankAdditionDegreeArray.size() ? row->BossRankAdditionDegreeArray[i] : 1.0;
    // With 5000 damage, a multiple of 200 and a factor of 1.5 this is 5000 x 200 x 1.5 / 100 =
    // 15000, with fractions dropped. Without a row the pool is 0 and nothing is paid.
    const int64_t gain = static_cast<int64_t>(
        std::floor(static_cast<double>(kill.ranking[i].second) * static_cast<double>(pool) * factor / kPerCent));
    CLFRBossKilledNtf notice{.rank = static_cast<int32_t>(i + 1), .gain_currency = gain};
    if (row && i < row->BossRankRewardArray.size()) {
      const ItemInfo& reward = row->BossRankRewardArray[i];
      notice.item_array.push_back({reward.ItemID, reward.ItemSubID, reward.ItemCount});
      notice.item_length = 1;
      Give(*human, {reward});
    }
    if (gain > 0) Give(*human, {ItemInfo::Of(kGoldItem, gain)});
    Push(*human, notice);
  }
  state.last_kill = std::move(kill);
  state.boss.reset();
  state.next_ms = sandbox_.NowMs() + kEveryMs;
}

CLFRBossNextAppearTimeAck WorldBossFeature::NextAppearTime(Account& player, const CLFRBossNextAppearTimeReq&) {
  const FishingRoomFeature::Room* room = rooms_->RoomOf(player);
  Require(room != nullptr, kBossNotInRoom);
  const RoomBoss& state = StateOf(*room);
  // Milliseconds are cut down to whole seconds. With a boss present, the answer is about the one
  // after it.
  return {.boss_id = state.next_config_id, .timestamp = static_cast<uint32_t>(state.next_ms / 1000)};
}

CLFRBossRankAck WorldBossFeature::Rank(Account& player, const CLFRBossRankReq&) {
  FishingRoomFeature::Room* room = rooms_->RoomOf(player);
  Require(room != nullptr, kBossNotInRoom);
  const RoomBoss& state = StateOf(*room);
  CLFRBossRankAck reply;
  std::vector<std::pair<int32_t, int64_t>> ranking;
  // A living boss shows its running damage and names no killer; otherwise the stored result of the
  // last kill is used, and before any kill the list stays empty.
  if (state.boss) {
    for (const auto& [user, damage] : state.damage) ranking.emplace_back(user, damage);
    std::ranges::stable_sort(ranking, [](const auto& a, const auto& b) { return a.second > b.second; });
    reply.boss_config_id = state.boss->config_id;
  } else if (state.last_kill) {
    ranking = state.last_kill->ranking;
    reply.killer_user_id = state.last_kill->killer_user_id;
    reply.boss_config_id = state.last_kill->config_id;
  }
  for (const auto& [user, damage] : ranking) {
    const Account* human = HumanById(*room, user);
    // Names and levels come from the seated player, so users who left are skipped and the rows
    // close up; a row's position can therefore be better than the rank in the kill notice.
    if (!human || reply.rank_rows.size() >= static_cast<size_t>(CLFRBossRankAck::kRankRowsMaxLength)) continue;
    reply.rank_rows.push_back({.user_id = user,
                               .nickname = human->nickname,
                               .gender = human->gender,
                               .head = human->head,
                               .head_frame = human->head_frame,
                               .level = human->level,
                               .vip_level = human->vip_level,
                               .rank_value = damage});
  }
  return reply;
}

}  // namespace coral::sandbox
