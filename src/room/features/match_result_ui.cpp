/*
 * Fills the result screen once, at start, from the match-over data held by the room module and
 * from the room's table row. The base class draws the score, rank, reward, again button and gift
 * line, and calls the virtual DrawAdditions for the percentages in which the free and the prize
 * screen differ. Widget names are built from the prefix that the subclass hands over, so one body
 * of code serves both layouts. Which reward a rank earns and whether another match is allowed are
 * decided in match_rules.
 */
#include "room/features/match_result_ui.h"

#include "account/events/site_events.h"
#include "account/game_player.h"
#include "account/net_controller.h"
#include "content/tables/room_tables.h"
#include "framework/ui/screen_kit.h"
#include "net/protocol/room/match_over.h"
#include "room/features/match_rules.h"
#include "room/model/fishing_room_module.h"
#include "room/scene/room_links.h"

namespace coral {
namespace {

constexpr int8_t kGiven = 1;
// The blanks leave room for the gift's text, which the template lays over them.
constexpr std::string_view kThresholdTip = "(首次积分超过{0}可获得              )";
constexpr std::string_view kGotTip = "(恭喜您获得               )";

std::string Percent(int32_t value) { return Format("{0}%", value); }

}  // namespace

// With the prefix "Free", "txt" and "Ranking" give "txtFreeRanking", so the nodes of each layout
// must be named after this pattern.
std::string MatchResultUI::Name(std::string_view kind, std::string_view rest) const {
  return std::string(kind) + prefix_ + std::string(rest);
}

void MatchResultUI::OnStart() {
  Listen(msg_type::CLIENT_ISMATCHING_CHANGE, [this] { CloseUI(); });
  InitView();
}

void MatchResultUI::InitView() {
  const FishingRoomModule* module = RoomModuleOrNull();
  const auto room = TFishRoomHelper::GetRow(Sys().room_config_id);
  if (!module || !room) {
    log::Error("比赛结果缺少房间 {0}", Sys().room_config_id);
    return;
  }
  const kxproto::CLFRMatchOverNtf& over = *module->match_over_data;
  SetText(Name("txt", "Integral"), over.integral);
  DrawAdditions();
  SetText(Name("txt", "MyIntegral"), over.final_integral);
  // No place on the ladder reads as the match screens say it, not as a rank of 0.
  SetText(Name("txt", "Ranking"), over.rank > 0 ? std::to_string(over.rank) : std::string("暂未入榜"));

  const auto rows = match_rules::RewardRows(match_type_, false);
  // One of the two groups is shown. Without a reward the text names the last rank that still earns
  // one, read from the final row, so it relies on the table listing its rows by rising RankMax;
  // with no rows it shows 0.
  if (const auto reward = match_rules::RewardOf(rows, over.rank)) {
    Show(Name("rect", "Award"));
    SetText(Name("txt", "RankingAwardName"), ItemName({reward->ItemId, reward->ItemSubId}));
    ShowItemIcon(Image(Name("img", "RankingAwardIcon")), {reward->ItemId, reward->ItemSubId});
    SetText(Name("txt", "RankingAward"), reward->ItemNum);
  } else {
    Show(Name("rect", "UnAward"));
    SetText(Name("txt", "AwardRank"), rows.empty() ? 0 : rows.back()->RankMax);
  }

  const MatchRules& rules = room->extraParams;
  if (match_rules::MayPlayAgain(rules, module->match_finish_count)) {
    Show("btnAgain");
    // The handler below takes the cost by value, since rules refers into a row held by a local
    // pointer that is gone by the time of a tap.
    SetText(Name("txt", "AgainNeed"), Format("x{0}", rules.extra_match_cost));
    OnClick(
        "btnAgain", [this, cost = rules.extra_match_cost] { OnBtnAgainClick(cost); }, kLockSelfClick);
  }

  // A has_give_reward of 0 shows the line whatever the diamonds are, 1 shows it from one diamond
  // up, and other values hide it. The diamonds then pick the text: 0 or less gives the threshold
  // tip, more gives the congratulation.
  const bool gift_line = over.has_give_reward == 0 || (over.diamond_reward >= 1 && over.has_give_reward == kGiven);
  if (!gift_line) return;
  Show(Name("txt", "Tips"));
  SetText(Name("txt", "Tips"),
          over.diamond_reward <= 0 ? Format(kThresholdTip, rules.daily_reward_integral) : std::string(kGotTip));
  SetText(Name("txt", "Get"), rules.daily_reward);
}

// A balance equal to the cost passes: at a cost of 50, 50 diamonds send the request and 49 bring
// only the toast. The screen stays open here and leaves its closing to the listener set in
// OnStart.
void MatchResultUI::OnBtnAgainClick(int32_t cost) {
  if (Controller().player->diamond < cost) {
    Toast("钻石不足");
    return;
  }
  Net().SendJoinMatchReq();
}

FishingFreeMatchResultUI::FishingFreeMatchResultUI() : MatchResultUI(match_rules::kFreeMatch, "Free") {}

void FishingFreeMatchResultUI::DrawAdditions() {
  if (const FishingRoomModule* module = RoomModuleOrNull())
    SetText("txtFreeAddition", Percent(module->match_over_data->challenge_addition));
}

FishingRewardMatchResultUI::FishingRewardMatchResultUI() : MatchResultUI(match_rules::kPrizeMatch, "Prize") {}

void FishingRewardMatchResultUI::DrawAdditions() {
  const FishingRoomModule* module = RoomModuleOrNull();
  if (!module) return;
  const kxproto::CLFRMatchOverNtf& over = *module->match_over_data;
  SetText("txtPrizeCannonAddition", Percent(over.gun_addition));
  SetText("txtPrizeVIPAddition", Percent(over.vip_addition));
  SetText("txtPrizeChallengeAddition", Percent(over.challenge_addition));
}

}  // namespace coral
