#include "framework/ui/items/item_contain_pop.h"

#include "framework/ui/items/item_views.h"

namespace coral {
namespace {

constexpr Vec2 kPadding{40, 35};

}  // namespace

void ItemContainPop::SetItemView(const std::vector<ItemInfo>& items, float auto_hide_seconds) {
  StopAllTasks();
  FillItems(Child("layout"), items);
  GetNode().SetActive(true);
  StartTask(FitAndHide(auto_hide_seconds));
}

Task ItemContainPop::FitAndHide(float seconds) {
  // The layout places its cells at the end of the frame.
  co_await NextFrame();
  const Node& layout = Child("layout");
  Child("bg").SetSize(layout.Size() * Vec2(layout.LocalScale()) + kPadding);
  co_await Seconds(seconds);
  GetNode().SetActive(false);
}

}  // namespace coral
