/*
 * Runs the golden pig as a small state machine over the pig that the hub holds. A tap on the one
 * button smashes a standing pig or searches after a smashed one, and the server's replies or the
 * end of a clip move the state on. Busy covers the time from an accepted smash to its outcome, so
 * further taps do nothing. Each pig won is copied into the run's list, which is handed to the
 * award screen once, either by Settle or when this screen is released.
 */
#include "activities/welfare_pig_ui.h"

#include "account/events/welfare_events.h"
#include "account/game_player.h"
#include "account/shown_balances.h"
#include "activities/pig_rules.h"
#include "base/format.h"
#include "base/log.h"
#include "content/tables/global_tables.h"
#include "content/tables/language_tables.h"
#include "framework/core/module_manager.h"
#include "framework/core/ui_types/welfare_pig_award_ui.h"
#include "framework/ui/common_module.h"
#include "framework/ui/game_controller.h"
#include "framework/ui/items/item_views.h"
#include "framework/ui/profile_events.h"
#include "framework/ui/screen_kit.h"
#include "framework/ui/sounds.h"
#include "hall/hub/global_row.h"
#include "hall/hub/welfare_pig_hub.h"
#include "net/protocol/platform/investments.h"

namespace coral {
namespace {

constexpr int kRuleLines = 5;
constexpr int8_t kFoundNothing = 2;

}  // namespace

const WelfarePigInfo& WelfarePigUI::Pig() const {
  // A query not yet answered reads as a pig with nothing in it.
  static const WelfarePigInfo kNone{};
  // Read from the hub at each call, so callers see the latest reply; copy a value that must
  // outlast a request, as OnBtnGet does with found_pig.
  const auto& info = WelfarePigs().GetWelfarePigInfo();
  return info ? *info : kNone;
}

void WelfarePigUI::OnStart() {
  Listen(msg_type::CLIENT_PLAYER_ITEM_CHANGED, &WelfarePigUI::OnFetchMaterial);
  Listen(msg_type::CLIENT_WELFAREPIG_FETCHMATERIAL_ACK, &WelfarePigUI::OnFetchMaterial);
  Listen(msg_type::CLIENT_WELFAREPIG_BROKEN_ACK, &WelfarePigUI::OnBroken);
  Listen(msg_type::CLIENT_WELFAREPIG_SEARCH_ACK, &WelfarePigUI::OnSearch);
  OnClick("ButtonGet", &WelfarePigUI::OnBtnGet);
  OnClick("ExplainButton", [this] { OnBtnTips(true); });
  OnClick("btnTipsClose", [this] { OnBtnTips(false); });
  Clips("SkeletonPig").completed.Connect(*this, [this](std::string_view) {
    // The step is taken out before it runs, so it runs once and may itself set a new one through
    // PlayPig. The looping idle clip sets none and finds nothing here.
    if (auto then = std::exchange(after_clip_, {})) then();
  });
  state_ = Pig().is_broken == 1 ? Over : Standing;
  ShowGold(Pig().is_broken != 1);
  OnFetchMaterial();
  SetPig();
  SetButton();
  if (Pig().is_fetched == 0) WelfarePigs().SendWelfarePigFetchMaterialReq();
}

void WelfarePigUI::OnRelease() {
  // A search may have held the balances, and the found pig may never be smashed; without this the
  // hold would outlast the screen.
  ShownBalances::Instance().Release(*this);
  // Leaving in the middle of a run ends it with what it has won so far.
  if (results_.empty()) return;
  UI().OpenUI(enum_ui_type::WelfarePigAwardUI, {Value(std::exchange(results_, {}))});
  WelfarePigs().SendWelfarePigQueryReq();
}

int64_t WelfarePigUI::PiecesNeeded() const { return HallGlobal().WelfarePigBrokenNeedItem.ItemCount; }

int64_t WelfarePigUI::PiecesHeld() const {
  const ItemInfo& need = HallGlobal().WelfarePigBrokenNeedItem;
  const ItemInfo* held = Controller().player->GetItem(need.ItemID, need.ItemSubID);
  // An item the player does not own counts as zero pieces.
  return held ? held->ItemCount : 0;
}

void WelfarePigUI::OnFetchMaterial() {
  SetText("FontHammer", ProgressText(PiecesHeld(), PiecesNeeded()));
  ShowItemIcon(Image("IconHammer"), HallGlobal().WelfarePigBrokenNeedItem.Key());
}

void WelfarePigUI::SetPig() {
  Node& stars = Child("StarRoot");
  for (int star = 0; star < stars.ChildCount(); ++star) {
    Button(stars.ChildAt(star)).SetInteractable(pig_rules::StarLit(Pig().broken_count, star));
  }
  Hide("PigEffect");
  const std::string set(pig_rules::ClipSet(Pig().broken_count));
  // The entry clip plays once and then hands over to the looping idle. A smash tapped before it
  // ends replaces the pending step, so idle does not start over the smash clip.
  PlayPig(set + "spwan", [this, set] { Clips("SkeletonPig").Play(set + "idle", true); });
  SetText("txtWelfare", Pig().welfare);
}

void WelfarePigUI::SetButton() {
  // The hub's is_broken can lag behind the end of the run until the next query is answered;
  // settled_ covers that gap.
  const bool over = Pig().is_broken == 1 || settled_;
  Show("ButtonGet", !over);
  if (over) return;
  // Busy matches neither label, so the button keeps its last text while a smash is under way.
  if (state_ == Smashed) SetText("ButtonGet/txtGet", "搜一搜");
  if (state_ == Standing) SetText("ButtonGet/txtGet", "砸碎它");
}

void WelfarePigUI::PlayPig(std::string_view clip, std::function<void()> then) {
  // Stored before Play, and replacing any step still waiting from an earlier clip.
  after_clip_ = std::move(then);
  if (!Clips("SkeletonPig").Play(clip, false)) {
    log::Error("金猪没有动画 {}", clip);
    // With no clip there is no completion to wait for. Running the step now keeps a missing
    // animation from leaving the state at Busy.
    if (auto follow = std::exchange(after_clip_, {})) follow();
  }
}

void WelfarePigUI::OnBtnGet() {
  if (state_ == Smashed) {
    if (pig_rules::SearchesAgain(Pig().broken_count)) {
      // A pig that the search finds is paid with the answer, and shows in the balances once it has been smashed.
      ShownBalances::Instance().Hold(*this, ShownBalances::Of(*Controller().player));
      return WelfarePigs().SendWelfarePigSearchReq();
    }
    // No further search is allowed after this pig, so the same button ends the run and lists it.
    return Settle();
  }
  if (state_ != Standing) return;
  // Noted before the clip, because it decides afterwards whether the smash still has to be asked
  // of the server. A broken_count of 0 is the first pig; 1 or more is one that a search found.
  const bool found_pig = Pig().broken_count > 0;
  // Both refusals return with the state still Standing, so the player can tap again once the
  // pieces or the gold suffice.
  switch (pig_rules::SmashOf(Pig().broken_count, PiecesHeld(), PiecesNeeded(), Pig().welfare)) {
    case pig_rules::Smash::ShortOfPieces:
      return Toast("碎片不足");
    case pig_rules::Smash::Empty:
      return Toast("罐子中金币数量太少");
    case pig_rules::Smash::Allowed:
      break;
  }
  state_ = Busy;
  PlaySound("pig_boom");
  Show("PigEffect");
  PlayPig(std::string(pig_rules::ClipSet(Pig().broken_count)) + "play", [this, found_pig] {
    // The state stays Busy until OnBroken receives the answer to this request.
    if (!found_pig) return WelfarePigs().SendWelfarePigBrokenReq();
    // A found pig was paid, and listed, with the search; smashing it only shows what it held.
    ShownBalances::Instance().Release(*this);
    if (Pig().welfare > 0) Modules().Require<CommonModule>().SetItemData({ItemInfo::Of(kGoldItem, Pig().welfare)});
    state_ = Smashed;
    SetButton();
  });
}

void WelfarePigUI::OnBroken(const Message& message) {
  // Only a smash that this screen is waiting for counts; otherwise a stray reply would add a pig
  // to the list.
  if (state_ != Busy) return;
  const auto& ack = message.content.As<kxproto::CLPFWelfarePigBrokenAck>();
  // A refused smash won nothing, so it is no result.
  state_ = ack.errcode == 0 ? Smashed : Standing;
  if (ack.errcode == 0) AddResult();
  SetButton();
  ShowGold(Pig().broken_count <= 0);
}

void WelfarePigUI::OnSearch(const Message& message) {
  if (state_ != Smashed) return;
  const auto& ack = message.content.As<kxproto::CLPFWelfarePigSearchAck>();
  // Nothing was paid, so there is nothing to hide. On success the hold stays until the found pig's
  // smash clip has ended.
  if (ack.errcode != 0) ShownBalances::Instance().Release(*this);
  if (ack.errcode == 0) {
    // The server has paid the found pig with this reply, so the run's list holds it even if it is never smashed.
    AddResult();
    state_ = Standing;
    SetPig();
    // Any error other than kFoundNothing leaves the state at Smashed, so the search can be tried
    // again.
    SetButton();
  } else if (ack.errcode == kFoundNothing) {
    state_ = Over;
    settled_ = true;
    ShowGold(false);
    Settle();
    Toast("很遗憾,什么也没搜到");
  }
}

void WelfarePigUI::ShowGold(bool shown) {
  Show("GoldShow", shown);
  Show("GoldShowTips", !shown);
}

void WelfarePigUI::AddResult() {
  // Copies the hub's current pig, so it has to run before a later reply puts another pig there.
  results_.push_back(ValueMap{{"star", Pig().broken_count}, {"welfare", Pig().welfare}});
}

void WelfarePigUI::Settle() {
  if (results_.empty()) return;
  settled_ = true;
  state_ = Over;
  // Emptying the list as it is handed over keeps OnRelease from opening a second award screen for
  // the same run.
  UI().OpenUI(enum_ui_type::WelfarePigAwardUI, {Value(std::exchange(results_, {}))});
  SetButton();
  WelfarePigs().SendWelfarePigQueryReq();
}

void WelfarePigUI::OnBtnTips(bool shown) {
  if (Label("TipsContent").Text().empty()) {
    std::string rules;
    for (int line = 1; line <= kRuleLines; ++line) {
      rules += Format("{0}．", line) + LastLanguageText(Format("GoldenPig_0{0}", line)) + "\n";
    }
    SetText("TipsContent", rules);
  }
  Show("ExplainUI", shown);
}

}  // namespace coral
