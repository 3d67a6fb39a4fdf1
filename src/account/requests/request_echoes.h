// The records that send methods leave on their replies' events as what the requests were asked with. `Ask` takes no
// other, so that this list is whole and a test can send the request of each and pin what the scripts see of it.
#pragma once

#include <type_traits>

namespace coral {

struct AccessServiceAsked;
struct AchieveRewardAsked;
struct ActiveRewardAsked;
struct BankItemFetchAsked;
struct BankItemSendAsked;
struct BankItemStoreAsked;
struct BankPasswordInitAsked;
struct BankPasswordModifyAsked;
struct BankPasswordResetAsked;
struct BankPasswordVerifyAsked;
struct ContributionListAsked;
struct ContributionUserAsked;
struct EnterSiteAsked;
struct ExitSiteAsked;
struct GuildBagAsked;
struct GuildBagFetchAsked;
struct GuildBagLogAsked;
struct GuildBagStoreAsked;
struct GuildInfoAsked;
struct GuildJoinAsked;
struct GuildRecommendAsked;
struct InvestCostRewardAsked;
struct InvestGunRewardAsked;
struct ItemBuyAsked;
struct MagicTradeInAsked;
struct MagicTradeOutAsked;
struct MailAccessAsked;
struct MailFetchAsked;
struct MatchRankAsked;
struct NicknameAsked;
struct NicknameModifyAsked;
struct PayAsked;
struct PhoneBindAsked;
struct PhoneChangeAsked;
struct RankListAsked;
struct RankRewardAsked;
struct RealGoodsOrderAsked;
struct ShakeBoxAsked;
struct ShopBuyAsked;
struct TaskRewardAsked;
struct UniformBindAsked;
struct UniformUnbindAsked;

template <class... Echoes>
struct EchoList {
  template <class Echo>
  static constexpr bool kHolds = (std::is_same_v<Echo, Echoes> || ...);
};

using RequestEchoes =
    EchoList<AccessServiceAsked, AchieveRewardAsked, ActiveRewardAsked, BankItemFetchAsked, BankItemSendAsked,
             BankItemStoreAsked, BankPasswordInitAsked, BankPasswordModifyAsked, BankPasswordResetAsked,
             BankPasswordVerifyAsked, ContributionListAsked, ContributionUserAsked, EnterSiteAsked, ExitSiteAsked,
             GuildBagAsked, GuildBagFetchAsked, GuildBagLogAsked, GuildBagStoreAsked, GuildInfoAsked, GuildJoinAsked,
             GuildRecommendAsked, InvestCostRewardAsked, InvestGunRewardAsked, ItemBuyAsked, MagicTradeInAsked,
             MagicTradeOutAsked, MailAccessAsked, MailFetchAsked, MatchRankAsked, NicknameAsked, NicknameModifyAsked,
             PayAsked, PhoneBindAsked, PhoneChangeAsked, RankListAsked, RankRewardAsked, RealGoodsOrderAsked,
             ShakeBoxAsked, ShopBuyAsked, TaskRewardAsked, UniformBindAsked, UniformUnbindAsked>;

}  // namespace coral
