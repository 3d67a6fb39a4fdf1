// A named place in the one tree that holds scene and interface. The tree owns its nodes; hold one through a Ref.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "base/geometry.h"
#include "base/object.h"
#include "base/type_name.h"
#include "engine/pointer_event.h"

class QObject;
class QQuickItem;

namespace coral {

class Component;
class Pose;
class Template;
namespace ui {
class SpriteLayerItem;
}

inline constexpr float kCanvasUnitsPerWorldUnit = 100;

enum class Layer { Default = 0, UI = 5, Fish = 8 };

// Where items lie on the stage, remembered for one loop of the engine's own in which nothing moves and no hook runs:
// the lookups of many nodes below one parent then map that parent once.
class StageMaps {
 public:
  StageMaps();
  ~StageMaps();
  StageMaps(const StageMaps&) = delete;
  StageMaps& operator=(const StageMaps&) = delete;

  struct Entries;
  Entries& Get() const { return *entries_; }

 private:
  std::unique_ptr<Entries> entries_;
};

class alignas(64) Node final : public Object {
 public:
  // An empty node without a size. With no parent it belongs to the active scene.
  static Node& Create(std::string_view name, Node* parent = nullptr);
  ~Node() override;

  const std::string& Name() const { return name_; }
  void SetName(std::string_view name) { name_ = name; }
  const std::string& Tag() const { return tag_; }
  void SetTag(std::string_view tag) { tag_ = tag; }
  Layer GetLayer() const { return layer_; }
  void SetLayer(Layer layer) { layer_ = layer; }
  // The names from the root down, for logs.
  std::string Path() const;

  bool ActiveSelf() const { return active_self_; }
  bool ActiveInHierarchy() const { return active_in_hierarchy_; }
  void SetActive(bool active);
  // Takes effect at the end of the frame.
  void Destroy();
  bool IsDoomed() const { return doomed_; }

  // The tree. Lookups find inactive nodes too.
  Ref<Node> Parent() const { return parent_; }
  // Makes this the last child. It keeps its local pose, or else its place in the world.
  void SetParent(Node& parent, bool keep_world_position = false);
  bool IsWithin(const Node& ancestor) const;
  int ChildCount() const { return static_cast<int>(children_.size()); }
  Node& ChildAt(int index) const;
  std::vector<Ref<Node>> Children() const;
  int SiblingIndex() const;
  // An index out of range means the nearer end.
  void SetSiblingIndex(int index);
  // By a direct path such as "rotate/eff_idle".
  Ref<Node> Find(std::string_view path) const;
  // By that path below this node, or else below each child in turn, depth first.
  Ref<Node> FindDeep(std::string_view path) const;
  // FindDeep for a node that must be there: throws when it is not.
  Node& Child(std::string_view path) const;
  // The active nodes with that tag, from this one down.
  std::vector<Ref<Node>> FindTagged(std::string_view tag);
  // The template that a `Prefab` of that name declares in or below this node; throws when there is none.
  std::shared_ptr<const Template> Prefab(std::string_view name) const;

  // Components. Get answers an empty Ref where Require throws.
  template <class T>
  T& Add() {
    return static_cast<T&>(Attach(std::make_unique<T>()));
  }
  // By the name of a registered class; throws for any other.
  Component& Add(std::string_view class_name);
  template <class T>
  Ref<T> Get() const {
    return static_cast<T*>(FindComponent(&Is<T>));
  }
  template <class T>
  T& Require() const {
    return static_cast<T&>(RequireComponent(&Is<T>, typeid(T)));
  }
  template <class T>
  T& GetOrAdd() {
    Component* found = FindComponent(&Is<T>);
    return found ? static_cast<T&>(*found) : Add<T>();
  }
  // Of this node and all below it, in tree order.
  template <class T>
  std::vector<Ref<T>> GetInChildren() const {
    std::vector<Ref<T>> found;
    for (Component* component : CollectComponents(&Is<T>)) found.emplace_back(static_cast<T*>(component));
    return found;
  }
  std::vector<Ref<Component>> Components() const;

  // The local position is that of the pivot, from the parent's pivot, in canvas units. Setting it overrides where the
  // template put the node, except in a row, column or grid, which goes on placing it. z only sorts: smaller is nearer.
  Vec3 LocalPosition() const;
  void SetLocalPosition(Vec3 position);
  void SetLocalPosition(Vec2 position);
  // How far the node is from where its template or layout puts it, in canvas units.
  Vec2 Offset() const;
  void SetOffset(Vec2 offset);
  Vec3 LocalScale() const;
  void SetLocalScale(Vec3 scale);
  void SetLocalScale(float scale) { SetLocalScale(Vec3(scale)); }
  // Each in [0, 360). A turn about x or y foreshortens the node, as an orthographic camera sees it.
  Vec3 LocalEuler() const;
  void SetLocalEuler(Vec3 degrees);
  void SetLocalAngle(float degrees) { SetLocalEuler({0, 0, degrees}); }
  Quat LocalRotation() const;
  void SetLocalRotation(Quat rotation);

