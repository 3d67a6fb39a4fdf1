/*
 * Keeps the one node tree and drives its components' hooks, frame phase by frame phase. Components
 * are appended to hook lists as they start running, and each list drops its stale entries while it
 * is walked, so nothing has to search a list when a component stops. Starts and destructions are
 * queued as weak references and taken from their queues in batches, which lets hooks queue more
 * work during a run. The rest maps items to nodes, keeps placed nodes at their pivots and polishes
 * layouts from the inside out.
 */
#include "engine/tree.h"

#include <QQuickItem>
#include <algorithm>
#include <stdexcept>

#include "engine/component.h"
#include "engine/engine_state.h"
#include "engine/frame.h"
#include "engine/node.h"
#include "engine/qt/covers.h"
#include "engine/qt/pose.h"

namespace coral {
Tree::Tree(QQuickItem& stage, QQmlEngine& qml) : qml_(qml) {
  EngineState& state = EngineState::Get();
  if (state.tree) throw std::logic_error("there is a tree already");
  state.tree = this;
  root_ = Wrap(stage, "Root");
  root_->active_in_hierarchy_ = true;
  staging_ = new QQuickItem(&stage);
  staging_->setParentItem(&stage);
  // Opacity 0 hides the item but leaves isVisible() true, so a layout built under it is not passed
  // over by SettleLayouts().
  staging_->setOpacity(0);
  staging_->setSize(stage.size());
  covers_ = std::make_unique<Covers>(stage, qml);
}

// The order matters: Clear() runs hooks, which can still reach the tree through Get() because the
// state's pointer is reset last.
Tree::~Tree() {
  covers_.reset();
  Clear();
  root_.reset();
  EngineState::Get().tree = nullptr;
}

Tree& Tree::Get() {
  Tree* tree = Find();
  if (!tree) throw std::logic_error("no engine is running");
  return *tree;
}

Tree* Tree::Find() {
  const EngineState* state = EngineState::Find();
  return state ? state->tree : nullptr;
}

Node& Tree::SceneRoot() const { return scene_ ? *scene_ : *root_; }

std::vector<Tree::Placed> Tree::NotePlaced() const {
  std::vector<Placed> placed;
  for (auto it = nodes_.cbegin(); it != nodes_.cend(); ++it) {
    Node* node = it.value();
    // Know() can enter a node under a second item. Only the entry keyed by the node's own item
    // counts, or the node would be noted, and later shifted, twice.
    if (node->pose_->IsEntry() || !node->pose_->anchors_released || &node->Item() != it.key()) continue;
    Node* parent = node->parent_;
    const QQuickItem* holder = node->Item().parentItem();
    // A row, column or grid places its children itself.
    if (!parent || parent->pose_->IsEntry() || holder != &parent->Item() || holder->inherits("QQuickBasePositioner")) {
      continue;
    }
    placed.push_back({node, parent->pose_->PivotPoint(), node->pose_->PivotPoint()});
  }
  return placed;
}

// The nodes are held by plain pointer, so none may be destroyed or lose its parent between
// NotePlaced() and this call.
void Tree::KeepPlaced(const std::vector<Placed>& placed) const {
  for (const Placed& place : placed) {
    // If the parent's pivot goes from x 100 to 120 and the node's own from 10 to 15, the shift is
    // 20 - 5 = 15. A node at x 30 moves to 45, and its pivot stays 60 left of the parent's.
    const QPointF shift = (place.node->parent_->pose_->PivotPoint() - place.parent_pivot) -
                          (place.node->pose_->PivotPoint() - place.own_pivot);
    if (!shift.isNull()) place.node->Item().setPosition(place.node->Item().position() + shift);
  }
}

std::unique_ptr<Node> Tree::Wrap(QQuickItem& item, std::string name) {
  std::unique_ptr<Node> node(new Node(item, std::move(name)));
  nodes_.insert(&item, node.get());
  return node;
}

// Appends without looking for an earlier entry: a component listed twice under the same listing
// number would have its hook called twice in a walk.
void Tree::Running(Component& component) {
  if (component.wants_fixed_update_) fixed_updates_.push_back({&component, component.listing_});
  if (component.wants_update_) updates_.push_back({&component, component.listing_});
  if (component.wants_late_update_) late_updates_.push_back({&component, component.listing_});
}
void Tree::Stopped(Component& component) { stopped_.emplace_back(&component); }
void Tree::QueueStart(Component& component) { starts_.emplace_back(&component); }
void Tree::QueueDestroy(Node& node) { doomed_nodes_.emplace_back(&node); }
void Tree::QueueDestroy(Component& component) { doomed_components_.emplace_back(&component); }

template <class Hook>
void Tree::RunHook(std::vector<Listed>& list, const char* what, bool Component::*wants, Hook hook) {
  // One walk runs the hook and packs what stays to the front. What is listed during the walk waits at the end for the
  // next frame, and is moved down behind what stays when the walk ends, however it ends.
  const size_t count = list.size();
  // Entries before `kept` stay and those from `kept` up to `next` are erased. With four entries of
  // which the second is dropped, the walk ends at kept 3 and next 4, and one entry goes.
  size_t kept = 0;
  size_t next = 0;
  struct Pack {
    std::vector<Listed>& list;
    const size_t& kept;
    const size_t& next;
    ~Pack() { list.erase(list.begin() + static_cast<ptrdiff_t>(kept), list.begin() + static_cast<ptrdiff_t>(next)); }
  } pack{list, kept, next};
  // A component never wants a hook again once it has said it does not, and an entry of an earlier listing never
  // becomes current again.
  const auto listed = [&](const Listed& entry) -> Component* {
    Component* component = entry.component.Get();
    return component && component->listing_ == entry.listing && component->*wants ? component : nullptr;
  };
  for (; next < count; ++next) {
    Component* component = listed(list[next]);
    if (!component) continue;
    // A component that is paused or doomed misses the call but keeps its place in the list.
    if (component->running_ && !component->node_->IsDoomed()) {
      frame::Guarded(what, [&] { hook(*component); });
      // The hook may have destroyed its component or made the list reallocate, so the entry is
      // looked up again by index.
      if (!listed(list[next])) continue;
    }
    if (kept != next) list[kept] = list[next];
    ++kept;
  }
}

void Tree::RunStarts() {
  // The queue is emptied first, so what a Start queues waits for the next call.
  for (const Ref<Component>& queued : std::exchange(starts_, {})) {
    Component* component = queued.Get();
    if (!component) continue;
    component->start_queued_ = false;
    if (!component->running_ || component->started_) continue;
    // Set before the hook runs, so a component queued again from within its own Start is passed
    // over.
    component->started_ = true;
    frame::Guarded("Start", [component] { component->Start(); });
  }
}

void Tree::RunFixedUpdates() {
  fixed_left_ = 0;
  RunHook(fixed_updates_, "FixedUpdate", &Component::wants_fixed_update_, [](Component& component) {
    if (component.wants_fixed_update_) component.FixedUpdate();
  });
}

void Tree::RunUpdates() {
  RunHook(updates_, "Update", &Component::wants_update_, [](Component& component) {
    if (component.wants_update_) component.Update();
  });
}

void Tree::RunLateUpdates() {
  RunHook(late_updates_, "LateUpdate", &Component::wants_late_update_, [](Component& component) {
    if (component.wants_late_update_) component.LateUpdate();
  });
  // What stopped running and did not run again leaves the lists until it runs again: its entries there are now of an
  // earlier listing, and go at the next walk of each list.
  for (const Ref<Component>& entry : std::exchange(stopped_, {})) {
    Component* component = entry.Get();
    // A component that stopped twice is in the queue twice; the first pass clears `listed_`, so
    // the second neither raises its listing nor counts it again.
    if (!component || component->running_ || !component->listed_) continue;
    component->listed_ = false;
    ++component->listing_;
    ++fixed_left_;
  }
  // With 10 entries, the sixth departure triggers the packing. The count includes components that
  // had no fixed update, so it can only overestimate the stale entries.
  if (fixed_left_ > fixed_updates_.size() / 2) {
    std::erase_if(fixed_updates_, [](const Listed& entry) {
      const Component* component = entry.component.Get();
      return !component || component->listing_ != entry.listing;
    });
    fixed_left_ = 0;
  }
}

void Tree::RunDestruction() {
  while (!doomed_components_.empty() || !doomed_nodes_.empty()) {
    for (const Ref<Component>& doomed : std::exchange(doomed_components_, {})) {
      Component* component = doomed.Get();
      if (!component) continue;
      Node* node = component->node_;
      component->Retire();
      // Retiring may already have destroyed the component, so the weak reference is tested again
      // before its node is touched.
      if (!doomed || !node) continue;
      auto& owned = node->components_;
      std::erase_if(owned, [&](const auto& entry) { return entry.get() == component; });
    }
    for (const Ref<Node>& doomed : std::exchange(doomed_nodes_, {})) {
      // Empty for a node that an earlier one in the batch took with it.
      if (doomed) doomed->DestroyNow();
    }
  }
}

void Tree::WatchLayout(QQuickItem& item) {
  layouts_.emplace_back(&item);
  layouts_sorted_ = false;
}

void Tree::SettleLayouts() {
  std::erase_if(layouts_, [](const QPointer<QQuickItem>& item) { return item.isNull(); });
  if (!layouts_sorted_) {
    const auto depth = [](const QQuickItem* item) {
      int levels = 0;
      for (; item; item = item->parentItem()) ++levels;
      return levels;
    };
    // A column inside a row has the greater depth, so it is polished first and the row then places
    // it at its settled size.
    std::stable_sort(layouts_.begin(), layouts_.end(),
                     [&](const auto& a, const auto& b) { return depth(a.data()) > depth(b.data()); });
    layouts_sorted_ = true;
  }
  for (const QPointer<QQuickItem>& item : layouts_) {
    if (item && item->isVisible()) item->ensurePolished();
  }
}

void Tree::Clear() {
  for (const Ref<Node>& child : root_->Children()) {
    if (child) child->DestroyNow();
  }
  // Finishes what the hooks of the destroyed nodes queued.
  RunDestruction();
  scene_ = nullptr;
}

}  // namespace coral
