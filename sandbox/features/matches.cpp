/*
 * Runs matches as a set of rules hooked into the fishing rooms. Joining uses up one of the day's
 * entries and starts a Running state, shots count it down, catches add to its score, and the last
 * bullet or leaving the room leads to Finish, which applies the bonuses, updates the day's best
 * and pushes the result. Rankings place that best on a fixed ladder of scores shown under
 * bystanders' names. Free and prize matches share the code but keep separate counters and bests.
 */
#include "sandbox/features/matches.h"

#include <algorithm>

#include "content/tables/room_tables.h"
#include "net/protocol/room/entry.h"
#include "net/protocol/room/fishing_hall.h"
#include "net/protocol/room/match_over.h"
#include "net/protocol/room/shooting.h"
#include "sandbox/sandbox.h"

namespace coral::sandbox {
namespace {

using namespace kxproto;

constexpr int kNotInMatchRoom = 1;
constexpr int kAlreadyRunning = 2;
constexpr int kNoEntriesLeft = 3;
constexpr int kMatchTooPoor = 4;
constexpr int kNoShotsLeft = 5;
constexpr int32_t kFreeMatch = 1;
constexpr int32_t kPrizeMatch = 2;
constexpr int8_t kEndedByShots = 0;
// The bystanders' day scores fall by this from one place to the next.
constexpr int32_t kTopIntegral = 3'000;
// The ladder runs 3000 for place 1, 2880 for place 2, 2760 for place 3; Sections and RankOf must
// both follow it.
constexpr int32_t kIntegralStep = 120;
constexpr int32_t kVipAddition = 5;
constexpr int32_t kGunAdditionPerHundred = 1;
constexpr int32_t kMatchPercent = 100;
constexpr double kLastBulletSeconds = 1.5;

int32_t MatchTypeOf(const TFishRoom& row) {
  return row.Type == EnumFishingRoomType::FreeMatch ? kFreeMatch : kPrizeMatch;
}

}  // namespace

MatchesFeature::MatchesFeature(Sandbox& sandbox) : Feature(sandbox) {
  On(&MatchesFeature::Join);
  On(&MatchesFeature::Rank);
}

void MatchesFeature::OnStart() {
  // Join and the room hooks depend on this start step: it sets the pointer that Join uses and
  // registers the hooks.
  rooms_ = &sandbox_.Get<FishingRoomFeature>();
  rooms_->AddRules(*this);
}

bool MatchesFeature::Admits(const TFishRoom& row) const {
  return row.Type == EnumFishingRoomType::FreeMatch || row.Type == EnumFishingRoomType::RewardMatch;
}

void MatchesFeature::OnEnter(Account& player, const FishingRoomFeature::Room& room, CLFREnterGameWithPasswordAck& ack) {
  const auto row = TableOf<TFishRoom>().GetRow(room.config_id);
  if (!row || !Admits(*row)) return;
  const Day& day = Daily<Day>(player);
  ack.match_finish_count = MatchTypeOf(*row) == kFreeMatch ? day.free_played : day.prize_played;
  const Running& running = player.State<Running>();
  // A match is reported as running when it belongs to this very room configuration, not just to
  // some match room.
  ack.is_matching = running.on && running.config_id == room.config_id ? 1 : 0;
}

CLFRJoinMatchAck MatchesFeature::Join(Account& player, const CLFRJoinMatchReq&) {
  const FishingRoomFeature::Room* room = rooms_->RoomOf(player);
  const auto row = room ? TableOf<TFishRoom>().GetRow(room->config_id) : nullptr;
  Require(row && Admits(*row), kNotInMatchRoom);
  Running& running = player.State<Running>();
  Require(!running.on, kAlreadyRunning);
  const MatchRules& rules = row->extraParams;
  Day& day = Daily<Day>(player);
  // A reference, so that the increment below lands in the day's record of the right match type.
  int32_t& played = MatchTypeOf(*row) == kFreeMatch ? day.free_played : day.prize_played;
  const bool free = played < rules.free_matches;
  // An extra_matches of -1 lifts the limit. With 3 free and 2 extra entries, played values 0 to 2
  // enter free, 3 and 4 pay diamonds, and 5 is refused.
  Require(free || rules.extra_matches == -1 || played < rules.free_matches + rules.extra_matches, kNoEntriesLeft);
  // The entry is taken with its notice: the client does not take it itself.
  if (!free) Require(Take(player, {ItemInfo::Of(kDiamondItem, rules.extra_match_cost)}), kMatchTooPoor);
  // Counted after the payment has gone through, so a player who is too poor keeps the entry.
  // Finish relies on the count already including the match being scored.
  ++played;
  running = {.on = true, .config_id = row->Id, .shots_left = kShots};
  rooms_->Tell(*room, CLFRJoinMatchNtf{.seat_id = rooms_->SeatOf(player), .left_gun_num = kShots},
               rooms_->SeatOf(player));
  return {.left_gun_num = kShots};
}

// Returns 0 to let the shot pass or an error code to refuse it; cost is changed in place for the
// caller. Rooms of other types pass untouched.
int32_t MatchesFeature::OnShoot(Account& player, const FishingRoomFeature::Room& room, int64_t& cost,
                                CLFRShootAck& ack) {
  const auto row = TableOf<TFishRoom>().GetRow(room.config_id);
  if (!row || !Admits(*row)) return 0;
  Running& running = player.State<Running>();
  if (!running.on || running.shots_left <= 0) return kNoShotsLeft;
  // The free match's shots are free; the prize match's cost gold as anywhere.
  if (row->Type == EnumFishingRoomType::FreeMatch) cost = 0;
  ack.multiple = 1;
  // The match stays on after its last shot, with no shots left: further shots are refused, while
  // catches still score until Finish runs.
  if (--running.shots_left == 0) {
    // The last bullet is given the time to land before the match is scored.
    sandbox_.After(kLastBulletSeconds, [this, &player] { Finish(player); });
  }
  return 0;
}

bool MatchesFeature::MayCatch(const FishingRoomFeature::Room& room, int32_t fish_config_id) const {
  const auto row = TableOf<TFishRoom>().GetRow(room.config_id);
  // Refuses just the one fish, and just in match rooms; a room without a table row is treated as
  // an ordinary one.
  return fish_config_id != kTreasureFish || !row || !Admits(*row);
}

void MatchesFeature::OnCatch(Account& player, const FishingRoomFeature::Room& room, const FishCaught& caught,
                             CLFRHitAck& ack) {
  const auto row = TableOf<TFishRoom>().GetRow(room.config_id);
  if (!row || !Admits(*row)) return;
  Running& running = player.State<Running>();
  if (!running.on) return;
  // The score grows by the fish's multiple alone, so a larger gun value does not raise it here;
  // guns count later, in Finish.
  running.integral += caught.multiple;
  ack.match_integral_delta = caught.multiple;
  if (row->Type == EnumFishingRoomType::FreeMatch) ack.currency_delta = 0;
}

void MatchesFeature::OnLeave(Account& player, const FishingRoomFeature::Room&) {
  // Leaving ends the match with what it has scored.
  if (player.State<Running>().on) Finish(player);
}

// Reached both from the timer after the last bullet and from leaving the room.
void MatchesFeature::Finish(Account& player) {
  Running& running = player.State<Running>();
  if (!running.on) return;
  const auto row = TableOf<TFishRoom>().GetRow(running.config_id);
  // The state is copied out and cleared before scoring, so a match is scored at most once even
  // when both paths arrive.
  const Running ended = std::exchange(running, {});
  if (!row) return;
  const int32_t match_type = MatchTypeOf(*row);
  Day& day = Daily<Day>(player);
  const MatchRules& rules = row->extraParams;
  const int32_t played = match_type == kFreeMatch ? day.free_played : day.prize_played;
  // Entries beyond the free ones, this match included, raise the challenge bonus up to its cap.
  // With 3 free entries, 5 played, a step of 10 and a cap of 15, again is 2 and the bonus is 15
  // rather than 20.
  const int32_t again = std::max(0, played - rules.free_matches);
  const int32_t challenge = std::min(again * rules.bonus_step, rules.bonus_cap);
  const int32_t vip = match_type == kPrizeMatch && player.vip_level > 0 ? kVipAddition : 0;
  // One percent for each full hundred of the player's highest gun value: 1050 gives 10.
  const int32_t gun = match_type == kPrizeMatch
                          ? static_cast<int32_t>(player.max_gun_value / kMatchPercent) * kGunAdditionPerHundred
                          : 0;
  // The bonuses are percentages added together, not multiplied in turn, and the division drops the
  // fraction. A score of 201 with 15 + 5 + 10 becomes 201 * 130 / 100 = 261.
  const int32_t final_integral = ended.integral * (kMatchPercent + challenge + vip + gun) / kMatchPercent;
  int32_t& best = match_type == kFreeMatch ? day.free_best : day.prize_best;
  best = std::max(best, final_integral);
  CLFRMatchOverNtf over{.reason = kEndedByShots,
                        .integral = ended.integral,
                        .gun_addition = gun,
                        .challenge_addition = challenge,
                        .vip_addition = vip,
                        .final_integral = final_integral,
                        .rank = RankOf(best),
                        .has_give_reward = 0};
  if (match_type == kPrizeMatch) {
    // The score must exceed the threshold, not merely reach it, and the flag limits the gift to
    // one per day record.
    if (!day.prize_gift_given && final_integral > rules.daily_reward_integral) {
      day.prize_gift_given = true;
      over.diamond_reward = rules.daily_reward;
      Give(player, {ItemInfo::Of(kDiamondItem, rules.daily_reward)});
    }
    // Stays 1 in later prize matches of the same day record, while diamond_reward is filled just
    // by the match that earned it.
    over.has_give_reward = day.prize_gift_given ? 1 : 0;
  }
  Push(player, over);
}

std::vector<CLFMMatchRankInfo> MatchesFeature::Sections(int32_t match_type) {
  std::vector<CLFMMatchRankInfo> sections;
  const std::vector<Account*> bystanders = sandbox_.GetRoster().Bystanders();
  for (const auto& row : TableOf<TFishMatch>().Rows()) {
    // The check for an empty list also protects the modulo below from dividing by zero.
    if (static_cast<int32_t>(row->MatchType) != match_type || bystanders.empty()) continue;
    const auto place = static_cast<int32_t>(sections.size());
    // Adding the match type shifts the names, so the two rankings open with different bystanders
    // when there are enough of them. The score is that of the section's best place: a section
    // starting at rank 4 shows 3000 - 120 * 3 = 2640.
    sections.push_back({.min_rank = row->RankMin,
                        .max_rank = row->RankMax,
                        .nickname = bystanders[static_cast<size_t>(place + match_type) % bystanders.size()]->nickname,
                        .integral = kTopIntegral - kIntegralStep * (row->RankMin - 1)});
  }
  return sections;
}

int32_t MatchesFeature::RankOf(int32_t integral) {
  // Rank 0 stands for no score yet.
  if (integral <= 0) return 0;
  // Each place of the bystanders' ladder holds one score; the player is placed among them.
  if (integral > kTopIntegral) return 1;
  // A tie goes to the bystander: 3000 gives rank 2, 2881 also gives 2, and 2880 gives 3.
  return (kTopIntegral - integral) / kIntegralStep + 2;
}

CLFMMatchRankAck MatchesFeature::Rank(Account& player, const CLFMMatchRankReq& request) {
  const Day& day = Daily<Day>(player);
  // Any type other than the free match reads the prize match's best.
  const int32_t best = request.match_type == kFreeMatch ? day.free_best : day.prize_best;
  const std::vector<Account*> bystanders = sandbox_.GetRoster().Bystanders();
  CLFMMatchRankAck ack{.my_day_integral = best, .my_day_rank = RankOf(best)};
  if (request.match_type == kPrizeMatch) {
    ack.my_week_integral = best;
    if (!bystanders.empty()) {
      ack.top_week_user_id = bystanders.front()->user_id;
      ack.top_week_nickname = bystanders.front()->nickname;
      ack.top_week_integral = kTopIntegral * 5;
    }
  }
  ack.rank_section_array = Sections(request.match_type);
  return ack;
}

}  // namespace coral::sandbox
