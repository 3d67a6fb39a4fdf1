/*
 * Gives each player a made-up set of sub-accounts with recharges, and answers the agent queries
 * from it. Every handler starts with AgentOf, so whichever query comes first does the seeding and
 * the later ones read the same Agent from the player's state. The list and user queries cut their
 * results into pages with PageOf. Rebates are ten percent of the recharges, in whole numbers that
 * round down.
 */
#include "sandbox/features/agents.h"

#include <algorithm>
#include <map>

#include "base/format.h"
#include "sandbox/roster.h"

namespace coral::sandbox {
namespace {

constexpr int kNotYourAccount = 2;
constexpr int32_t kAccountsPerPage = CLPFAgentQueryContributionListAck::kDataArrayMaxLength;
constexpr int32_t kRechargesPerPage = CLPFAgentQueryContributionUserAck::kDataArrayMaxLength;
constexpr int32_t kRebatePercent = 10;
constexpr int32_t kAgentPercent = 100;
constexpr uint32_t kAgentSecondsPerDay = 86'400;
constexpr uint32_t kHour = 3'600;
constexpr int32_t kLevels = 3;

// The entries of a page, or none past the end.
template <class T>
std::vector<T> PageOf(const std::vector<T>& all, int32_t page, int32_t per_page) {
  // The index comes straight from the request; a negative one would give an iterator before the
  // beginning.
  if (page < 0) return {};
  // Widened before the multiplication, so a huge page index cannot overflow 32 bits. With 25
  // entries and 10 to a page, page 2 holds entries 20 to 24, and page 3 would start at 30 and
  // comes back empty.
  const int64_t first = static_cast<int64_t>(page) * per_page;
  if (first >= std::ssize(all)) return {};
  const int64_t last = std::min<int64_t>(first + per_page, std::ssize(all));
  return {all.begin() + first, all.begin() + last};
}

}  // namespace

AgentsFeature::AgentsFeature(Sandbox& sandbox) : Feature(sandbox) {
  On<CLPFAgentQueryInfoReq>([this](Account& player) {
    const Agent& agent = AgentOf(player);
    return CLPFAgentQueryInfoAck{.url_params = agent.url_params,
                                 .current_assets = agent.current_assets,
                                 .today_assets = agent.today_assets,
                                 .history_assets = agent.history_assets};
  });
  On(&AgentsFeature::QueryAmount);
  On(&AgentsFeature::QueryList);
  On(&AgentsFeature::QueryUser);
}

AgentsFeature::Agent& AgentsFeature::AgentOf(Account& player) {
  Agent& agent = player.State<Agent>();
  // The exchange sets the flag and hands back its old value, so everything below runs at most once
  // for an Agent.
  if (std::exchange(agent.seeded, true)) return agent;
  if (agent.url_params.empty()) agent.url_params = Format("agent={0}", player.user_id);
  // Accounts arranged beforehand end the seeding here, so the asset totals stay as they were
  // arranged too and are not summed up.
  if (!agent.accounts.empty()) return agent;
  const uint32_t now = sandbox_.NowSeconds();
  const auto& bystanders = sandbox_.GetRoster().Bystanders();
  // There may be fewer bystanders than accounts to seed, so the loop stops at whichever runs out
  // first.
  for (int i = 0; i < kSeededAccounts && i < std::ssize(bystanders); ++i) {
    // Levels cycle through 1, 2 and 3, and each account registered a day earlier than the one
    // before. For i = 4 that is level 2, five days ago.
    SubAccount account{.user_id = bystanders[i]->user_id,
                       .level = i % kLevels + 1,
                       .register_time = now - static_cast<uint32_t>(i + 1) * kAgentSecondsPerDay};
    // The number of recharges varies with i: none for i = 0, 7 for i = 1, and 3 for i = 4, as 28 %
    // 25 is 3. Going back an hour at a time from now puts the newest first, as SubAccount expects.
    for (int k = 0; k < (i * 7) % 25; ++k) {
      account.recharges.push_back({now - static_cast<uint32_t>(k) * kHour, (i + 1) * 600});
    }
    agent.accounts.push_back(std::move(account));
  }
  // Each recharge adds its own rebate: the seven of 1,200 for i = 1 bring 120 each, 840 together.
  for (const SubAccount& account : agent.accounts) {
    for (const auto& recharge : account.recharges)
      agent.history_assets += recharge.order_amount * kRebatePercent / kAgentPercent;
  }
  agent.current_assets = agent.history_assets;
  return agent;
}

CLPFAgentQuerySubAccountAmountAck AgentsFeature::QueryAmount(Account& player,
                                                             const CLPFAgentQuerySubAccountAmountReq&) {
  const Agent& agent = AgentOf(player);
  std::map<int32_t, int32_t> by_level;
  for (const SubAccount& account : agent.accounts) ++by_level[account.level];
  CLPFAgentQuerySubAccountAmountAck ack{.total_amount = static_cast<int32_t>(agent.accounts.size())};
  for (const auto& [level, amount] : by_level) {
    // The map is ordered by level, so if the reply's array fills up, the lowest levels are the
    // ones that stay. The total still counts every account.
    if (std::ssize(ack.data_array) < CLPFAgentQuerySubAccountAmountAck::kDataArrayMaxLength)
      ack.data_array.push_back({level, amount});
  }
  return ack;
}

CLPFAgentQueryContributionListAck AgentsFeature::QueryList(Account& player,
                                                           const CLPFAgentQueryContributionListReq& request) {
  const Agent& agent = AgentOf(player);
  // Cuts the time down to a whole number of days: at 90,000 seconds the remainder is 3,600, so the
  // day began at 86,400.
  const uint32_t today_start = sandbox_.NowSeconds() - sandbox_.NowSeconds() % kAgentSecondsPerDay;
  std::vector<CLPFAgentContributionInfo> all;
  for (const SubAccount& account : agent.accounts) {
    const Account* owner = sandbox_.GetRoster().Find(account.user_id);
    // An account that the roster does not find is still listed, with an empty nickname.
    CLPFAgentContributionInfo info{.user_id = account.user_id,
                                   .register_time = account.register_time,
                                   .nickname = owner ? owner->nickname : std::string(),
                                   .agent_level = account.level};
    for (const auto& recharge : account.recharges) {
      info.total_recharge += recharge.order_amount;
      if (recharge.timestamp >= today_start) info.today_recharge += recharge.order_amount;
    }
    info.total_contribution = info.total_recharge * kRebatePercent / kAgentPercent;
    info.today_contribution = info.today_recharge * kRebatePercent / kAgentPercent;
    all.push_back(info);
  }
  return {.data_array = PageOf(all, request.page_index, kAccountsPerPage)};
}

CLPFAgentQueryContributionUserAck AgentsFeature::QueryUser(Account& player,
                                                           const CLPFAgentQueryContributionUserReq& request) {
  const Agent& agent = AgentOf(player);
  const auto account = std::ranges::find(agent.accounts, request.user_id, &SubAccount::user_id);
  // Only the player's own sub-accounts can be looked up. The check also has to come before the
  // iterator is used, as the end must not be dereferenced.
  Require(account != agent.accounts.end(), kNotYourAccount);
  return {.data_array = PageOf(account->recharges, request.page_index, kRechargesPerPage)};
}

}  // namespace coral::sandbox
