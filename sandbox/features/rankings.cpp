/*
 * Ranks the player among the roster's bystanders by gold or warheads, pays yesterday's reward for
 * a place, and lists big wins. The list is computed anew for each request, while yesterday's
 * places and fetched marks are per-account state that List, Fetch and the login extras share.
 * Rewards are looked up by place, so a place counts only while the global table has a reward for
 * it. The big wins are made up once, in the constructor, and served from one vector.
 */
#include "sandbox/features/rankings.h"

#include <algorithm>

#include "base/record_reader.h"
#include "content/tables/global_tables.h"

namespace coral::sandbox {
namespace {

constexpr size_t kRankRows = 50;
constexpr int kBigWins = 24;

// The games and prizes that the records name; the client has a picture for each.
constexpr const char* kGames[] = {"1", "1002"};
constexpr const char* kPrizes[] = {"boss", "wheel", "jackpot"};
constexpr int32_t kMultiples[] = {50, 88, 120, 200, 300, 500, 888, 1000};

// Slot in the Yesterday arrays: 0 for gold, 1 for whatever else the request names. ValueOf and
// Rewards split the types the same way, so a new rank type needs a change in all three.
size_t IndexOf(int32_t rank_type) { return rank_type == kGoldRank ? 0 : 1; }

}  // namespace

RankingsFeature::RankingsFeature(Sandbox& sandbox) : Feature(sandbox) {
  On(&RankingsFeature::List);
  On(&RankingsFeature::Fetch);
  // The reply is built from big_wins_ at the time of the request, so changes made through
  // BigWins() show up in later replies.
  On<CLPFGetGameRankListReq>([this](Account&) { return CLPFGetGameRankListAck{.rank_rows = big_wins_}; });
  SeedBigWins();
}

// Draws from the sandbox's shared generator: adding or reordering draws here changes what later
// users of it get. The roster must already hold its bystanders; without them the list stays empty.
void RankingsFeature::SeedBigWins() {
  const auto bystanders = sandbox_.GetRoster().Bystanders();
  Random& random = sandbox_.GetRandom();
  for (int index = 0; index < kBigWins && !bystanders.empty(); ++index) {
    const Account& winner = *bystanders[random.Range(0, static_cast<int>(bystanders.size()))];
    const int32_t multiple = kMultiples[random.Range(0, static_cast<int>(std::size(kMultiples)))];
    // Range stops before its upper bound, so rank values run from 50 * 1'000 = 50'000 to 1000 *
    // 19'999 = 19'999'000.
    big_wins_.push_back({.user_id = winner.user_id,
                         .nickname = winner.nickname,
                         .gender = winner.gender,
                         .head = winner.head,
                         .head_frame = winner.head_frame,
                         .level = winner.level,
                         .vip_level = winner.vip_level,
                         .gameid = kGames[random.Range(0, static_cast<int>(std::size(kGames)))],
                         .prizetype = kPrizes[random.Range(0, static_cast<int>(std::size(kPrizes)))],
                         .multiple = multiple,
                         .rank_value = int64_t{multiple} * random.Range(1'000, 20'000)});
  }
  std::ranges::stable_sort(big_wins_, std::ranges::greater{}, &CLPFGameRankPlayerInfo::rank_value);
}

void RankingsFeature::AddLoginExtras(Account& account, ValueMap& extras) {
  const auto& yesterday = account.State<Yesterday>();
  for (const int32_t type : {kGoldRank, kWarheadRank}) {
    const size_t index = IndexOf(type);
    const int32_t place = yesterday.place[index];
    // Must agree with the checks in Fetch, or the client would be shown a reward it cannot take.
    // With three rewards, place 2 waits and place 3 does not.
    const bool waits = place >= 0 && static_cast<size_t>(place) < Rewards(type).size() && !yesterday.fetched[index];
    Put(extras, type == kGoldRank ? "rank_reward_gold" : "rank_reward_warhead", waits ? 1 : 0);
  }
}

CLPFGetRankListAck RankingsFeature::List(Account& player, const CLPFGetRankListReq& request) {
  std::vector<Account*> ranked = sandbox_.GetRoster().Bystanders();
  ranked.push_back(&player);
  // Equal values keep their order, and the player was added last, so the player stands below
  // bystanders with the same value.
  std::ranges::stable_sort(ranked, std::ranges::greater{},
                           [&](Account* account) { return ValueOf(*account, request.rank_type); });
  // The player gets no special row: ranked below the first 50, they are missing from the list.
  if (ranked.size() > kRankRows) ranked.resize(kRankRows);

  CLPFGetRankListAck reply;
  for (Account* account : ranked) {
    reply.rank_rows.push_back({.user_id = account->user_id,
                               .nickname = account->nickname,
                               .gender = account->gender,
                               .head = account->head,
                               .head_frame = account->head_frame,
                               .level = account->level,
                               .vip_level = account->vip_level,
                               .rank_value = ValueOf(*account, request.rank_type)});
  }
  const auto& yesterday = player.State<Yesterday>();
  reply.my_lastday_rank = yesterday.place[IndexOf(request.rank_type)];
  reply.fetched_lastday_reward = yesterday.fetched[IndexOf(request.rank_type)] ? 1 : 0;
  return reply;
}

CLPFRankRewardFetchAck RankingsFeature::Fetch(Account& player, const CLPFRankRewardFetchReq& request) {
  auto& yesterday = player.State<Yesterday>();
  const size_t index = IndexOf(request.rank_type);
  const auto rewards = Rewards(request.rank_type);
  const int32_t place = yesterday.place[index];
  // The lower bound is tested first, because -1 cast to size_t would be a huge number; past this
  // line the place is a valid index into rewards.
  Require(place >= 0 && static_cast<size_t>(place) < rewards.size(), kNotRanked);
  Require(!yesterday.fetched[index], kAlreadyFetched);
  // Marked before the reward is given, so a second request stops at the check above. Gold and
  // warheads are marked apart.
  yesterday.fetched[index] = true;
  Give(player, rewards[place]);
  return {.items = ToWire(rewards[place])};
}

// Entry n is the reward for place n, counted from 0, and holds one item. Without the global row
// the result is empty, and Fetch then refuses each place as not ranked.
std::vector<Items> RankingsFeature::Rewards(int32_t rank_type) const {
  const auto global = TableOf<TGlobal>().GetRow(1);
  std::vector<Items> rewards;
  if (!global) return rewards;
  for (const Value& cell : rank_type == kGoldRank ? global->RankRewardsForGold : global->RankRewardsForWarhead) {
    rewards.push_back({FromValue<ItemInfo>(cell)});
  }
  return rewards;
}

int64_t RankingsFeature::ValueOf(Account& account, int32_t rank_type) const {
  if (rank_type == kGoldRank) return account.gold;
  const auto global = TableOf<TGlobal>().GetRow(1);
  // The table cell holds an item id and sub id. Without both, each account counts as 0 and the
  // ranking keeps the roster's order.
  if (!global || global->RankWarheadItem.size() < 2) return 0;
  return account.Count({global->RankWarheadItem[0].AsInt(), global->RankWarheadItem[1].AsInt()});
}

}  // namespace coral::sandbox
