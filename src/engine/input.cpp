#include "engine/input.h"

#include <QQuickItem>
#include <algorithm>

#include "engine/frame.h"
#include "engine/game_time.h"
#include "engine/node.h"
#include "engine/qt/item_maps.h"
#include "engine/qt/pose.h"
#include "engine/qt/qml_types.h"
#include "engine/runtime.h"

namespace coral {
namespace {

// How far a pointer moves before a press becomes a drag, in canvas units.
constexpr float kDragThreshold = 10;
// The longest pause between the clicks of a double tap.
constexpr double kDoubleClickSeconds = 0.3;

// The items below `item` in the order they are drawn, last on top. The most of a window's siblings share their z, and
// stand in that order already: they are not sorted again at each move of a pointer.
QList<QQuickItem*> PaintOrder(const QQuickItem& item) {
  QList<QQuickItem*> children = item.childItems();
  const auto lower = [](const QQuickItem* a, const QQuickItem* b) { return a->z() < b->z(); };
  if (!std::ranges::is_sorted(children, lower)) std::ranges::stable_sort(children, lower);
  return children;
}

// An item's map to the window, as Qt works it out from the window down.
QTransform ToWindow(QQuickItem* item) { return item ? ItemThrough(*item, ToWindow(item->parentItem())) : QTransform(); }

// The node that catches a pointer at the window's point: the topmost one that listens, or that an item blocks for.
// Each item's map to the window is worked out from its parent's, as Qt works it out, so that the point in the item is
// Qt's to the bit, and the items under a row are not each mapped through every item above them at each move.
Node* Hit(const Tree& tree, QQuickItem& item, const QTransform& parent_map, QPointF window_point, Node* within) {
  if (!item.isVisible()) return nullptr;
  Node* node = tree.NodeOf(&item);
  if (node && !node->PointerEnabled()) return nullptr;
  if (node) within = node;
  const QTransform map = ItemThrough(item, parent_map);
  const QPointF local = map.inverted().map(window_point);
  const bool inside = item.contains(local);
  if (item.clip() && !inside) return nullptr;
  const QList<QQuickItem*> children = PaintOrder(item);
  for (auto child = children.rbegin(); child != children.rend(); ++child) {
    if (Node* hit = Hit(tree, **child, map, window_point, within)) return hit;
  }
  if (!inside) return nullptr;
  if (node && node->ListensToPointer()) return node;
  const NodeAttached* attached = NodeAttached::Of(item);
  if (attached && attached->blocks_pointer) return within;
  return nullptr;
}

QPointF ToStage(Vec2 screen_point) {
  const QQuickItem& stage = Tree::Get().Root().Item();
  return {screen_point.x, stage.height() - screen_point.y};
}

// From the node that was hit upwards, the first that listens to the kind.
Node* Listener(Node* node, PointerKind kind) {
  for (; node; node = node->Parent().Get()) {
    if (node->ListensTo(kind)) return node;
  }
  return nullptr;
}

void Send(Node* node, PointerKind kind, PointerEvent event) {
  if (!node) return;
  event.kind = kind;
  node->Deliver(event);
}

bool Holds(Node* ancestor, Node* node) { return ancestor && node && node->IsWithin(*ancestor); }

}  // namespace

void PointerRouter::Clear() {
  queued_.clear();
  presses.clear();
  order.clear();
  selected = nullptr;
  hovered = nullptr;
  last_click = nullptr;
}

void PointerRouter::Dispatch() {
  went_down = false;
  went_down_on.reset();
  went_up = false;
  back_pressed = std::exchange(back_queued_, false);
  while (!queued_.empty()) {
    const RawPointer raw = queued_.front();
    queued_.pop_front();
    frame::Guarded("a pointer event", [&] { Handle(raw); });
  }
  if (Node* node = selected.Get(); node && node->ListensTo(PointerKind::UpdateSelected)) {
    Send(node, PointerKind::UpdateSelected, {});
  }
}

void PointerRouter::Handle(const RawPointer& raw) {
  const Tree& tree = Tree::Get();
  Node* hit = input::NodeAt(raw.position).Get();
  const bool primary = order.empty() || order.front() == raw.id;
  PointerEvent event{.pointer_id = raw.id, .position = raw.position};

  switch (raw.kind) {
    case RawPointer::Kind::Down: {
      if (presses.contains(raw.id)) return;
      order.push_back(raw.id);
      Press& press = presses[raw.id];
      press.position = press.press_position = raw.position;
      if (order.front() == raw.id) {
        primary_position = raw.position;
        went_down = true;
        went_down_on = hit ? std::optional<Layer>(hit->GetLayer()) : std::nullopt;
      }
      event.press_position = raw.position;
      press.down = Listener(hit, PointerKind::Down);
      press.click = Listener(hit, PointerKind::Click);
      press.drag = Listener(hit, PointerKind::Drag);
      if (!press.drag) press.drag = Listener(hit, PointerKind::BeginDrag);
      Node* chosen = Listener(hit, PointerKind::Select);
      if (chosen != selected.Get()) {
        Node* old = selected.Get();
        selected = chosen;
        Send(old, PointerKind::Deselect, event);
        Send(chosen, PointerKind::Select, event);
      }
      Send(press.down.Get(), PointerKind::Down, event);
      if (Node* drag = presses.contains(raw.id) ? presses[raw.id].drag.Get() : nullptr) {
        if (drag->ListensTo(PointerKind::InitializePotentialDrag)) {
          Send(drag, PointerKind::InitializePotentialDrag, event);
        }
      }
      break;
    }
    case RawPointer::Kind::Move: {
      if (primary) primary_position = raw.position;
      if (raw.id < 0 || primary) {
        Node* over = Listener(hit, PointerKind::Enter);
        if (over != hovered.Get()) {
          Node* old = hovered.Get();
          hovered = over;
          if (old && old->ListensTo(PointerKind::Exit)) Send(old, PointerKind::Exit, event);
          Send(over, PointerKind::Enter, event);
        }
      }
      const auto found = presses.find(raw.id);
      if (found == presses.end()) break;
      Press& press = found->second;
      event.press_position = press.press_position;
      event.delta = raw.position - press.position;
      press.position = raw.position;
      Node* drag = press.drag.Get();
      if (!drag) break;
      if (!press.dragging && glm::length(raw.position - press.press_position) >= kDragThreshold) {
        press.dragging = true;
        // A drag that another node takes over ends the press: it is no click.
        if (drag != press.click.Get()) {
          press.eligible_for_click = false;
          if (Node* down = press.down.Get(); down && down != drag) Send(down, PointerKind::Up, event);
          press.down = nullptr;
        }
        Send(drag, PointerKind::BeginDrag, event);
      }
      if (press.dragging) Send(press.drag.Get(), PointerKind::Drag, event);
      break;
    }
    case RawPointer::Kind::Up:
    case RawPointer::Kind::Cancel: {
      const auto found = presses.find(raw.id);
      if (found == presses.end()) break;
      const Press press = found->second;
      presses.erase(found);
      const bool was_primary = !order.empty() && order.front() == raw.id;
      std::erase(order, raw.id);
      if (was_primary) {
        went_up = true;
        if (raw.kind == RawPointer::Kind::Up) primary_position = raw.position;
      }
      event.press_position = press.press_position;
      event.delta = raw.position - press.position;
      if (raw.kind == RawPointer::Kind::Cancel) {
        Send(press.down.Get(), PointerKind::Cancel, event);
        Send(press.down.Get(), PointerKind::Up, event);
        if (press.dragging) Send(press.drag.Get(), PointerKind::EndDrag, event);
        break;
      }
      Send(press.down.Get(), PointerKind::Up, event);
      Node* click = press.click.Get();
      if (press.eligible_for_click && click && (hit == click || Holds(click, hit))) {
        const double now = game_time::Now();
        const bool second = last_click.Get() == click && now - last_click_time <= kDoubleClickSeconds;
        event.click_count = second ? 2 : 1;
        last_click = second ? nullptr : click;
        last_click_time = now;
        Send(click, PointerKind::Click, event);
      }
      if (press.dragging) {
        Send(press.drag.Get(), PointerKind::EndDrag, event);
        Send(Listener(input::NodeAt(raw.position).Get(), PointerKind::Drop), PointerKind::Drop, event);
      }
      break;
    }
    case RawPointer::Kind::Wheel:
      event.delta = {0, raw.notches};
      Send(Listener(hit, PointerKind::Scroll), PointerKind::Scroll, event);
      break;
  }
  (void)tree;
}

namespace input {

Vec2 PointerPosition() { return Runtime::Get().pointers.primary_position; }
bool PointerWentDown() { return Runtime::Get().pointers.went_down; }
std::optional<Layer> PressedLayer() { return Runtime::Get().pointers.went_down_on; }
bool PointerHeld() { return !Runtime::Get().pointers.order.empty(); }
bool PointerWentUp() { return Runtime::Get().pointers.went_up; }

std::vector<Vec2> Touches() {
  const PointerRouter& pointers = Runtime::Get().pointers;
  std::vector<Vec2> touches;
  for (const int id : pointers.order) touches.push_back(pointers.presses.at(id).position);
  return touches;
}

bool BackPressed() { return Runtime::Get().pointers.back_pressed; }

Ref<Node> NodeAt(Vec2 screen_point) {
  const Tree& tree = Tree::Get();
  QQuickItem& stage = tree.Root().Item();
  const QTransform above = ToWindow(stage.parentItem());
  return Hit(tree, stage, above, ItemThrough(stage, above).map(ToStage(screen_point)), nullptr);
}

Ref<Node> Selected() { return Runtime::Get().pointers.selected; }

void Select(Node* node) {
  PointerRouter& pointers = Runtime::Get().pointers;
  if (pointers.selected.Get() == node) return;
  Node* old = pointers.selected.Get();
  pointers.selected = node;
  Send(old, PointerKind::Deselect, {});
  Send(node, PointerKind::Select, {});
}

}  // namespace input
}  // namespace coral
