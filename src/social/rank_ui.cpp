#include "social/rank_ui.h"

#include "account/events/rank_events.h"
#include "content/tables/global_tables.h"
#include "content/tables/item_table.h"
#include "content/tables/language_tables.h"
#include "framework/ui/lists/dynamic_infinity_list.h"
#include "framework/ui/screen_kit.h"
#include "hall/hub/global_row.h"
#include "hall/hub/rank_hub.h"

namespace coral {
namespace {

constexpr const char* kList = "Rank/imgMid/scrollRectView/content";
constexpr int32_t kNotRanked = -1;
constexpr int kMedals = 3;
constexpr float kWarheadScale = 0.6f;
constexpr float kGoldScale = 0.4f;

// Three titled paragraphs, with an empty line after the first.
std::string HelpText() {
  constexpr const char* kKeys[] = {"RankingExplainTitle01", "RankingContent01",      "RankingExplainTitle02",
                                   "RankingContent02",      "RankingExplainTitle03", "RankingContent03"};
  std::string text;
  for (int index = 0; const char* key : kKeys) {
    if (index > 0) text += "\n";
    if (index == 2) text += "\n";
    text += LanguageText(key);
    ++index;
  }
  return text;
}

}  // namespace

void RankUI::OnAwake() { Listen(MsgType::CLIENT_RANKINFO_REFRESH, &RankUI::OnRefresh); }

void RankUI::OnStart() {
  OnClick("Rank/toggleRank/ToggleGold", [this] { OnToggle(kGoldRankType); });
  OnClick("Rank/toggleRank/ToggleBomb", [this] { OnToggle(kWarheadRankType); });
  OnClick("BtnHelp", [this] { OnBtnHelp(1); });
  OnClick("btnCloseHelp", [this] { OnBtnHelp(0); });
  OnClick("BtnGetAward", [this] { Ranks().SendRankRewardFetchReq(cur_rank_type_); });
  ChildComponent<DynamicInfinityList>(kList).InitList<RankItemCtrl>();
  Ranks().TryGetRankInfo(cur_rank_type_);
  SetText("TextHelp", HelpText());
}

void RankUI::OnToggle(int32_t rank_type) {
  cur_rank_type_ = rank_type;
  Ranks().TryGetRankInfo(rank_type);
}

void RankUI::OnBtnHelp(int show) { Show("ExplainUI", show == 1); }

void RankUI::OnRefresh(const Message& message) {
  if (message.Content.AsInt() != cur_rank_type_) return;
  const auto reply = Ranks().GetRankInfo(cur_rank_type_);
  if (!reply) return;
  std::vector<RankData> rows;
  for (const auto& info : reply->rank_rows) {
    rows.push_back({static_cast<int32_t>(rows.size()) + 1, cur_rank_type_, info});
  }
  ChildComponent<DynamicInfinityList>(kList).SetDataProvider<RankItemCtrl>(std::move(rows));
  SetAwardView(reply->my_lastday_rank, reply->fetched_lastday_reward);
}

void RankUI::SetAwardView(int32_t my_rank, int8_t fetched) {
  const TGlobal& global = HallGlobal();
  const auto& rewards = cur_rank_type_ == kGoldRankType ? global.RankRewardsForGold : global.RankRewardsForWarhead;
  const bool rewarded = my_rank != kNotRanked && my_rank >= 0 && static_cast<size_t>(my_rank) < rewards.size();
  Show("BtnGetAward", rewarded && fetched != 1);
  Show("TipsFont", !rewarded);
  Show("GetTipsFont", rewarded && fetched == 1);
  SetText("TxtMyRank", my_rank == kNotRanked ? std::string("未上榜")
                                             : Format("您昨日是全服第 <color=#00FF00>{0}</color> 名", my_rank + 1));
}

void RankItemCtrl::Draw(const RankData& row) {
  const bool medal = row.rank >= 1 && row.rank <= kMedals;
  Show("imgRank", medal);
  Show("txtRank", !medal);
  if (medal) Image("imgRank").SetPicture(kRankFlag[row.rank - 1]);
  SetText("txtRank", row.rank);
  SetText("txtName", row.info.nickname);
  SetText("txtLevel", Format("Lv{0}", row.info.level));
  SetText("txtGold", row.info.rank_value);
  ShowHead(Image("imgHead"), row.info.head);
  Node& icon = Child("imgGold");
  if (row.rankType == kWarheadRankType) {
    Image(icon).SetPicture(ItemIconPath("Ico_Bomb_L_02"));
    icon.SetLocalScale(Vec3(kWarheadScale, kWarheadScale, 1));
  } else if (row.rankType == kGoldRankType) {
    Image(icon).SetPicture(ItemIconPath("Ico_Common_Gold_00"));
    icon.SetLocalScale(Vec3(kGoldScale, kGoldScale, 1));
  }
}

}  // namespace coral
