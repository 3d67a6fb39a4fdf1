/*
 * Forwards a cell's drag events, from begin to end, to the scroll view it was configured with;
 * without one it registers no handlers.
 */
#include "framework/ui/lists/item_scroll_view.h"

#include "framework/ui/event_trigger_listener.h"

namespace coral {

void ItemScrollView::OnStart() {
  if (!scroll_view_) return;
  OnTouch(EnumTouchEventType::OnBeginDrag, *this, [this](const PointerEvent& event) {
    // Set for the whole drag and cleared by its end, so both handlers must stay paired.
    EventTriggerListener::Get(GetNode()).ingnore_click = true;
    ScrollView(scroll_view_).BeginDrag(event);
  });
  OnTouch(EnumTouchEventType::OnDrag, *this,
          [this](const PointerEvent& event) { ScrollView(scroll_view_).Drag(event); });
  OnTouch(EnumTouchEventType::OnEndDrag, *this, [this](const PointerEvent& event) {
    EventTriggerListener::Get(GetNode()).ingnore_click = false;
    ScrollView(scroll_view_).EndDrag(event);
  });
}

}  // namespace coral
