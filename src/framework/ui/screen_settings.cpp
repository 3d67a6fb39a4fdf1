#include "framework/ui/screen_settings.h"

namespace coral {

ScreenSettings SettingsOf(UIType type) {
  constexpr auto kStill = EnumAnimationType::None;
  using enum EnumUIType;
  switch (type) {
    case FishingCommonUI:
    case FishingFreeMatchUI:
    case FishingRewardMatchUI:
      return {.UIOrder = 0, .AnimType = kStill, .EscapeClose = false};
    case FishingSelectUI:
    case GuildHomeUI:
      return {.UIOrder = 0, .EscapeClose = false};
    case LoginUI:
    case MainUI:
      return {.UIOrder = 1, .AnimType = kStill, .EscapeClose = false};
    case InputBoxUI:
      return {.AnimType = kStill};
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
      return {.UIOrder = 11};
    // Opened from the shop, above which they must show.
    case ExchangeFillOrderUI:
    case ExchangePropDetailsUI:
    case ExchangeRecordUI:
    case MoveCoinUI:
    case VIPPrivilegeUI:
      return {.UIOrder = 12};
    case AwardUI:
    case PayAgentUI:
    case PayQRCodeUI:
    case PayUI:
      return {.UIOrder = 18};
    case MessageLeaveFishUI:
      return {.UIOrder = 19};
    case SystemNoticeUI:
      return {.UIOrder = 19, .AnimType = kStill, .EscapeClose = false};
    case PersonalInfoUI:
      return {.UIOrder = 20};
    case WaitResponseUI:
      return {.UIOrder = 20, .EscapeClose = false};
    case HotUpdateUI:
      return {.UIOrder = 29, .AnimType = kStill, .EscapeClose = false};
    case LoadingUI:
      return {.UIOrder = 30, .AnimType = kStill, .EscapeClose = false};
    case MessageBoxUI:
      return {.UIOrder = 30, .AnimType = kStill};
    default:
      return {};
  }
}

}  // namespace coral
