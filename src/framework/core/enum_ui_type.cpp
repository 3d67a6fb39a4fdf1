/*
 * Turns a screen's type into its name and back, with one list as the source for both. The list
 * macro applies whatever macro it is given to each name: one expansion builds the name table,
 * another checks the constants, which is why the headers of the screens are included here. A
 * type's number is thus its place in the list and its index in the table, and the functions below
 * need no more than a cast. A new type needs its constant in a header included here and its name
 * at the end of the list, under the same number.
 */
#include "framework/core/enum_ui_type.h"

#include <algorithm>
#include <array>

#include "framework/core/ui_types/agate_main_ui.h"
#include "framework/core/ui_types/agency_ui.h"
#include "framework/core/ui_types/arena_ui.h"
#include "framework/core/ui_types/award_ui.h"
#include "framework/core/ui_types/change_gun_ui.h"
#include "framework/core/ui_types/daily_charge_ui.h"
#include "framework/core/ui_types/exchange_fill_order_ui.h"
#include "framework/core/ui_types/exchange_prop_details_ui.h"
#include "framework/core/ui_types/exchange_record_ui.h"
#include "framework/core/ui_types/first_charge_ui.h"
#include "framework/core/ui_types/fish_free_draw_ui.h"
#include "framework/core/ui_types/fish_hand_book_ui.h"
#include "framework/core/ui_types/fishing_common_ui.h"
#include "framework/core/ui_types/fishing_match_room_ui.h"
#include "framework/core/ui_types/fishing_select_ui.h"
#include "framework/core/ui_types/forge_ui.h"
#include "framework/core/ui_types/free_match_ui.h"
#include "framework/core/ui_types/give_gifts_ui.h"
#include "framework/core/ui_types/guild_application_list_ui.h"
#include "framework/core/ui_types/guild_chairman_welfare_ui.h"
#include "framework/core/ui_types/guild_hall_ui.h"
#include "framework/core/ui_types/guild_home_ui.h"
#include "framework/core/ui_types/guild_list_ui.h"
#include "framework/core/ui_types/guild_member_management_ui.h"
#include "framework/core/ui_types/guild_red_packet_ui.h"
#include "framework/core/ui_types/guild_setup_ui.h"
#include "framework/core/ui_types/guild_setup_upgrade_ui.h"
#include "framework/core/ui_types/guild_warehouse_journal_ui.h"
#include "framework/core/ui_types/guild_warehouse_ui.h"
#include "framework/core/ui_types/guild_warhead_allot_ui.h"
#include "framework/core/ui_types/hot_update_ui.h"
#include "framework/core/ui_types/input_box_ui.h"
#include "framework/core/ui_types/invest_ui.h"
#include "framework/core/ui_types/knapsack_ui.h"
#include "framework/core/ui_types/level_up_ui.h"
#include "framework/core/ui_types/loading_ui.h"
#include "framework/core/ui_types/login_ui.h"
#include "framework/core/ui_types/lua_ui.h"
#include "framework/core/ui_types/magic_ui.h"
#include "framework/core/ui_types/mail_ui.h"
#include "framework/core/ui_types/main_ui.h"
#include "framework/core/ui_types/match_result_ui.h"
#include "framework/core/ui_types/message_box_ui.h"
#include "framework/core/ui_types/message_leave_fish_ui.h"
#include "framework/core/ui_types/month_card_ui.h"
#include "framework/core/ui_types/move_coin_ui.h"
#include "framework/core/ui_types/notice_ui.h"
#include "framework/core/ui_types/novice_guide_ui.h"
#include "framework/core/ui_types/nuclear_bomb_count_ui.h"
#include "framework/core/ui_types/nuclear_bomb_ui.h"
#include "framework/core/ui_types/pay_agent_ui.h"
#include "framework/core/ui_types/pay_qr_code_ui.h"
#include "framework/core/ui_types/pay_ui.h"
#include "framework/core/ui_types/personal_info_ui.h"
#include "framework/core/ui_types/phone_bind_ui.h"
#include "framework/core/ui_types/phone_verify_ui.h"
#include "framework/core/ui_types/prize_record_ui.h"
#include "framework/core/ui_types/rank_ui.h"
#include "framework/core/ui_types/recharge_ui.h"
#include "framework/core/ui_types/register_ui.h"
#include "framework/core/ui_types/reward_match_ui.h"
#include "framework/core/ui_types/room_password_ui.h"
#include "framework/core/ui_types/room_select_ui.h"
#include "framework/core/ui_types/sail_gift_ui.h"
#include "framework/core/ui_types/setting_ui.h"
#include "framework/core/ui_types/style_ui.h"
#include "framework/core/ui_types/system_notice_ui.h"
#include "framework/core/ui_types/terms_ui.h"
#include "framework/core/ui_types/use_exchange_card_ui.h"
#include "framework/core/ui_types/vault_register_ui.h"
#include "framework/core/ui_types/vault_ui.h"
#include "framework/core/ui_types/vip_level_up_ui.h"
#include "framework/core/ui_types/vip_lottery.h"
#include "framework/core/ui_types/vip_privilege_ui.h"
#include "framework/core/ui_types/vip_ui.h"
#include "framework/core/ui_types/wait_for_game_end_ui.h"
#include "framework/core/ui_types/wait_response_ui.h"
#include "framework/core/ui_types/warhead_compose_ui.h"
#include "framework/core/ui_types/welfare_exchange_ui.h"
#include "framework/core/ui_types/welfare_pig_award_ui.h"
#include "framework/core/ui_types/welfare_pig_ui.h"
#include "framework/core/ui_types/welfare_ui.h"
#include "framework/core/ui_types/world_boss_order_ui.h"
#include "framework/core/ui_types/world_boss_rank_ui.h"
#include "framework/core/ui_types/world_boss_result_ui.h"

