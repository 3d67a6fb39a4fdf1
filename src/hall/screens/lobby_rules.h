// What the lobby decides: when each feature's red dot shows, whether the guild's button is there, and which screen
// or page a button opens.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace coral::lobby_rules {

bool MailDot(int32_t has_unread_mail);
// A month card with no whole day left, or today's reward not fetched.
bool MonthCardDot(int32_t days_left, int32_t fetched_today);
bool GuildDot(int32_t guild_id);
bool RankDot(int32_t gold_reward, int32_t warhead_reward);
bool VipLotteryDot(int32_t draws_used, int32_t draws_allowed);

// What the welfare centre's dot looks at.
struct Welfare {
  bool rewards_due = false;  // of the tasks or the achievements, once known
  int64_t gold = 0;
  int64_t relief_below = 0;  // relief is for players with less gold than this
  int32_t relief_left = 0;
  int32_t sign_days = -1;  // -1 until the sign-in is known
  int32_t today_signed = 0;
  bool lucky_number_due = false;
};
bool WelfareDot(const Welfare& welfare);

// The first recharge not done; once done, a daily package not yet bought today.
bool ChargeDot(int32_t first_recharge_done, const std::vector<int32_t>& daily_ids,
               const std::optional<std::vector<int32_t>>& bought_today);
// A golden pig that is known, still running, whole and holding something.
bool WelfarePigDot(bool known, double seconds_left, int32_t is_broken, int64_t welfare);

// The guild's button: for everyone at switch 0, from a VIP level at switch 1, for nobody otherwise.
bool GuildButtonShown(int32_t guild_switch, int32_t vip_level, int32_t vip_level_needed);
// The first-recharge button opens the daily packages once the first recharge is done, and only then.
bool OpensDailyPackages(int32_t finish_first_recharge);
// The phone binding's page: 0 binds a first phone, 1 changes the bound one.
int PhoneBindPage(std::string_view phone);
// A feature that the global table switches off answers "暂未开放".
bool FeatureOpen(int32_t feature_switch);

}  // namespace coral::lobby_rules
