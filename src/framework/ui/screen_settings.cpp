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
  using namespace enum_ui_type;
  switch (type) {
    case FishingCommonUI:
    case FishingFreeMatchUI:
    case FishingRewardMatchUI:
      return {.ui_order = 0, .anim_type = kStill, .escape_close = false};
    case FishingSelectUI:
    case GuildHomeUI:
      return {.ui_order = 0, .escape_close = false};
    case LoginUI:
    case MainUI:
      return {.ui_order = 1, .anim_type = kStill, .escape_close = false};
    case InputBoxUI:
      return {.anim_type = kStill};
    case AgateMainUI:
    case ChangeGunUI:
    case FishFreeDrawUI:
    case FishHandBookUI:
    case ForgeUI:
    case MagicUI:
    case RechargeUI:
    case SettingUI:
    case WorldBossOrderUI:
    case WorldBossRankUI:
      return {.ui_order = 11};
    // Opened from the shop, above which they must show.
    case ExchangeFillOrderUI:
    case ExchangePropDetailsUI:
    case ExchangeRecordUI:
    case MoveCoinUI:
    case VIPPrivilegeUI:
      return {.ui_order = 12};
    case AwardUI:
    case PayAgentUI:
    case PayQRCodeUI:
    case PayUI:
      return {.ui_order = 18};
    case MessageLeaveFishUI:
      return {.ui_order = 19};
    case SystemNoticeUI:
      return {.ui_order = 19, .anim_type = kStill, .escape_close = false};
    case PersonalInfoUI:
      return {.ui_order = 20};
    case WaitResponseUI:
      return {.ui_order = 20, .escape_close = false};
    case HotUpdateUI:
      return {.ui_order = 29, .anim_type = kStill, .escape_close = false};
    case LoadingUI:
      return {.ui_order = 30, .anim_type = kStill, .escape_close = false};
    case MessageBoxUI:
      return {.ui_order = 30, .anim_type = kStill};
    default:
      return {};
  }
}

}  // namespace coral