namespace coral {
namespace {

// Every type in the order of its number; a new one goes at the end.
// clang-format off
#define CORAL_UI_TYPES(X) \
  X(LuaUI) X(AwardUI) X(ChangeGunUI) X(FirstChargeUI) X(FishFreeDrawUI) X(FishingSelectUI) X(FishingCommonUI) \
  X(FishingFreeMatchUI) X(FishingRewardMatchUI) X(ForgeUI) X(KnapsackUI) X(LevelUpUI) X(LoadingUI) X(LoginUI) \
  X(MainUI) X(MessageBoxUI) X(MonthCardUI) X(PersonalInfoUI) X(RechargeUI) X(SettingUI) X(VIPUI) X(WelfareUI) \
  X(RankUI) X(PrizeRecordUI) X(ArenaUI) X(FreeMatchUI) X(RewardMatchUI) X(VIPLottery) X(MailUI) X(GuildListUI) \
  X(GuildHomeUI) X(GuildHallUI) X(GuildSetupUI) X(GuildSelectBadgeUI) X(GuildMemberManagementUI) \
  X(GuildApplicationListUI) X(GuildSetupUpgradeUI) X(GuildRedPacketMainUI) X(GuildWarehouseUI) \
  X(GuildRedPacketHelpUI) X(GuildRedPacketRankUI) X(GuildRedPacketGrabUI) X(GuildChairmanWelfareUI) \
  X(GuildChairmanWelfareHelpUI) X(GuildWarheadAllotUI) X(GuildWarehouseJournalUI) X(NoticeUI) X(InputBoxUI) \
  X(FishHandBookUI) X(FishingFreeMatchResultUI) X(FishingRewardMatchResultUI) X(DailyChargeUI) X(SystemNoticeUI) \
  X(WelfarePigUI) X(WelfarePigAwardUI) X(InvestUI) X(ExchangePropDetailsUI) X(ExchangeFillOrderUI) \
  X(ExchangeRecordUI) X(NoviceGuideUI) X(VIPPrivilegeUI) X(NuclearBombUI) X(RoomSelectUI) X(WaitResponseUI) \
  X(MessageLeaveFishUI) X(VIPLevelUpUI) X(SailGiftUI) X(UserAgreementUI) X(PrivacyGuidelinesUI) X(HotUpdateUI) \
  X(WorldBossOrderUI) X(WorldBossRankUI) X(WorldBossResultUI) X(PayUI) X(RegisterUI) X(WelfareExchangeUI) \
  X(UseExchangeCardUI) X(VaultUI) X(VaultRegisterUI) X(PhoneVerifyUI) X(PhoneBindUI) X(AgencyUI) X(GiveGiftsUI) \
  X(WaitForGameEndUI) X(NuclearBombCountUI) X(AgateMainUI) X(PayAgentUI) X(PayQRCodeUI) X(MagicUI) \
  X(WarheadComposeUI) X(RoomPasswordUI) X(StyleUI) X(MoveCoinUI)
// clang-format on

#define CORAL_NAME(name) #name,
// Each name of the list becomes a string literal followed by a comma, and the array takes its size
// from their number, so the table grows with the list by itself. LuaUI lands at index 0, AwardUI
// at 1 and MainUI at 14. The comma left after the last name is allowed in a braced list.
constexpr auto kUiTypeNames = std::to_array<std::string_view>({CORAL_UI_TYPES(CORAL_NAME)});
#undef CORAL_NAME

// Searches the table while compiling, so that the assertions below can use the result. A name that
// is not in the table would give the table's size, one past the last valid number; the names
// checked below come from the same list, so they are found.
constexpr int PlaceOf(std::string_view name) {
  return static_cast<int>(std::ranges::find(kUiTypeNames, name) - kUiTypeNames.begin());
}

// Each name of the list has its constant, under the number of its place: so no two constants share a number, and a
// name whose constant is missing does not compile.
#define CORAL_CHECK(name) \
  static_assert(static_cast<int>(enum_ui_type::name) == PlaceOf(#name), #name " is declared out of its place");
// Becomes one assertion for each name: for MainUI, that the constant enum_ui_type::MainUI equals
// PlaceOf("MainUI"), which is 14. A name put into the middle of the list moves those behind it up
// by one, and their assertions then stop the build, before a script could open a different screen
// by an old number. A constant that is not in the list is not checked here.
CORAL_UI_TYPES(CORAL_CHECK)
#undef CORAL_CHECK

}  // namespace

// Valid numbers run from 0 to one less than this. enum_ui_type::None, being -1, is not counted.
int UITypeCount() { return static_cast<int>(kUiTypeNames.size()); }

// The view points to a string literal, so it stays valid for the whole run.
std::string_view NameOf(UIType type) {
  // The unsigned cast lets one comparison cover both ends: None, which is -1, becomes the largest
  // size_t and fails the test just as a number past the table does.
  const auto index = static_cast<size_t>(type);
  return index < kUiTypeNames.size() ? kUiTypeNames[index] : "None";
}

// The name must match in case as well, unlike in ParseSceneType: "MainUI" gives 14, "mainui" gives
// nothing. "None" is not in the table either, so it gives an empty optional and not
// enum_ui_type::None.
std::optional<UIType> ParseUIType(std::string_view name) {
  const auto found = std::ranges::find(kUiTypeNames, name);
  if (found == kUiTypeNames.end()) return std::nullopt;
  // The distance from the start is the type's number. It is 0 for LuaUI, so a caller has to test
  // the optional itself, not the number in it.
  return static_cast<UIType>(found - kUiTypeNames.begin());
}

}  // namespace coral
