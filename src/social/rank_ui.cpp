/*
 * Shows one ranking at a time, gold or warheads, chosen by cur_rank_type_. A toggle sets the type
 * and asks the rank hub for its data; the hub's refresh message leads to OnRefresh, which rebuilds
 * the rows and the award area from the same reply. Each row carries its rank type, so a cell can
 * pick its icon without asking the screen.
 */
#include "social/rank_ui.h"

#include "account/events/rank_events.h"
#include "content/tables/global_tables.h"
#include "content/tables/item_table.h"
#include "content/tables/language_tables.h"
#include "framework/ui/lists/dynamic_infinity_list.h"
#include "framework/ui/screen_kit.h"
#include "hall/hub/global_row.h"
#include "hall/hub/rank_hub.h"
#include "social/rank_rules.h"

namespace coral {
namespace {

constexpr const char* kRankListContent = "Rank/imgMid/scrollRectView/content";
constexpr float kWarheadScale = 0.6f;
constexpr float kGoldScale = 0.4f;

// Three titled paragraphs, with an empty line after the first.
std::string HelpText() {
  // Titles and contents alternate, so the first paragraph is entries 0 and 1. rank_rules::HelpText
  // puts its empty line before entry 2; a change of this order must keep that in step.
  constexpr const char* kKeys[] = {"RankingExplainTitle01", "RankingContent01",      "RankingExplainTitle02",
                                   "RankingContent02",      "RankingExplainTitle03", "RankingContent03"};
  std::vector<std::string> texts;
  for (const char* key : kKeys) texts.emplace_back(LanguageText(key));
  return rank_rules::HelpText(texts);
}

}  // namespace

void RankUI::OnAwake() { Listen(msg_type::CLIENT_RANKINFO_REFRESH, &RankUI::OnRefresh); }

void RankUI::OnStart() {
  OnClick("Rank/toggleRank/ToggleGold", [this] { OnToggle(kGoldRankType); });
  OnClick("Rank/toggleRank/ToggleBomb", [this] { OnToggle(kWarheadRankType); });
  OnClick("BtnHelp", [this] { OnBtnHelp(1); });
  OnClick("btnCloseHelp", [this] { OnBtnHelp(0); });
  // The type is read at the click, so the claim is for the ranking chosen at that moment.
  OnClick("BtnGetAward", [this] { Ranks().SendRankRewardFetchReq(cur_rank_type_); });
  ChildComponent<DynamicInfinityList>(kRankListContent).InitList<RankItemCtrl>();
  Ranks().TryGetRankInfo(cur_rank_type_);
  SetText("TextHelp", HelpText());
}

void RankUI::OnToggle(int32_t rank_type) {
  // Set before the request, because OnRefresh compares an answer with this type and would drop the
  // new ranking's answer otherwise.
  cur_rank_type_ = rank_type;
  Ranks().TryGetRankInfo(rank_type);
}

void RankUI::OnBtnHelp(int show) { Show("ExplainUI", show == 1); }

void RankUI::OnRefresh(const Message& message) {
  // The message carries only a rank type. One for the ranking not on view is ignored, so a late
  // answer cannot replace the rows after a toggle.
  if (message.content.AsInt() != cur_rank_type_) return;
  const auto reply = Ranks().GetRankInfo(cur_rank_type_);
  if (!reply) return;
  std::vector<RankData> rows;
  for (const auto& info : reply->rank_rows) {
    rows.push_back({static_cast<int32_t>(rows.size()) + 1, cur_rank_type_, info});
  }
  ChildComponent<DynamicInfinityList>(kRankListContent).SetDataProvider<RankItemCtrl>(std::move(rows));
  // Yesterday's place counts from 0 here, while the rows above count from 1.
  SetAwardView(reply->my_lastday_rank, reply->fetched_lastday_reward);
}

void RankUI::SetAwardView(int32_t my_rank, int8_t fetched) {
  const TGlobal& global = HallGlobal();
  // The length of the reward table is the number of rewarded places, so a longer table rewards
  // more players with no change here.
  const auto& rewards = cur_rank_type_ == kGoldRankType ? global.RankRewardsForGold : global.RankRewardsForWarhead;
  const rank_rules::Award award = rank_rules::AwardOf(my_rank, fetched, rewards.size());
  Show("BtnGetAward", award.claim);
  Show("TipsFont", award.not_rewarded);
  Show("GetTipsFont", award.claimed);
  SetText("TxtMyRank", rank_rules::PlaceText(my_rank));
}

void RankItemCtrl::Draw(const RankData& row) {
  // A medal takes the place of the number, so just one of the two is visible. Both are set on each
  // draw, as a cell may have shown another row before.
  const std::optional<int> medal = rank_rules::MedalOf(row.rank);
  Show("imgRank", medal.has_value());
  Show("txtRank", !medal);
  // MedalOf yields 0 to 2, which matches the three entries of kRankFlag; more medals need more
  // pictures there.
  if (medal) Image("imgRank").SetPicture(kRankFlag[*medal]);
  SetText("txtRank", row.rank);
  SetText("txtName", row.info.nickname);
  SetText("txtLevel", Format("Lv{0}", row.info.level));
  SetText("txtGold", row.info.rank_value);
  ShowHead(Image("imgHead"), row.info.head);
  Node& icon = Child("imgGold");
  // Each picture has its own scale, so the two are set together. A rank type other than these two
  // leaves the icon untouched.
  if (row.rank_type == kWarheadRankType) {
    Image(icon).SetPicture(ItemIconPath("Ico_Bomb_L_02"));
    icon.SetLocalScale(Vec3(kWarheadScale, kWarheadScale, 1));
  } else if (row.rank_type == kGoldRankType) {
    Image(icon).SetPicture(ItemIconPath("Ico_Common_Gold_00"));
    icon.SetLocalScale(Vec3(kGoldScale, kGoldScale, 1));
  }
}

}  // namespace coral
