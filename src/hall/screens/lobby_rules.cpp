/*
 * Turns values that the lobby has gathered into yes-or-no answers, without reading the hubs or the
 * player itself. The caller passes in what is not known yet as well, and each rule settles what
 * that means for its dot.
 */
#include "hall/screens/lobby_rules.h"

#include <algorithm>

namespace coral::lobby_rules {
namespace {

constexpr int32_t kYes = 1;
constexpr int32_t kSignInUnknown = -1;
constexpr int32_t kGuildForAll = 0;
constexpr int32_t kGuildFromVip = 1;
constexpr int kBindPage = 0;
constexpr int kChangePage = 1;

}  // namespace

bool MailDot(int32_t has_unread_mail) { return has_unread_mail == kYes; }

// Days left are 0 without a card too, so the dot also shows to a player who has none.
bool MonthCardDot(int32_t days_left, int32_t fetched_today) { return days_left <= 0 || fetched_today == 0; }

bool GuildDot(int32_t guild_id) { return guild_id == 0; }

bool RankDot(int32_t gold_reward, int32_t warhead_reward) { return gold_reward == kYes || warhead_reward == kYes; }

bool VipLotteryDot(int32_t draws_used, int32_t draws_allowed) { return draws_used < draws_allowed; }

bool WelfareDot(const Welfare& welfare) {
  if (welfare.rewards_due) return true;
  if (welfare.gold < welfare.relief_below && welfare.relief_left > 0) return true;
  // Before the sign-in is known today_signed is still 0, so without the first test the dot would
  // show too early.
  if (welfare.sign_days != kSignInUnknown && welfare.today_signed == 0) return true;
  return welfare.lucky_number_due;
}

bool ChargeDot(int32_t first_recharge_done, const std::vector<int32_t>& daily_ids,
               const std::optional<std::vector<int32_t>>& bought_today) {
  if (first_recharge_done == 0) return true;
  return std::ranges::any_of(daily_ids, [&](int32_t id) {
    // While today's purchases are unknown each package counts as not bought, so the dot shows if
    // there is a package at all.
    return !bought_today || std::ranges::find(*bought_today, id) == bought_today->end();
  });
}

bool WelfarePigDot(bool known, double seconds_left, int32_t is_broken, int64_t welfare) {
  return known && seconds_left > 0 && is_broken == 0 && welfare > 0;
}

bool GuildButtonShown(int32_t guild_switch, int32_t vip_level, int32_t vip_level_needed) {
  return guild_switch == kGuildForAll || (guild_switch == kGuildFromVip && vip_level >= vip_level_needed);
}

bool OpensDailyPackages(int32_t finish_first_recharge) { return finish_first_recharge == kYes; }

int PhoneBindPage(std::string_view phone) { return phone.empty() ? kBindPage : kChangePage; }

bool FeatureOpen(int32_t feature_switch) { return feature_switch == 0; }

}  // namespace coral::lobby_rules
