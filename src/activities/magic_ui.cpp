/*
 * Trades items for magic and back on two pages that share one count field. The screen keeps the
 * chosen item, factor and page, while amounts held are read from the player on each use. OnStart
 * sets the choice before its first Redraw, and Redraw resets the count and ends in RedrawMagic,
 * which writes the totals. While the player has magic left, the item and factor controls are
 * hidden, so the choice stays with the one that the magic came from. Trades are only sent here;
 * the hub's answers and the player's change messages bring the redraw.
 */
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

const GamePlayer& Caster() { return *Controller().player; }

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

  lst_magic_trade_items_ = TMagicTradeItemsHelper::Rows();
  // Magic left from an earlier trade fixes the item and factor; only without any does the choice
  // start at the first row of the table.
  if (Caster().magic_value > 0) {
    cur_item_id_ = Caster().magic_item_id;
    cur_item_sub_id_ = Caster().magic_item_sub_id;
    cur_factor_ = Caster().magic_factor;
  } else if (!lst_magic_trade_items_.empty()) {
    const auto& first = lst_magic_trade_items_.front();
    cur_item_id_ = first->ItemId;
    cur_item_sub_id_ = first->ItemSubId;
    // A row without factors gives 0, which OnTransform refuses to send as a trade in.
    cur_factor_ = first->SupportFactors.empty() ? 0 : first->SupportFactors.front();
  } else {
    log::Error("兑换魔力的物品表是空的");
  }
  const auto effects = Child("Tube").Children();
  for (int index = 0; index < std::ssize(effects); ++index) effects[index]->SetActive(index == cur_page_);
  Redraw();
}

// An item that isn't in the table falls back to the last row, so the factor list still has
// something to show. Null comes back only for an empty table, and callers must test for it.
TMagicTradeItemsHelper::Row MagicUI::TradeRow() const {
  for (const auto& row : lst_magic_trade_items_) {
    if (row->ItemId == cur_item_id_ && row->ItemSubId == cur_item_sub_id_) return row;
  }
  return lst_magic_trade_items_.empty() ? nullptr : lst_magic_trade_items_.back();
}

int64_t MagicUI::HeldOfItem() const { return Caster().ItemCount({cur_item_id_, cur_item_sub_id_}); }

void MagicUI::Redraw() {
  const ItemKey item{cur_item_id_, cur_item_sub_id_};
  ShowItemIcon(Image("Ico_Warhead"), item);
  ShowItemIcon(Image("WarheadSelection/ImageWarhead"), item);
  SetText("WarheadSelection/Name", ItemName(item));
  SetText("TextWarheadContain", HeldOfItem());
  const bool free_choice = Caster().magic_value == 0;
  Show("Arrow_Left", free_choice);
  Show("Arrow_Right", free_choice);
  // The count starts afresh on each redraw: 1 on the trade-in page if the player's list has an
  // entry for the item, otherwise 0, and the whole tradable amount on the other page.
  if (cur_page_ == kTradeIn) {
    const bool has_entry =
        std::ranges::any_of(Caster().item_list, [&](const ItemInfo& held) { return held.Key() == item; });
    InputField(kCount).SetText(has_entry ? "1" : "0");
  } else {
    // A factor of 0 can show for a moment after a trade out, before the new magic value arrives.
    InputField(kCount).SetText(std::to_string(trade_rules::TradeOutBound(Caster().magic_value, Caster().magic_factor)));
  }
  Show("ButtonRateSwitch", free_choice);
  Show("CurRateTips", !free_choice);
  SetText("TextCurRate", cur_factor_);
  if (const auto row = TradeRow()) ChildComponent<FactorSelection>(kFactors).Rebuild(row->SupportFactors, cur_factor_);
  RedrawMagic();
}

void MagicUI::RedrawMagic() {
  SetText("TextMagicContain", Caster().magic_value);
  // Text that isn't a number counts as 0. A typed 3 at a factor of 50 shows 150.
  const int64_t count = ParseTypedInt64(InputField(kCount).Text()).value_or(0);
  SetText("MagicSelection/Text", count * cur_factor_);
}

void MagicUI::OnPage() {
  const int page = OnToggleIndex("ToggleGroup");
  // Tapping the current page again returns early, so a count already typed isn't reset by Redraw.
  if (page == cur_page_) return;
  cur_page_ = page;
  const auto effects = Child("Tube").Children();
  for (int index = 0; index < std::ssize(effects); ++index) effects[index]->SetActive(index == cur_page_);
  Redraw();
}

void MagicUI::OnArrow(int step) {
  if (lst_magic_trade_items_.empty()) return;
  // An item that isn't found leaves the index at 0, so the arrow then steps from the first row.
  int index = 0;
  for (int row = 0; row < std::ssize(lst_magic_trade_items_); ++row) {
    if (lst_magic_trade_items_[row]->ItemId == cur_item_id_ &&
        lst_magic_trade_items_[row]->ItemSubId == cur_item_sub_id_) {
      index = row;
    }
  }
  const auto& row =
      lst_magic_trade_items_[trade_rules::Wrapped(index, step, static_cast<int>(lst_magic_trade_items_.size()))];
  cur_item_id_ = row->ItemId;
  cur_item_sub_id_ = row->ItemSubId;
  // Factors belong to a row, so the old one can't be carried over; the new row's first is taken.
  cur_factor_ = row->SupportFactors.empty() ? 0 : row->SupportFactors.front();
  Redraw();
}

void MagicUI::OnFactor(int index) {
  const auto row = TradeRow();
  // The index comes from the factor list as it was drawn, so it is checked against the row before
  // use.
  if (!row || index < 0 || index >= std::ssize(row->SupportFactors)) return;
  cur_factor_ = row->SupportFactors[index];
  SetText("TextCurRate", cur_factor_);
  Hide(kFactors);
  // The lighter redraw is enough here and keeps the count the player typed, which Redraw would
  // overwrite.
  RedrawMagic();
}

void MagicUI::OnCountChanged() {
  // With no magic there is nothing to trade out, so the field goes to 0 before a bound is worked
  // out.
  if (cur_page_ != kTradeIn && Caster().magic_value == 0) {
    InputField(kCount).SetText("0");
    return RedrawMagic();
  }
  const int64_t bound =
      trade_rules::MagicCountBound(cur_page_, HeldOfItem(), Caster().magic_value, Caster().magic_factor);
  const auto typed = ParseTypedInt64(InputField(kCount).Text());
  // Only a count above the bound is replaced: with a bound of 5, a typed 8 becomes 5 and a 3
  // stays. Empty or unreadable text is left alone, so the player can clear the field and type
  // anew.
  if (typed && *typed > bound) InputField(kCount).SetText(std::to_string(bound));
  RedrawMagic();
}

void MagicUI::OnTransform() {
  const auto count = ParseTypedInt64(InputField(kCount).Text());
  // The field may hold no number, zero or a negative one, as OnCountChanged limits it only from
  // above; none of these is sent.
  if (!count || *count <= 0) return;
  if (cur_page_ == kTradeIn) {
    if (cur_factor_ <= 0) return;
    return Trades().SendMagicTradeInReq(cur_item_id_, cur_item_sub_id_, *count, cur_factor_);
  }
  // A trade out sends the count alone, without the item or factor that a trade in names.
  if (cur_page_ == kTradeOut) Trades().SendMagicTradeOutReq(*count);
}

}  // namespace coral
