// The engine's bookkeeping of the one tree: which item is which node, which components want which hook, and what is
// to be started and destroyed. Nothing outside the engine uses it.
#pragma once

#include <QHash>
#include <QPointer>
#include <QQuickItem>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/object.h"

class QQuickItem;
class QQmlEngine;

namespace coral {

class Component;
class Covers;
class Node;

class Tree {
 public:
  // The stage item is the logical screen; the root node stands on it.
  Tree(QQuickItem& stage, QQmlEngine& qml);
  ~Tree();

  static Tree& Get();
  static Tree* Find();

  QQmlEngine& Qml() const { return qml_; }
  Node& Root() const { return *root_; }
  Node& SceneRoot() const;
  // A visible place, drawn as nothing, where templates are built.
  QQuickItem& Staging() const { return *staging_; }
  void SetSceneRoot(Node& scene) { scene_ = &scene; }

  // A node for an item that has none yet, with no parent.
  std::unique_ptr<Node> Wrap(QQuickItem& item, std::string name);
  Node* NodeOf(const QQuickItem* item) const { return nodes_.value(item, nullptr); }
  void Forget(const QQuickItem* item) { nodes_.remove(item); }
  // The node of an item that a sprite layer draws in its place, while its template is built.
  void Know(const QQuickItem& item, Node& node) { nodes_.insert(&item, &node); }
  size_t NodeCount() const { return static_cast<size_t>(nodes_.size()); }

  // Hooks.
  void Running(Component& component);
  // A listed component stopped running; it leaves the lists after the late updates unless it runs again by then.
  void Stopped(Component& component);
  void QueueStart(Component& component);
  void QueueDestroy(Node& node);
  void QueueDestroy(Component& component);

  void RunStarts();
  void RunFixedUpdates();
  void RunUpdates();
  void RunLateUpdates();
  // Destroys what was doomed in this frame, and what its hooks doom in turn.
  void RunDestruction();

  // Rows, columns, grids and layouts place their children, the innermost first.
  void WatchLayout(QQuickItem& item);
  void SettleLayouts();

  // The items that cover what lies under them, and what the window leaves undrawn or draws from snapshots for them.
  Covers& WindowCovers() const { return *covers_; }

  // Destroys every node below the root now, with its hooks.
  void Clear();

  // A node that code has placed stands with its pivot where it was put from its parent's pivot, and goes on standing
  // there while the canvas changes shape, however either of them grows: both pivots are noted before, and the node
  // follows them after.
  struct Placed {
    Node* node;
    QPointF parent_pivot;
    QPointF own_pivot;
  };
  std::vector<Placed> NotePlaced() const;
  void KeepPlaced(const std::vector<Placed>& placed) const;

 private:
  // A component on a hook's list, as listed: an entry whose listing is older than its component's is left over from
  // before the component stopped, and goes at the next walk of that list.
  struct Listed {
    Ref<Component> component;
    uint32_t listing = 0;
  };

  template <class Hook>
  void RunHook(std::vector<Listed>& list, const char* what, bool Component::*wants, Hook hook);

  QQmlEngine& qml_;
  QHash<const QQuickItem*, Node*> nodes_;
  std::unique_ptr<Node> root_;
  QQuickItem* staging_ = nullptr;
  Node* scene_ = nullptr;
  // The innermost first, once sorted; a layout that moves to another parent keeps its place.
  std::vector<QPointer<QQuickItem>> layouts_;
  bool layouts_sorted_ = true;
  // Last, so that its stand-ins go before the items that they stand for.
  std::unique_ptr<Covers> covers_;
  // The listed components that stopped running since the last late updates; some may have run again since.
  std::vector<Ref<Component>> stopped_;
  // The listed components that still want each hook, in the order they were listed: a component whose hook is the
  // default leaves that list after its first call, so that a frame walks only the components that do something.
  std::vector<Listed> fixed_updates_;
  std::vector<Listed> updates_;
  std::vector<Listed> late_updates_;
  // How many components left the lists since the fixed updates were last walked: frames without a fixed step leave
  // their entries there, so that list is packed on its own once they could be half of it.
  size_t fixed_left_ = 0;
  std::vector<Ref<Component>> starts_;
  std::vector<Ref<Node>> doomed_nodes_;
  std::vector<Ref<Component>> doomed_components_;
};

}  // namespace coral
