/*
 * Room events and hall actions add to counters kept in the player's state, and the fetch requests
 * compare those counters with the content tables before they pay. Task progress is held per task
 * type by the tasks feature, achievements in a record of their own, and the sign-in and
 * lucky-number records belong to the hall queries feature, so a change to their layout touches
 * those features too. Each fetch follows one order: check, mark as fetched, then give. A fetched
 * task also adds activity points, which in turn open the activity chests.
 */
#include "sandbox/features/welfare.h"

#include <algorithm>

#include "content/tables/global_tables.h"
#include "content/tables/progress_tables.h"
#include "sandbox/features/hall_queries.h"
#include "sandbox/features/tasks.h"

namespace coral::sandbox {
namespace {

// Refusal codes count from 1 within each kind of reply, so the same number means different things
// to different requests.
constexpr int kNoSuchTask = 1;
constexpr int kWelfareNotReached = 2;
constexpr int kWelfareAlreadyFetched = 3;
constexpr int kSignedToday = 1;
constexpr int kDrawnToday = 1;
constexpr int kNumberFull = 2;
constexpr int kNumberNotFull = 1;
constexpr int kPrizeFetched = 2;
constexpr int kBoxClosed = 1;
constexpr int kBoxOpened = 2;
constexpr int kTooRich = 1;
constexpr int kReliefUsedUp = 2;

constexpr int kDigits = 7;
constexpr int kDigitBase = 10;       // a lucky-number entry is box state x 10 + digit
constexpr int64_t kBoxGold = 1'000;  // a day's box pays this times the day's number
constexpr int64_t kNumberPrize = 8'888;
// A fish worth this many shots or more is a bounty fish to the tasks.
constexpr int32_t kBountyMultiple = 20;

struct ReliefToday {
  int32_t claims = 0;
};

}  // namespace

WelfareFeature::WelfareFeature(Sandbox& sandbox) : Feature(sandbox) {
  On(&WelfareFeature::Sign);
  On(&WelfareFeature::FetchTask);
  On(&WelfareFeature::FetchActive);
  On(&WelfareFeature::FetchAchievement);
  On(&WelfareFeature::DrawNumber);
  On(&WelfareFeature::OpenBox);
  On(&WelfareFeature::FetchNumberPrize);
  On(&WelfareFeature::FetchRelief);
  Subscribe<FishCaught>([this](Account& player, const FishCaught& caught) {
    Count(player, FishesCaught, 1);
    // A bounty counts as a caught fish as well: a multiple of 20 adds one to both counters, a
    // multiple of 19 only to the first unless the fish is a boss.
    if (caught.is_boss || caught.multiple >= kBountyMultiple) Count(player, BountiesCaught, 1);
    Count(player, GoldWon, caught.gold);
    CountAchievement(player, FishTotal, 1);
    CountAchievement(player, GoldTotal, caught.gold);
  });
  Subscribe<ItemUsed>([this](Account& player, const ItemUsed&) { Count(player, ItemsUsed, 1); });
  Subscribe<MatchPlayed>([this](Account& player, const MatchPlayed&) {
    Count(player, MatchesPlayed, 1);
    CountAchievement(player, MatchesTotal, 1);
  });
}

// Reports the same daily counter that FetchRelief raises, so the client starts from the number of
// claims already used.
void WelfareFeature::AddLoginExtras(Account& player, ValueMap& extras) {
  Put(extras, "relief_finish_count", Daily<ReliefToday>(player).claims);
}

void WelfareFeature::Count(Account& player, int32_t task_kind, int64_t amount) {
  TasksFeature& tasks = sandbox_.Get<TasksFeature>();
  for (const auto& task : TableOf<TTask>().Rows()) {
    // Progress is kept per task id, so one event moves every task of the kind, each in the record
    // of its own task type. It goes on growing past NeedNum and after the reward is fetched.
    if (task->Kind == task_kind) tasks.Of(player, task->TaskType).tasks[task->Id] += amount;
  }
}

void WelfareFeature::CountAchievement(Account& player, int32_t kind, int64_t amount) {
  // Achievements of one kind share a single running total, which fetching a reward doesn't lower;
  // a later step with a higher NeedNum goes on from it.
  player.State<TasksFeature::Achievements>().kinds[kind] += amount;
}

CLPFActSignAck WelfareFeature::Sign(Account& player, const CLPFActSignReq&) {
  auto& sign = player.State<HallQueriesFeature::SignIn>();
  Require(sign.last_day != sandbox_.Today(), kSignedToday);
  const auto& days = TableOf<TSignIn>().Rows();
  // Guards the remainder below against a division by zero; an empty table is refused with the same
  // code as a second signing.
  Require(!days.empty(), kSignedToday);
  // The cycle starts again once every day of it is signed.
  const auto& row = days[static_cast<size_t>(sign.days) % days.size()];
  // The row was chosen with the old count, so the count goes up only now: with 7 rows, a player
  // with 6 signed days gets the last row and the next signing, at 7, gets the first again.
  sign.last_day = sandbox_.Today();
  ++sign.days;
  const Items reward = {ItemInfo{row->ItemId, row->ItemSubId, row->ItemNum}};
  Give(player, reward);
  Count(player, SignIn, 1);
  CountAchievement(player, DaysSigned, 1);
  Publish(player, DaySigned{});
  return {.items = ToWire(reward)};
}

CLPFTaskFetchTaskRewardsAck WelfareFeature::FetchTask(Account& player, const CLPFTaskFetchTaskRewardsReq& request) {
  const auto task = TableOf<TTask>().LastWhere([&](const TTask& row) { return row.Id == request.task_id; });
  Require(task != nullptr, kNoSuchTask);
  auto& progress = sandbox_.Get<TasksFeature>().Of(player, task->TaskType);
  // A task that has never been counted is created here with 0, so it is refused whenever NeedNum
  // is above zero.
  Require(progress.tasks[task->Id] >= task->NeedNum, kWelfareNotReached);
  Require(!Holds(progress.fetched, task->Id), kWelfareAlreadyFetched);
  progress.fetched.push_back(task->Id);
  // Goes to the record of this task's type, where FetchActive looks for the points of chests with
  // the same type number.
  progress.active += task->Active;
  Give(player, task->Rewards);
  return {.items = ToWire(task->Rewards)};
}

CLPFTaskFetchActiveRewardsAck WelfareFeature::FetchActive(Account& player,
                                                          const CLPFTaskFetchActiveRewardsReq& request) {
  const auto chest =
      TableOf<TTaskActive>().LastWhere([&](const TTaskActive& row) { return row.Id == request.active_id; });
  Require(chest != nullptr, kNoSuchTask);
  auto& progress = sandbox_.Get<TasksFeature>().Of(player, chest->ActiveType);
  // The points are a threshold and aren't spent, so one total can open several chests, each of
  // them once.
  Require(progress.active >= chest->NeedActive, kWelfareNotReached);
  auto& opened = progress.opened_chests;
  Require(!Holds(opened, chest->Id), kWelfareAlreadyFetched);
  opened.push_back(chest->Id);
  Give(player, chest->Rewards);
  return {.items = ToWire(chest->Rewards)};
}

CLPFTaskAchieveFetchRewardAck WelfareFeature::FetchAchievement(Account& player,
                                                               const CLPFTaskAchieveFetchRewardReq& request) {
  const auto row = TableOf<TTaskAchieve>().LastWhere(
      [&](const TTaskAchieve& achieve) { return achieve.Id == request.task_achieve_id; });
  Require(row != nullptr, kNoSuchTask);
  auto& achievements = player.State<TasksFeature::Achievements>();
  Require(achievements.kinds[row->Kind] >= row->NeedNum, kWelfareNotReached);
  Require(!Holds(achievements.fetched, row->Id), kWelfareAlreadyFetched);
  achievements.fetched.push_back(row->Id);
  Give(player, row->Rewards);
  return {.items = ToWire(row->Rewards)};
}

CLPFShakeNumberActAck WelfareFeature::DrawNumber(Account& player, const CLPFShakeNumberActReq&) {
  auto& numbers = player.State<HallQueriesFeature::LuckyNumbers>();
  Require(numbers.last_draw_day != sandbox_.Today(), kDrawnToday);
  // One entry is added per draw, at most one a day and seven in all. On the day of the seventh
  // draw another try is refused as drawn today, and from the next day on as full.
  Require(std::ssize(numbers.days) < kDigits, kNumberFull);
  numbers.last_draw_day = sandbox_.Today();
  // The digit has to stay below 10, since OpenBox takes an entry of 10 or more for an opened box.
  const auto digit = static_cast<int8_t>(sandbox_.GetRandom().Range(0, kDigitBase));
  numbers.days.push_back(digit);
  return {.number = digit};
}

CLPFShakeNumberFetchBoxRewardAck WelfareFeature::OpenBox(Account& player,
                                                         const CLPFShakeNumberFetchBoxRewardReq& request) {
  auto& numbers = player.State<HallQueriesFeature::LuckyNumbers>();
  // The day is an index from 0 into the draws made so far, so a day without a draw counts as
  // closed.
  Require(request.day >= 0 && request.day < std::ssize(numbers.days), kBoxClosed);
  int8_t& entry = numbers.days[static_cast<size_t>(request.day)];
  Require(entry < kDigitBase, kBoxOpened);
  // A drawn 7 pays 7000 and a drawn 0 still pays 1000, as the factor is at least 1.
  const Items reward = {ItemInfo::Of(kGoldItem, kBoxGold * std::max(1, entry % kDigitBase))};
  // Adding 10 marks the box as opened and keeps the digit readable: 7 becomes 17. The largest
  // entry, 19, fits an int8_t.
  entry = static_cast<int8_t>(entry + kDigitBase);
  Give(player, reward);
  return {.items = ToWire(reward)};
}

CLPFShakeNumberFetchRewardAck WelfareFeature::FetchNumberPrize(Account& player, const CLPFShakeNumberFetchRewardReq&) {
  auto& numbers = player.State<HallQueriesFeature::LuckyNumbers>();
  // Needs all seven draws but not the opening of their boxes.
  Require(std::ssize(numbers.days) == kDigits, kNumberNotFull);
  Require(!numbers.fetched, kPrizeFetched);
  numbers.fetched = true;
  // The reply only shows the prize: the balance comes with the notice.
  Give(player, {ItemInfo::Of(kGoldItem, kNumberPrize)});
  return {.currency_delta = kNumberPrize};
}

CLPFReliefGoldFetchAck WelfareFeature::FetchRelief(Account& player, const CLPFReliefGoldFetchReq&) {
  const auto global = TableOf<TGlobal>().GetRow(1);
  Require(global != nullptr, kTooRich);
  // The limit itself is already too much: with a limit of 1000, a player with 999 gold may claim
  // and one with 1000 may not.
  Require(player.gold < global->ReliefGoldConditionLimit, kTooRich);
  const int32_t allowed =
      player.vip_level < 1 ? global->ReliefGoldFetchCountForVip0 : global->ReliefGoldFetchCountForVip1;
  int32_t& claims = Daily<ReliefToday>(player).claims;
  // With 2 claims allowed, the counter passes at 0 and 1 and is refused at 2. It goes up before
  // the gold is given.
  Require(claims < allowed, kReliefUsedUp);
  ++claims;
  Give(player, {ItemInfo::Of(kGoldItem, kReliefGold)});
  return {.currency_delta = kReliefGold};
}

}  // namespace coral::sandbox
