/*
 * Builds the shared part of both match info screens from the reward table, the hall's ranking and
 * the room's state. OnStart creates the cards and then calls InitView, which picks the entry
 * button and ends with the derived screen's DrawOwn. The arrows and the rules button work on the
 * cards and the panel kept in members, and a change of match state closes the screen.
 */
#include "room/features/match_info_ui.h"

#include "account/events/site_events.h"
#include "account/game_player.h"
#include "account/net_controller.h"
#include "content/assets/res_manager.h"
#include "content/tables/language_tables.h"
#include "framework/core/module_manager.h"
#include "framework/ui/screen_kit.h"
#include "net/protocol/room/fishing_hall.h"
#include "room/features/fishing_match_rule.h"
#include "room/features/match_rank_item.h"
#include "room/features/match_rules.h"
#include "room/model/fishing_main_module.h"
#include "room/model/fishing_room_module.h"
#include "room/scene/room_links.h"

namespace coral {
namespace {

constexpr float kScrollSeconds = 0.5f;
constexpr int32_t kBack = 1;
constexpr int32_t kForward = -1;

}  // namespace

void MatchInfoUI::OnStart() {
  Listen(msg_type::CLIENT_ISMATCHING_CHANGE, [this] { CloseUI(); });
  OnClick("btnReadme", &MatchInfoUI::OnBtnReadme);
  OnClick("btnLeft", [this] { OnBtnDirection(kBack); });
  OnClick("btnRight", [this] { OnBtnDirection(kForward); });

  const auto* hall = ModuleManager::Instance().Get<FishingMainModule>();
  // A temporary list whose life the reference extends to the end of OnStart. SetItemView gets
  // pointers into it and must not keep them.
  const auto& ranks = hall ? hall->GetMatchRankInfo() : std::vector<kxproto::CLFMMatchRankInfo>{};
  Node& content = ScrollView(kind_.scroll).Content();
  const auto rows = match_rules::RewardRows(kind_.match_type, true);
  for (size_t i = 0; i < rows.size(); ++i) {
    const Ref<Node> card = ResManager::Instance().LoadInstance(kind_.card_template, &content);
    if (!card) return;
    card->GetOrAdd<MatchRankItem>().SetItemView(*rows[i], static_cast<int32_t>(i),
                                                i < ranks.size() ? &ranks[i] : nullptr);
    item_list_.push_back(card);
  }
  InitView();
}

// Needs the room row, the room module and the hall together. The entry state then decides what
// shows: Running and Tomorrow share one panel with different texts, while Free and Again each show
// their own button.
void MatchInfoUI::InitView() {
  const auto room = TFishRoomHelper::GetRow(Sys().room_config_id);
  const FishingRoomModule* module = RoomModuleOrNull();
  const auto* hall = ModuleManager::Instance().Get<FishingMainModule>();
  if (!room || !module || !hall) {
    log::Error("比赛房间 {0} 的信息不全", Sys().room_config_id);
    return;
  }
  SetText("txtTime", "每天  " + room->OpenTime + "  开启");
  const match_rules::EntryState state =
      match_rules::EntryOf(room->extraParams, module->match_finish_count, module->IsMatching() == 1);
  using enum match_rules::Entry;
  Show("rectIsMatching", state.entry == Running || state.entry == Tomorrow);
  Show("btnEnter", state.entry == Free);
  Show("btnAgainEnter", state.entry == Again);
  if (state.entry == Running) SetText("txtMatchingState", "比赛进行中...");
  if (state.entry == Tomorrow) SetText("txtMatchingState", "明日再来挑战");
  if (state.entry == Free)
    OnClick(
        "btnEnter", [this] { OnBtnEnter(0); }, kLockSelfClick);
  if (state.entry == Again) {
    SetText("txtAgainNeed", state.cost);
    SetText("txtAgainAddition", Format("再次挑战\n加成{0}%", state.addition));
    OnClick(
        "btnAgainEnter", [this, cost = state.cost] { OnBtnEnter(cost); }, kLockSelfClick);
  }
  DrawOwn(*room, *hall);
}

// The server takes the diamonds and counts the match; its reply starts the match, which closes this screen.
void MatchInfoUI::OnBtnEnter(int32_t cost) {
  // The free entry passes a cost of 0, so this check matters for a repeat entry.
  if (Controller().player->diamond < cost) {
    Toast("钻石不足");
    return;
  }
  Net().SendJoinMatchReq();
}

void MatchInfoUI::OnBtnDirection(int32_t direction) {
  if (item_list_.empty()) return;
  Node& content = ScrollView(kind_.scroll).Content();
  // The row lays the cards out from its left edge; a card and the gap after it make one step.
  const float width = item_list_.front()->Size().x;
  const float step =
      item_list_.size() > 1 ? item_list_[1]->LocalPosition().x - item_list_[0]->LocalPosition().x : width;
  const float inset = 0;
  // The highest index that may come first: 10 cards with 3 kept in view give 7.
  const auto last = static_cast<int32_t>(item_list_.size()) - kind_.cards_kept;
  first_card_ = match_rules::NextFirstCard(content.Offset().x, inset, step, direction, last);
  const float from = content.Offset().x;
  // The content moves left as later cards come first: with a step of 200, first card 2 puts it at
  // -400.
  const float to = -step * static_cast<float>(first_card_);
  // The old scroll must stop, or two tweens would set the same offset. The new one starts from
  // wherever the content is now, even halfway through a scroll.
  scroll_.Kill();
  scroll_ = Tween::Number(*this, from, to, kScrollSeconds, [content = Ref<Node>(&content)](float x) {
    if (content) content->SetOffset(Vec2(x, content->Offset().y));
  });
}

// The panel is created on the first tap and only shown again later, as its close button merely
// hides it. If loading fails, the next tap tries again, and the check for empty texts keeps the
// lines from being added twice.
void MatchInfoUI::OnBtnReadme() {
  if (ruler_obj_) {
    ruler_obj_->SetActive(true);
    return;
  }
  if (str_rule_.empty()) {
    for (int i = 1; i <= FishingMatchRule::kLines; ++i) str_rule_.push_back(LanguageText(Format(kind_.rule_key, i)));
  }
  ruler_obj_ = ResManager::Instance().LoadInstance("UIControl/fishingMatchRule", &GetNode());
  if (ruler_obj_) ruler_obj_->GetOrAdd<FishingMatchRule>().SetViewData(str_rule_);
}

}  // namespace coral
