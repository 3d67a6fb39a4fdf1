#include "framework/ui/dialogs/award_ui.h"

#include "framework/ui/common_module.h"
#include "framework/ui/items/item_views.h"
#include "framework/ui/sounds.h"

namespace coral {
namespace {

constexpr float kCellScale = 1.4f;

}  // namespace

void AwardUI::OnStart() {
  // Both are taken now, so that the action is the one that came with the items shown.
  drawn_ = true;
  on_close_ = Common().TakeRewardAction();
  Node& goods = Child("rectGoods");
  FillItems(goods, Common().GetShowItemList(), /*hidden_name=*/false);
  for (const Ref<Node>& cell : goods.Children()) cell->SetLocalScale(kCellScale);
}

void AwardUI::OnRelease() {
  PlaySound("get_goods");
  if (!drawn_) on_close_ = Common().TakeRewardAction();
  if (on_close_) on_close_();
}

}  // namespace coral
