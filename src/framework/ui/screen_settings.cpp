/*
 * Maps a screen's type to its stacking order, opening animation and answer to the back key, in one
 * switch without state. Each case names only the fields that differ from the defaults in
 * ScreenSettings, so a field left out means no order of its own, the Scale animation, or closing
 * on the back key. Higher orders stand above lower ones.
 */
#include "framework/ui/screen_settings.h"

#include "framework/core/ui_types/agate_main_ui.h"
#include "framework/core/ui_types/award_ui.h"
#include "framework/core/ui_types/change_gun_ui.h"
#include "framework/core/ui_types/exchange_fill_order_ui.h"
#include "framework/core/ui_types/exchange_prop_details_ui.h"
#include "framework/core/ui_types/exchange_record_ui.h"
#include "framework/core/ui_types/fish_free_draw_ui.h"
#include "framework/core/ui_types/fish_hand_book_ui.h"
#include "framework/core/ui_types/fishing_common_ui.h"
#include "framework/core/ui_types/fishing_match_room_ui.h"
#include "framework/core/ui_types/fishing_select_ui.h"
#include "framework/core/ui_types/forge_ui.h"
#include "framework/core/ui_types/guild_home_ui.h"
#include "framework/core/ui_types/hot_update_ui.h"
#include "framework/core/ui_types/input_box_ui.h"
#include "framework/core/ui_types/loading_ui.h"
#include "framework/core/ui_types/login_ui.h"
#include "framework/core/ui_types/magic_ui.h"
#include "framework/core/ui_types/main_ui.h"
#include "framework/core/ui_types/message_box_ui.h"
#include "framework/core/ui_types/message_leave_fish_ui.h"
#include "framework/core/ui_types/move_coin_ui.h"
#include "framework/core/ui_types/pay_agent_ui.h"
#include "framework/core/ui_types/pay_qr_code_ui.h"
#include "framework/core/ui_types/pay_ui.h"
#include "framework/core/ui_types/personal_info_ui.h"
#include "framework/core/ui_types/recharge_ui.h"
#include "framework/core/ui_types/setting_ui.h"
#include "framework/core/ui_types/system_notice_ui.h"
#include "framework/core/ui_types/vip_privilege_ui.h"
#include "framework/core/ui_types/wait_response_ui.h"
#include "framework/core/ui_types/world_boss_order_ui.h"
#include "framework/core/ui_types/world_boss_rank_ui.h"

namespace coral {

ScreenSettings SettingsOf(UIType type) {
  constexpr auto kStill = EnumAnimationType::None;
  switch (type) {
    // The screens of order 0 and 1 lie below the main canvas, whose order is 10, and the back key
    // closes none of them.
    case enum_ui_type::FishingCommonUI:
    case enum_ui_type::FishingFreeMatchUI:
    case enum_ui_type::FishingRewardMatchUI:
      return {.ui_order = 0, .anim_type = kStill, .escape_close = false};
    // Order 0 as well, but these keep the Scale animation.
    case enum_ui_type::FishingSelectUI:
    case enum_ui_type::GuildHomeUI:
      return {.ui_order = 0, .escape_close = false};
    case enum_ui_type::LoginUI:
    case enum_ui_type::MainUI:
      return {.ui_order = 1, .anim_type = kStill, .escape_close = false};
    // No order is given, so it stays at kNoOrder and the box is drawn with the main canvas unless
    // its template says otherwise.
    case enum_ui_type::InputBoxUI:
      return {.anim_type = kStill};
    case enum_ui_type::AgateMainUI:
    case enum_ui_type::ChangeGunUI:
    case enum_ui_type::FishFreeDrawUI:
    case enum_ui_type::FishHandBookUI:
    case enum_ui_type::ForgeUI:
    case enum_ui_type::MagicUI:
    case enum_ui_type::RechargeUI:
    case enum_ui_type::SettingUI:
    case enum_ui_type::WorldBossOrderUI:
    case enum_ui_type::WorldBossRankUI:
      // One above the main canvas's 10, and one below the screens that must cover these.
      return {.ui_order = 11};
    // Opened from the shop, above which they must show.
    case enum_ui_type::ExchangeFillOrderUI:
    case enum_ui_type::ExchangePropDetailsUI:
    case enum_ui_type::ExchangeRecordUI:
    case enum_ui_type::MoveCoinUI:
    case enum_ui_type::VIPPrivilegeUI:
      return {.ui_order = 12};
    case enum_ui_type::AwardUI:
    case enum_ui_type::PayAgentUI:
    case enum_ui_type::PayQRCodeUI:
    case enum_ui_type::PayUI:
      return {.ui_order = 18};
    case enum_ui_type::MessageLeaveFishUI:
      return {.ui_order = 19};
    // Shares order 19 with MessageLeaveFishUI, but appears without animation and ignores the back
    // key.
    case enum_ui_type::SystemNoticeUI:
      return {.ui_order = 19, .anim_type = kStill, .escape_close = false};
    case enum_ui_type::PersonalInfoUI:
      return {.ui_order = 20};
    // The back key must not dismiss the wait, while PersonalInfoUI at the same order 20 can be
    // closed by it.
    case enum_ui_type::WaitResponseUI:
      return {.ui_order = 20, .escape_close = false};
    case enum_ui_type::HotUpdateUI:
      return {.ui_order = 29, .anim_type = kStill, .escape_close = false};
    case enum_ui_type::LoadingUI:
      return {.ui_order = 30, .anim_type = kStill, .escape_close = false};
    // Shares the highest order, 30, with LoadingUI, so a message also shows above HotUpdateUI at
    // 29 and WaitResponseUI at 20. Unlike those three, it can be closed with the back key.
    case enum_ui_type::MessageBoxUI:
      return {.ui_order = 30, .anim_type = kStill};
    // A type not listed gets every default: order -1, Scale, and closing on the back key. A new
    // screen needs a case only if one of these does not suit it.
    default:
      return {};
  }
}

}  // namespace coral
