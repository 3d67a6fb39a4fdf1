// The types of screens. A type's name is also the name of its class and of its template under "UIPrefab/".
#pragma once

#include <optional>
#include <string_view>

namespace coral {

// Scripts know the types by number, so the order is fixed.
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

enum class EnumUIType {
  None = -1,
#define CORAL_ENUMERATOR(name) name,
  CORAL_UI_TYPES(CORAL_ENUMERATOR)
#undef CORAL_ENUMERATOR
};
// clang-format on

// The name of the type for the code that only passes one.
using UIType = EnumUIType;

inline constexpr int kUITypeCount = static_cast<int>(EnumUIType::MoveCoinUI) + 1;

// "None" for a number that is no type.
std::string_view NameOf(EnumUIType type);
std::optional<EnumUIType> ParseUIType(std::string_view name);

}  // namespace coral
