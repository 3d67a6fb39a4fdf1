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

const GamePlayer& Me() { return *Controller().Player; }

}  // namespace

void MagicUI::OnStart() {
  Listen(MsgType::CLIENT_PLAYER_MAGIC_CHANGED, &MagicUI::Redraw);
  Listen(MsgType::CLIENT_PLAYER_ITEM_CHANGED, &MagicUI::Redraw);
  Listen(MsgType::CLIENT_MAGIC_TRADE_IN_ACK, [this] {
    Toast("兑换成功");
    Redraw();
  });
  Listen(MsgType::CLIENT_MAGIC_TRADE_OUT_ACK, [this] {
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

  lstMagicTradeItems = TMagicTradeItemsHelper::Rows();
  if (Me().MagicValue > 0) {
    curItemId = Me().MagicItemId;
    curItemSubId = Me().MagicItemSubId;
    curFactor = Me().MagicFactor;
  } else if (!lstMagicTradeItems.empty()) {
    const auto& first = lstMagicTradeItems.front();
    curItemId = first->ItemId;
    curItemSubId = first->ItemSubId;
    curFactor = first->SupportFactors.empty() ? 0 : first->SupportFactors.front();
  } else {
    Log::Error("兑换魔力的物品表是空的");
  }
  const auto effects = Child("Tube").Children();
  for (int index = 0; index < std::ssize(effects); ++index) effects[index]->SetActive(index == curPage);
  Redraw();
}

TMagicTradeItemsHelper::Row MagicUI::TradeRow() const {
  for (const auto& row : lstMagicTradeItems) {
    if (row->ItemId == curItemId && row->ItemSubId == curItemSubId) return row;
  }
  return lstMagicTradeItems.empty() ? nullptr : lstMagicTradeItems.back();
}

int64_t MagicUI::HeldOfItem() const { return Me().ItemCount({curItemId, curItemSubId}); }

void MagicUI::Redraw() {
  const ItemKey item{curItemId, curItemSubId};
  ShowItemIcon(Image("Ico_Warhead"), item);
  ShowItemIcon(Image("WarheadSelection/ImageWarhead"), item);
  SetText("WarheadSelection/Name", ItemName(item));
  SetText("TextWarheadContain", HeldOfItem());
  const bool free_choice = Me().MagicValue == 0;
  Show("Arrow_Left", free_choice);
  Show("Arrow_Right", free_choice);
  if (curPage == kTradeIn) {
    const bool has_entry = std::ranges::any_of(Me().ItemList, [&](const ItemInfo& held) { return held.Key() == item; });
    InputField(kCount).SetText(has_entry ? "1" : "0");
  } else {
    // A factor of 0 can show for a moment after a trade out, before the new magic value arrives.
    InputField(kCount).SetText(std::to_string(trade_rules::TradeOutBound(Me().MagicValue, Me().MagicFactor)));
  }
  Show("ButtonRateSwitch", free_choice);
  Show("CurRateTips", !free_choice);
  SetText("TextCurRate", curFactor);
  if (const auto row = TradeRow()) ChildComponent<FactorSelection>(kFactors).Rebuild(row->SupportFactors, curFactor);
  RedrawMagic();
}

void MagicUI::RedrawMagic() {
  SetText("TextMagicContain", Me().MagicValue);
  const int64_t count = ParseTypedInt64(InputField(kCount).Text()).value_or(0);
  SetText("MagicSelection/Text", count * curFactor);
}

void MagicUI::OnPage() {
  const int page = OnToggleIndex("ToggleGroup");
  if (page == curPage) return;
  curPage = page;
  const auto effects = Child("Tube").Children();
  for (int index = 0; index < std::ssize(effects); ++index) effects[index]->SetActive(index == curPage);
  Redraw();
}

void MagicUI::OnArrow(int step) {
  if (lstMagicTradeItems.empty()) return;
  int index = 0;
  for (int row = 0; row < std::ssize(lstMagicTradeItems); ++row) {
    if (lstMagicTradeItems[row]->ItemId == curItemId && lstMagicTradeItems[row]->ItemSubId == curItemSubId) {
      index = row;
    }
  }
  const auto& row = lstMagicTradeItems[trade_rules::Wrapped(index, step, static_cast<int>(lstMagicTradeItems.size()))];
  curItemId = row->ItemId;
  curItemSubId = row->ItemSubId;
  curFactor = row->SupportFactors.empty() ? 0 : row->SupportFactors.front();
  Redraw();
}

void MagicUI::OnFactor(int index) {
  const auto row = TradeRow();
  if (!row || index < 0 || index >= std::ssize(row->SupportFactors)) return;
  curFactor = row->SupportFactors[index];
  SetText("TextCurRate", curFactor);
  Hide(kFactors);
  RedrawMagic();
}

void MagicUI::OnCountChanged() {
  if (curPage != kTradeIn && Me().MagicValue == 0) {
    InputField(kCount).SetText("0");
    return RedrawMagic();
  }
  const int64_t bound = trade_rules::MagicCountBound(curPage, HeldOfItem(), Me().MagicValue, Me().MagicFactor);
  const auto typed = ParseTypedInt64(InputField(kCount).Text());
  if (typed && *typed > bound) InputField(kCount).SetText(std::to_string(bound));
  RedrawMagic();
}

void MagicUI::OnTransform() {
  const auto count = ParseTypedInt64(InputField(kCount).Text());
  if (!count || *count <= 0) return;
  if (curPage == kTradeIn) {
    if (curFactor <= 0) return;
    return Trades().SendMagicTradeInReq(curItemId, curItemSubId, *count, curFactor);
  }
  if (curPage == kTradeOut) Trades().SendMagicTradeOutReq(*count);
}

}  // namespace coral
