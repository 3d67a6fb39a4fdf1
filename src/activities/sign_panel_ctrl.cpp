/*
 * Builds the sign-in cells one a frame in a coroutine and remembers the cell of the day that can
 * be signed. That cell and the button share one handler, which sends the request. The signed
 * message then updates that cell in place, without a new fill.
 */
#include "activities/sign_panel_ctrl.h"

#include "account/events/welfare_events.h"
#include "activities/sign_item.h"
#include "activities/task_rows.h"
#include "activities/welfare_rules.h"
#include "content/tables/progress_tables.h"
#include "framework/ui/lists/fill_list.h"
#include "hall/hub/sign_in_hub.h"

namespace coral {

void SignPanelCtrl::OnStart() {
  Listen(msg_type::CLIENT_SIGNED_SHOW, &SignPanelCtrl::OnSignedShow);
  OnClick("btnSign", &SignPanelCtrl::OnSignitemClick, kLockSelfClick);
}

void SignPanelCtrl::OnEnable() {
  // A fill that the hidden tab cut short starts again, over the cells already made.
  if (!is_first_init_ && !filled_) StartTask(FillList());
}

void SignPanelCtrl::InitView() {
  if (!is_first_init_) return;
  is_first_init_ = false;
  StartTask(FillList());
}

Task SignPanelCtrl::FillList() {
  const SignInHub& hub = SignIns();
  // Read once before the first wait, so all cells of a fill are drawn from the same numbers.
  const int count = hub.GetTotalDays();
  const int signed_days = hub.GetSignDays();
  const int today = hub.GetTodaySigned();
  SetText("txtSignCount", welfare_rules::SignCountText(signed_days, count));
  Show("btnSign", welfare_rules::CanSignToday(today));
  Node& goods = Child("rectGoods");
  int made = 0;
  for (int day = 1; day <= count; ++day) {
    const auto row = TSignInHelper::GetRow(day);
    if (!row) continue;  // a day without its row has no cell
    // Cells are counted by those made, not by day: if day 3 has no row, day 4 takes child 2 and no
    // gap is left.
    Node& cell = made < goods.ChildCount() ? goods.ChildAt(made)
                                           : CellTemplate(PrefabAbove(goods, "signItem")).Instantiate(goods);
    ++made;
    SignItem& item = cell.GetOrAdd<SignItem>();
    item.SetItemView(ItemInfo{row->ItemId, row->ItemSubId, row->ItemNum}, day, signed_days, today);
    if (welfare_rules::DayIsToday(day, signed_days, today)) MarkToday(item);
    co_await NextFrame();
  }
  // Reached only when the loop has run to its end, which is how OnEnable tells a whole list from a
  // broken-off one.
  filled_ = true;
}

void SignPanelCtrl::MarkToday(SignItem& cell) {
  m_sign_item_ = &cell;
  OnClick(cell, &SignPanelCtrl::OnSignitemClick, kLockSelfClick);
}

void SignPanelCtrl::OnSignitemClick() {
  // The cell's tap also depends on the button being shown, so hiding the button stops both.
  if (IsShown("btnSign")) SignIns().SendActSign();
}

void SignPanelCtrl::OnSignedShow() {
  // No cell is marked if today was already signed when the cells were drawn.
  if (m_sign_item_) {
    m_sign_item_->RecoverSignItem();
    OnClick(*m_sign_item_, [] {});
  }
  Hide("btnSign");
  SetText("txtSignCount", welfare_rules::SignCountText(SignIns().GetSignDays(), SignIns().GetTotalDays()));
  OnClick("btnSign", [] {});
}

}  // namespace coral