  // The pivot in world units from the middle of the screen. z is the local one.
  Vec3 Position() const;
  void SetPosition(Vec3 position);
  void SetPosition(Vec2 position);
  // Where the node's x axis points in the world, in [0, 360).
  float Angle() const;
  void SetAngle(float degrees);
  // Between local points (canvas units from the pivot) and world points. A node of scale 0 has only its origin.
  Vec2 LocalToWorld(Vec2 local) const;
  // Several points at once, in place; with maps that hold while nothing moves.
  void LocalToWorld(std::span<Vec2> points) const;
  void LocalToWorld(std::span<Vec2> points, StageMaps& maps) const;
  Vec2 WorldToLocal(Vec2 world) const;

  // The rectangle, in canvas units. Rows, columns and grids settle at the end of each frame.
  Vec2 Size() const;
  void SetSize(Vec2 size);
  void SetHeight(float height);
  // Around the pivot.
  Rect LocalRect() const;

  // Every node is a fade group: these two hold for all that lies below it.
  float Alpha() const;
  void SetAlpha(float alpha);
  bool PointerEnabled() const;
  void SetPointerEnabled(bool enabled);

  // Makes the node a canvas. Siblings are drawn by order; one that has none takes the order of the canvas around it.
  void SetSortingOrder(int order);
  int SortingOrder() const;
  // Where the node falls in the order in which the window draws: the place of its item, or of its sprite layer and
  // its entry there, among the children drawn by each item from the window's down. Compared as lists, a later place
  // is drawn over an earlier one, and a node over its parent unless its depth puts it behind.
  std::vector<int> DrawingPlace() const;

  // A node that has listeners catches the pointer. An event goes to the nearest node, from the one hit upwards, that
  // listens to its kind; there it reaches the listeners in the order of their adding.
  void OnPointer(PointerKind kind, const Object& owner, std::function<void(const PointerEvent&)> listener);
  bool ListensTo(PointerKind kind) const;
  bool ListensToPointer() const;
  void Deliver(const PointerEvent& event);

  // For the engine's own use. A node that a sprite layer draws has no item, and Item throws for it.
  QQuickItem& Item() const;
  Pose& Body() const { return *pose_; }
  // The layer of this node's item that draws an itemless child of that z placed last. The item of a template being
  // built there, which goes once it is read, does not count.
  ui::SpriteLayerItem& ChildLayerFor(float z, const QQuickItem* building = nullptr);

 private:
  // What a frame reads of most nodes it passes, its parents', activity and pose, comes first: with the node aligned
  // to a cache line that is one line, which the frame after a drawn one has to fetch for every node it touches.
  Node* parent_ = nullptr;
  std::unique_ptr<Pose> pose_;
  Layer layer_ = Layer::UI;
  bool active_self_ = true;
  bool active_in_hierarchy_ = false;
  bool doomed_ = false;
  // The count of attached components when one was last attached to this node, so that what its components hear is
  // worked out again only once it may have grown; the contact step asks for it for every trigger.
  uint64_t components_stamp_ = 0;

  friend class Component;
  friend class Physics;
  friend class Tree;
  friend class TemplateBuilder;
  using Filter = bool (*)(const Component&);
  struct PointerListener;

  // A final class is matched by its type alone, which costs a comparison where a cast walks the class's bases. The
  // component's class is a parameter so that it need be complete only where a lookup is made.
  template <class T, class Base = Component>
  static bool Is(const Base& component) {
    if constexpr (std::is_final_v<T>) {
      return typeid(component) == typeid(T);
    } else {
      return dynamic_cast<const T*>(&component) != nullptr;
    }
  }

  Node(QQuickItem& item, std::string name);
  Node(std::unique_ptr<Pose> pose, std::string name);
  Component& Attach(std::unique_ptr<Component> component);
  Component* FindComponent(Filter filter) const;
  Component& RequireComponent(Filter filter, const std::type_info& type) const;
  std::vector<Component*> CollectComponents(Filter filter) const;
  void RefreshActive();
  void RefreshStacking();
  void RefreshOwnStacking();
  void MoveEntry(Node& parent);
  // `under` is the entry of that layer to go below.
  void MoveEntries(ui::SpriteLayerItem& into, int32_t under);
  void JoinRun();
  // Puts every itemless child into its run again, once the other children have changed.
  void ReslotChildren();

  void DestroyNow();

  std::optional<int> sorting_order_;
  std::string name_;
  std::string tag_;
  std::vector<std::unique_ptr<Node>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  std::vector<std::shared_ptr<PointerListener>> pointer_listeners_;
  std::vector<std::pair<std::string, std::shared_ptr<const Template>>> prefabs_;
};

}  // namespace coral
