/*
 * Watches the scroll position each frame and reports a pull below 0 once.
 */
#include "framework/ui/lists/scroll_helper.h"

#include "engine/widgets/scroll_view.h"

namespace coral {

void ScrollHelper::Update() {
  const float position = GetNode().Require<ui::ScrollView>().VerticalPosition();
  // Only a position above 0 arms it again; returning to exactly 0 does not.
  if (position > 0) past_bottom_ = false;
  if (position >= 0 || past_bottom_) return;
  past_bottom_ = true;
  if (const auto callback = on_reach_end_) callback();
}

}  // namespace coral
