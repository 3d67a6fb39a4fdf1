#include "activities/magic_ui.h"

#include <algorithm>

#include "account/events/shop_events.h"
#include "account/game_player.h"
#include "activities/factor_selection.h"
#include "activities/trade_rules.h"
#include "base/format.h"
#include "content/tables/item_table.h"
#include "framework/ui/profile_events.h"
#include "framework/ui/screen_kit.h"
#include "hall/hub/trade_hub.h"

namespace coral {
namespace {

constexpr const char* kCount = "WarheadSelection/InputField";
constexpr const char* kFactors = "RateContent";

const GamePlayer& Me() { return *Controller().player; }

}  // namespace

void MagicUI::OnStart() {
  Listen(msg_type::CLIENT_PLAYER_MAGIC_CHANGED, &MagicUI::Redraw);
  Listen(msg_type::CLIENT_PLAYER_ITEM_CHANGED, &MagicUI::Redraw);
  Listen(msg_type::CLIENT_MAGIC_TRADE_IN_ACK, [this] {
    Toast("兑换成功");
    Redraw();
  });
  Listen(msg_type::CLIENT_MAGIC_TRADE_OUT_ACK, [this] {
    Toast("兑换成功");
    Redraw();
  });
  for (const Ref<Node>& toggle : Child("ToggleGroup").Children()) OnClick(*toggle, &MagicUI::OnPage);
  OnClick("Arrow_Left", [this] { OnArrow(-1); });
  OnClick("Arrow_Right", [this] { OnArrow(1); });
  OnClick("ButtonRateSwitch", [this] { Show(kFactors, !IsShown(kFactors)); });
  OnClick("BtnTransform", &MagicUI::OnTransform, kLockSelfClick);
  OnTextChanged(kCount, &MagicUI::OnCountChanged);
  ChildComponent<FactorSelection>(kFactors).SetCallback([this](int index) { OnFactor(index); });
  Hide(kFactors);

  lstMagicTradeItems_ = TMagicTradeItemsHelper::Rows();
  if (Me().magic_value > 0) {
    curItemId_ = Me().magic_item_id;
    curItemSubId_ = Me().magic_item_sub_id;
    curFactor_ = Me().magic_factor;
  } else if (!lstMagicTradeItems_.empty()) {
    const auto& first = lstMagicTradeItems_.front();
    curItemId_ = first->ItemId;
    curItemSubId_ = first->ItemSubId;
    curFactor_ = first->SupportFactors.empty() ? 0 : first->SupportFactors.front();
  } else {
    log::Error("兑换魔力的物品表是空的");
  }
  const auto effects = Child("Tube").Children();
  for (int index = 0; index < std::ssize(effects); ++index) effects[index]->SetActive(index == curPage_);
  Redraw();
}

TMagicTradeItemsHelper::Row MagicUI::TradeRow() const {
  for (const auto& row : lstMagicTradeItems_) {
    if (row->ItemId == curItemId_ && row->ItemSubId == curItemSubId_) return row;
  }
  return lstMagicTradeItems_.empty() ? nullptr : lstMagicTradeItems_.back();
}

int64_t MagicUI::HeldOfItem() const { return Me().ItemCount({curItemId_, curItemSubId_}); }

void MagicUI::Redraw() {
  const ItemKey item{curItemId_, curItemSubId_};
  ShowItemIcon(Image("Ico_Warhead"), item);
  ShowItemIcon(Image("WarheadSelection/ImageWarhead"), item);
  SetText("WarheadSelection/Name", ItemName(item));
  SetText("TextWarheadContain", HeldOfItem());
  const bool free_choice = Me().magic_value == 0;
  Show("Arrow_Left", free_choice);
  Show("Arrow_Right", free_choice);
  if (curPage_ == kTradeIn) {
    const bool has_entry =
        std::ranges::any_of(Me().item_list, [&](const ItemInfo& held) { return held.Key() == item; });
    InputField(kCount).SetText(has_entry ? "1" : "0");
  } else {
    // A factor of 0 can show for a moment after a trade out, before the new magic value arrives.
    InputField(kCount).SetText(std::to_string(trade_rules::TradeOutBound(Me().magic_value, Me().magic_factor)));
  }
  Show("ButtonRateSwitch", free_choice);
  Show("CurRateTips", !free_choice);
  SetText("TextCurRate", curFactor_);
  if (const auto row = TradeRow()) ChildComponent<FactorSelection>(kFactors).Rebuild(row->SupportFactors, curFactor_);
  RedrawMagic();
}

void MagicUI::RedrawMagic() {
  SetText("TextMagicContain", Me().magic_value);
  const int64_t count = ParseTypedInt64(InputField(kCount).Text()).value_or(0);
  SetText("MagicSelection/Text", count * curFactor_);
}

void MagicUI::OnPage() {
  const int page = OnToggleIndex("ToggleGroup");
  if (page == curPage_) return;
  curPage_ = page;
  const auto effects = Child("Tube").Children();
  for (int index = 0; index < std::ssize(effects); ++index) effects[index]->SetActive(index == curPage_);
  Redraw();
}

void MagicUI::OnArrow(int step) {
  if (lstMagicTradeItems_.empty()) return;
  int index = 0;
  for (int row = 0; row < std::ssize(lstMagicTradeItems_); ++row) {
    if (lstMagicTradeItems_[row]->ItemId == curItemId_ && lstMagicTradeItems_[row]->ItemSubId == curItemSubId_) {
      index = row;
    }
  }
  const auto& row =
      lstMagicTradeItems_[trade_rules::Wrapped(index, step, static_cast<int>(lstMagicTradeItems_.size()))];
  curItemId_ = row->ItemId;
  curItemSubId_ = row->ItemSubId;
  curFactor_ = row->SupportFactors.empty() ? 0 : row->SupportFactors.front();
  Redraw();
}

void MagicUI::OnFactor(int index) {
  const auto row = TradeRow();
  if (!row || index < 0 || index >= std::ssize(row->SupportFactors)) return;
  curFactor_ = row->SupportFactors[index];
  SetText("TextCurRate", curFactor_);
  Hide(kFactors);
  RedrawMagic();
}

void MagicUI::OnCountChanged() {
  if (curPage_ != kTradeIn && Me().magic_value == 0) {
    InputField(kCount).SetText("0");
    return RedrawMagic();
  }
  const int64_t bound = trade_rules::MagicCountBound(curPage_, HeldOfItem(), Me().magic_value, Me().magic_factor);
  const auto typed = ParseTypedInt64(InputField(kCount).Text());
  if (typed && *typed > bound) InputField(kCount).SetText(std::to_string(bound));
  RedrawMagic();
}

void MagicUI::OnTransform() {
  const auto count = ParseTypedInt64(InputField(kCount).Text());
  if (!count || *count <= 0) return;
  if (curPage_ == kTradeIn) {
    if (curFactor_ <= 0) return;
    return Trades().SendMagicTradeInReq(curItemId_, curItemSubId_, *count, curFactor_);
  }
  if (curPage_ == kTradeOut) Trades().SendMagicTradeOutReq(*count);
}

}  // namespace coral
