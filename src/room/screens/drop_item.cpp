/*
 * Fills a pooled item drop with its name, count and icon, then runs one coroutine that waits out
 * the clip before it starts the flight tween. Play can be called again on a reused node, as each
 * call drops what the last one left running.
 */
#include "room/screens/drop_item.h"

#include "base/format.h"
#include "content/assets/object_pool_manager.h"
#include "content/tables/item_table.h"
#include "engine/clip_player.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "framework/ui/items/item_views.h"

namespace coral {

void DropItem::Play(Vec3 target, const ItemInfo& info) {
  move_to_pos_ = target;
  if (const auto row = TItemHelper::GetRow(info.ItemID, info.ItemSubID)) {
    GetNode().Child("Font").Require<ui::Label>().SetText(Format("{0} x{1}", row->Name, info.ItemCount));
    ShowItemIcon(GetNode().Child("PropIcon").Require<ui::Image>(), info.Key());
  }
  // The old sequence goes first, since its completion would unspawn the node in the middle of the
  // new play.
  move_quence_.Kill();
  StopAllTasks();
  StartTask(AnimationCor());
}

Task DropItem::AnimationCor() {
  const Ref<ClipPlayer> clips = GetNode().Get<ClipPlayer>();
  // With no clip player the wait is 0 seconds.
  co_await Seconds(clips ? clips->LengthAt(0) : 0);
  move_quence_ = Sequence()
                     .Append(Animate().Move(Vec2(move_to_pos_), kFlightSeconds).SetEase(Ease::InOutQuart))
                     .Append(Animate().Scale(kShrunk, kShrinkSeconds).SetEase(Ease::InQuint))
                     .OnStart([this] { GetNode().Child("BackEffect").SetActive(true); })
                     .OnComplete([this] { Pools().Unspawn(&GetNode()); });
}

}  // namespace coral
