// Binds handlers to a widget's pointer events, with the click sound and the click locks. Screens use it through Panel.
#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/component.h"
#include "framework/ui/touch_options.h"

namespace coral {

// With the widget and the event.
using OnTouchEventHandle = std::function<void(Node&, const PointerEvent&)>;

class EventTriggerListener final : public Component {
 public:
  static EventTriggerListener& Get(Node& widget) { return widget.GetOrAdd<EventTriggerListener>(); }

  // A widget has one handler for each kind of event: binding again replaces it.
  void SetEventHandle(EnumTouchEventType type, OnTouchEventHandle handle, const TouchOptions& options = {});
  // The binding's sound and locks stay.
  void RemoveHandle(EnumTouchEventType type);
  void RemoveAllHandle();

  bool CanCallClick() const;
  // Whether a lock or the loading screen holds back every click of the client.
  static bool AreClicksLocked();
  static void SetLoading(bool loading);

  // While set, the widget delivers no single click and makes no sound.
  bool ingnore_click = false;

 private:
  struct TouchHandle {
    OnTouchEventHandle handler;
    std::string sound;
    float lock_all = 0;
    float lock_self = 0;
  };

  void Listen(EnumTouchEventType type);
  void OnPointerClick(const PointerEvent& event);
  void CallEventHandle(EnumTouchEventType type, const PointerEvent& event);

  std::map<EnumTouchEventType, TouchHandle> handles_;
  bool listens_to_clicks_ = false;
  double locked_until_ = 0;
};

}  // namespace coral
