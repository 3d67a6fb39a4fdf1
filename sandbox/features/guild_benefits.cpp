/*
 * Runs the red-packet pool and the chairman's welfare for each guild. Catches feed a pool through
 * the FishCaught subscription, Grab pays gold out of it, and Info and Rank report on it. Pool
 * state is kept per guild id, while the day's counters and the grab totals sit on each account, so
 * a grab has to update all three. Welfare is worked out from the contribution that the same
 * catches raise. OnStart fills in what seeded guilds would have gathered, so the guilds must exist
 * before it runs.
 */
#include "sandbox/features/guild_benefits.h"

#include <algorithm>

#include "content/tables/global_tables.h"
#include "sandbox/events.h"
#include "sandbox/features/guilds.h"

namespace coral::sandbox {
namespace {

// A catch puts this share of its gold into the pool and the contribution, in thousandths.
constexpr int64_t kPoolPerMille = 10;
constexpr int64_t kPerMille = 1'000;
// Each catch adds to the packets of the day.
constexpr int32_t kCatchesPerPacket = 5;

}  // namespace

GuildBenefitsFeature::GuildBenefitsFeature(Sandbox& sandbox) : Feature(sandbox) {
  On(&GuildBenefitsFeature::Info);
  On(&GuildBenefitsFeature::Rank);
  On(&GuildBenefitsFeature::Grab);
  On(&GuildBenefitsFeature::Welfare);
  On(&GuildBenefitsFeature::FetchWelfare);
  Subscribe<FishCaught>([this](Account& player, const FishCaught& caught) {
    const int32_t guild_id = player.State<GuildsFeature::Membership>().guild_id;
    if (guild_id == 0) return;
    // The counter belongs to the member and the packets to the guild: a member's 5th, 10th and
    // 15th catch of the day each add one packet, while two members with four catches each add
    // none.
    Day& day = DayOf(player);
    ++day.donate_num;
    Pool& pool = PoolOf(guild_id);
    // Whole-number division rounds down: a catch of 2,550 gold adds 25, and one below 100 gold
    // adds nothing, though it still counts towards packets and grabs.
    const int64_t share = caught.gold * kPoolPerMille / kPerMille;
    pool.today_pool += share;
    pool.contribute += share;
    if (day.donate_num % kCatchesPerPacket == 0) {
      ++pool.total_packet_count;
      ++pool.left_packet_count;
    }
  });
}

void GuildBenefitsFeature::OnStart() {
  Random& random = sandbox_.GetRandom();
  for (auto& [id, guild] : sandbox_.Get<GuildsFeature>().Guilds()) {
    Pool& pool = PoolOf(id);
    const int32_t members = static_cast<int32_t>(guild.members.size());
    pool.past_pool = int64_t{random.Range(20, 80)} * 1'000;
    pool.today_pool = int64_t{random.Range(100, 400)} * 1'000 * members;
    pool.total_packet_count = members * 6;
    pool.contribute = int64_t{random.Range(30, 90)} * 1'000 * members;
    for (const int32_t user_id : guild.members) {
      // A member without an account in the roster made no grabs, but still counts in the pool
      // sizes above.
      Account* member = sandbox_.GetRoster().Find(user_id);
      if (!member) continue;
      Grabs& grabs = GrabsOf(*member);
      grabs.grab_count = random.Range(1, 6);
      for (int i = 0; i < grabs.grab_count; ++i) {
        const int64_t gold = int64_t{random.Range(5, 60)} * 100;
        grabs.total_grab_result += gold;
        pool.today_give_out += gold;
        // The count goes below zero here for a fresh pool and is put right after the loop, when
        // the total is added. With 4 members and 10 grabs it runs to -10 and ends at 24 - 10 = 14.
        --pool.left_packet_count;
      }
    }
    pool.left_packet_count += pool.total_packet_count;
    // Keeps Left from going negative. With these ranges a member grabs at most 36,000 gold and
    // brings at least 100,000 to the pool, so the cap only matters if the numbers change.
    pool.today_give_out = std::min(pool.today_give_out, pool.today_pool + pool.past_pool);
  }
}

CLPFGuildQueryRedPacketInfoAck GuildBenefitsFeature::Info(Account& player, const CLPFGuildQueryRedPacketInfoReq&) {
  const Pool& pool = PoolOf(GuildIdOf(player));
  const Day& day = DayOf(player);
  return {.today_pool = pool.today_pool,
          .past_pool = pool.past_pool,
          .today_give_out = pool.today_give_out,
          .left_packet_count = pool.left_packet_count,
          .total_packet_count = pool.total_packet_count,
          .donate_num = day.donate_num,
          .grabed_count = day.grabbed_count,
          .left_grab_count = GrabsLeft(player)};
}

CLPFGuildQueryRedPacketRankAck GuildBenefitsFeature::Rank(Account& player, const CLPFGuildQueryRedPacketRankReq&) {
  GuildsFeature::Guild* guild = sandbox_.Get<GuildsFeature>().Find(GuildIdOf(player));
  CLPFGuildQueryRedPacketRankAck reply;
  if (!guild) return reply;
  for (const int32_t user_id : guild->members) {
    Account* member = sandbox_.GetRoster().Find(user_id);
    if (!member) continue;
    const Grabs& grabs = GrabsOf(*member);
    reply.rank_array.push_back({.user_id = member->user_id,
                                .nickname = member->nickname,
                                .gender = member->gender,
                                .head = member->head,
                                .head_frame = member->head_frame,
                                .level = member->level,
                                .vip_level = member->vip_level,
                                .job = member->State<GuildsFeature::Membership>().job,
                                .is_online = static_cast<int8_t>(sandbox_.GetGate().SessionOf(*member) ? 1 : 0),
                                .grab_count = grabs.grab_count,
                                .total_grab_result = grabs.total_grab_result});
  }
  // Ties keep the order of the member list. Sorting has to come before the cut below, or high
  // totals late in the list would be lost.
  std::ranges::stable_sort(reply.rank_array,
                           [](const auto& a, const auto& b) { return a.total_grab_result > b.total_grab_result; });
  if (reply.rank_array.size() > CLPFGuildQueryRedPacketRankAck::kRankArrayMaxLength)
    reply.rank_array.resize(CLPFGuildQueryRedPacketRankAck::kRankArrayMaxLength);
  return reply;
}

CLPFGuildActRedPacketAck GuildBenefitsFeature::Grab(Account& player, const CLPFGuildActRedPacketReq&) {
  Pool& pool = PoolOf(GuildIdOf(player));
  Require(GrabsLeft(player) > 0, kNoGrabLeft);
  // Both checks must pass before the arithmetic: the packet count is a divisor, and the clamp
  // needs an upper bound of at least 1.
  const int64_t left = Left(pool);
  Require(pool.left_packet_count > 0 && left > 0, kPoolEmpty);
  // About an even share of what is left, give or take a half.
  const int64_t share = std::max<int64_t>(left / pool.left_packet_count, 1);
  // With 10,000 gold and 10 packets left, the share is 1,000 and the grab falls between 500 and
  // about 1,500. The clamp matters most for the last packet, where the share is all that is left
  // and the random part could exceed it.
  const int64_t gold = std::clamp<int64_t>(share / 2 + share * sandbox_.GetRandom().Range(0, 100) / 100, 1, left);
  pool.today_give_out += gold;
  --pool.left_packet_count;
  ++DayOf(player).grabbed_count;
  Grabs& grabs = GrabsOf(player);
  ++grabs.grab_count;
  grabs.total_grab_result += gold;
  Give(player, {ItemInfo::Of(kGoldItem, gold)});
  return {.grab_result = gold};
}

CLPFGuildQueryWelfareAck GuildBenefitsFeature::Welfare(Account& player, const CLPFGuildQueryWelfareReq&) {
  const int32_t guild_id = GuildIdOf(player);
  // GuildIdOf has run first, so a player without a guild gets kNoGuild and not kNotChairman.
  Require(player.State<GuildsFeature::Membership>().job == GuildsFeature::kChairman, kNotChairman);
  const Pool& pool = PoolOf(guild_id);
  return {.contribute = pool.contribute,
          .welfare = WelfareOf(pool),
          .is_fetched = static_cast<int8_t>(WelfareFetched(pool) ? 1 : 0)};
}

CLPFGuildFetchWelfareAck GuildBenefitsFeature::FetchWelfare(Account& player, const CLPFGuildFetchWelfareReq&) {
  const int32_t guild_id = GuildIdOf(player);
  Require(player.State<GuildsFeature::Membership>().job == GuildsFeature::kChairman, kNotChairman);
  Pool& pool = PoolOf(guild_id);
  Require(!WelfareFetched(pool), kAlreadyFetched);
  const int64_t welfare = WelfareOf(pool);
  Require(welfare > 0, kNoWelfare);
  // The day is marked on the guild's pool, so a guild pays once a day whoever chairs it. The
  // contribution itself is not reduced. At 5 percent, 30,000 gives 1,500, and anything below 20
  // rounds down to zero and is refused above.
  pool.welfare_fetched_day = sandbox_.Today();
  Give(player, {ItemInfo::Of(kGoldItem, welfare)});
  return {.welfare = welfare};
}

int32_t GuildBenefitsFeature::GuildIdOf(Account& account) const {
  const int32_t guild_id = account.State<GuildsFeature::Membership>().guild_id;
  Require(guild_id != 0, kNoGuild);
  return guild_id;
}

int32_t GuildBenefitsFeature::GrabsLeft(Account& account) {
  const auto global = TableOf<TGlobal>().GetRow(1);
  // Without the settings row nobody can grab, and a need of zero or less would break the division
  // below.
  if (!global || global->GuildRedpacketGrabNeedFishCount <= 0) return 0;
  const Day& day = DayOf(account);
  // If a grab needs 10 catches and the maximum is 3, then 25 catches unlock 2 grabs, and after one
  // grab 1 is left. From 30 catches on it stays at 3.
  const int32_t unlocked =
      std::min(day.donate_num / global->GuildRedpacketGrabNeedFishCount, global->GuildRedpacketMaxGrabCount);
  return std::max(unlocked - day.grabbed_count, 0);
}

}  // namespace coral::sandbox
