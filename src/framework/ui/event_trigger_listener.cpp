/*
 * Routes a node's pointer events to the handlers bound by type, with their sounds and locks.
 * SetEventHandle stores the binding and registers with the node on the first use of a type; events
 * then reach CallEventHandle, clicks by way of OnPointerClick. The lock times stand in the widget
 * and in the shared ClickLocks, and they hold back clicks but no other kind of event.
 */
#include "framework/ui/event_trigger_listener.h"

#include <algorithm>
#include <array>

#include "engine/game_time.h"
#include "framework/core/singleton.h"
#include "framework/ui/sounds.h"

namespace coral {
namespace {

// By EnumTouchEventType. A double click is a click too.
constexpr std::array kPointerKinds = {PointerKind::BeginDrag,
                                      PointerKind::Cancel,
                                      PointerKind::Deselect,
                                      PointerKind::Drag,
                                      PointerKind::Drop,
                                      PointerKind::EndDrag,
                                      PointerKind::InitializePotentialDrag,
                                      PointerKind::Move,
                                      PointerKind::Click,
                                      PointerKind::Click,
                                      PointerKind::Down,
                                      PointerKind::Enter,
                                      PointerKind::Exit,
                                      PointerKind::Up,
                                      PointerKind::Scroll,
                                      PointerKind::Select,
                                      PointerKind::Submit,
                                      PointerKind::UpdateSelected};

// Shared by every listener: a lock_all on one widget holds back the clicks on the others too.
struct ClickLocks final : Singleton<ClickLocks> {
  double locked_until = 0;
  bool loading = false;
};

// A lock can be extended but not cut short: at time 4 with a lock until 5, half a second more
// leaves it at 5, while 3 seconds move it to 7.
void Lock(double& until, float seconds) {
  if (seconds > 0) until = std::max(until, game_time::Now() + seconds);
}

}  // namespace

void EventTriggerListener::SetEventHandle(EnumTouchEventType type, OnTouchEventHandle handle,
                                          const TouchOptions& options) {
  if (static_cast<size_t>(type) >= kPointerKinds.size()) return;
  // Entries stay in the map even after their handler is removed, so a type is registered with the
  // node once and binding it again does not make events arrive twice.
  if (!handles_.contains(type)) Listen(type);
  handles_[type] = {std::move(handle), std::string(options.sound), options.lock_all, options.lock_self};
}

void EventTriggerListener::RemoveHandle(EnumTouchEventType type) {
  if (const auto found = handles_.find(type); found != handles_.end()) found->second.handler = nullptr;
}

void EventTriggerListener::RemoveAllHandle() {
  for (auto& [type, handle] : handles_) handle.handler = nullptr;
}

bool EventTriggerListener::CanCallClick() const {
  return Enabled() && !AreClicksLocked() && game_time::Now() >= locked_until_;
}

bool EventTriggerListener::AreClicksLocked() {
  const ClickLocks& locks = ClickLocks::Instance();
  return locks.loading || game_time::Now() < locks.locked_until;
}

void EventTriggerListener::SetLoading(bool loading) { ClickLocks::Instance().loading = loading; }

// Only to the kinds that are bound, so that the others, such as a drag on a button in a list, reach the nodes above.
void EventTriggerListener::Listen(EnumTouchEventType type) {
  const PointerKind kind = kPointerKinds[static_cast<size_t>(type)];
  // OnClick and OnDoubleClick share one pointer kind. The flag keeps it to one registration, and
  // OnPointerClick tells the two apart.
  if (kind != PointerKind::Click) {
    GetNode().OnPointer(kind, *this, [this, type](const PointerEvent& event) { CallEventHandle(type, event); });
  } else if (!std::exchange(listens_to_clicks_, true)) {
    GetNode().OnPointer(kind, *this, [this](const PointerEvent& event) { OnPointerClick(event); });
  }
}

void EventTriggerListener::OnPointerClick(const PointerEvent& event) {
  // The locks are checked once for the whole event. A lock that the click handler sets therefore
  // does not stop the double-click handler of the same event.
  if (!CanCallClick()) return;
  if (!ingnore_click) CallEventHandle(EnumTouchEventType::OnClick, event);
  if (event.click_count == 2) CallEventHandle(EnumTouchEventType::OnDoubleClick, event);
}

void EventTriggerListener::CallEventHandle(EnumTouchEventType type, const PointerEvent& event) {
  const auto found = handles_.find(type);
  if (found == handles_.end()) return;
  // A copy, as the handler may bind another in its place.
  const TouchHandle handle = found->second;
  // The locks are set before the handler runs, so they already hold during whatever it does.
  Lock(ClickLocks::Instance().locked_until, handle.lock_all);
  Lock(locked_until_, handle.lock_self);
  // A binding with an empty sound name plays the default sound of TouchOptions.
  if (!ingnore_click) PlaySound(handle.sound.empty() ? TouchOptions().sound : handle.sound);
  if (handle.handler) handle.handler(GetNode(), event);
}

}  // namespace coral
