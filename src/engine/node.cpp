#include "engine/node.h"

#include <QMatrix4x4>

#include <QQmlListProperty>
#include <QQmlProperty>
#include <QQuickItem>
#include <QQuickTransform>
#include <QTransform>
#include <algorithm>
#include <cmath>
#include <optional>
#include <stdexcept>
#include <unordered_map>

#include "base/format.h"
#include "base/type_name.h"
#include "engine/component.h"
#include "engine/engine_state.h"
#include "engine/frame.h"
#include "engine/qt/item_maps.h"
#include "engine/qt/layer_runs.h"
#include "engine/qt/pose.h"
#include "engine/tree.h"
#include "engine/widgets/qt/sprite_layer_item.h"

namespace coral {
namespace {

constexpr float kOrderStride = 100'000;

float Wrap360(float degrees) {
  float wrapped = std::fmod(degrees, 360.0f);
  if (wrapped < 0) wrapped += 360;
  return wrapped >= 360 ? 0 : wrapped;
}

// A row, column, grid or flow places its children itself.
bool IsPositioner(const QQuickItem* item) { return item && item->inherits("QQuickBasePositioner"); }

// Setting a position overrides the template's anchors, which would otherwise move the item back.
void ResetAnchors(QQuickItem& item) {
  static const char* const kAnchors[] = {"left",     "right", "horizontalCenter", "top", "bottom", "verticalCenter",
                                         "baseline", "fill",  "centerIn"};
  for (const char* anchor : kAnchors) {
    QQmlProperty property(&item, QString("anchors.") + anchor);
    if (property.isValid()) property.reset();
  }
}

// A label is as large as its text, and so changes its size whenever the code changes its text.
bool IsLabel(const QQuickItem& item) { return item.inherits("coral::ui::TextItem"); }

// Once the code has placed a label, its pivot is where it was put: when the label grows or shrinks, the rest of it
// moves around the pivot, and a centred catch amount stays centred on its fish. Other nodes keep their top left, as
// code that places a list before it is laid out expects.
void KeepPivotWhenResized(PoseTransform& transform) {
  QQuickItem& item = *transform.Target();
  transform.placed_size = item.size();
  const auto follow = [&transform] {
    QQuickItem* item = transform.Target();
    if (!item) return;
    const QSizeF grown = item->size() - std::exchange(transform.placed_size, item->size());
    if (grown.isNull() || IsPositioner(item->parentItem())) return;
    const QPointF pivot = transform.Values().pivot;
    item->setPosition(item->position() - QPointF(pivot.x() * grown.width(), pivot.y() * grown.height()));
  };
  QObject::connect(&item, &QQuickItem::widthChanged, &transform, follow);
  QObject::connect(&item, &QQuickItem::heightChanged, &transform, follow);
}

QQuickItem& Stage() { return Tree::Get().Root().Item(); }

QPointF WorldToStage(Vec2 world) {
  const QQuickItem& stage = Stage();
  return {stage.width() / 2 + world.x * kCanvasUnitsPerWorldUnit,
          stage.height() / 2 - world.y * kCanvasUnitsPerWorldUnit};
}

}  // namespace

struct StageMaps::Entries {
  std::unordered_map<const QQuickItem*, QTransform> to_stage;
};

StageMaps::StageMaps() : entries_(std::make_unique<Entries>()) {}
StageMaps::~StageMaps() = default;

namespace {

QTransform ItemToStage(QQuickItem& item, QQuickItem& stage, StageMaps::Entries& maps, bool remember) {
  if (&item == &stage) return {};
  if (const auto known = maps.to_stage.find(&item); known != maps.to_stage.end()) return known->second;
  QQuickItem* parent = item.parentItem();
  const QTransform to_stage =
      parent ? ItemToParent(item) * ItemToStage(*parent, stage, maps, true) : item.itemTransform(&stage, nullptr);
  if (remember) maps.to_stage.emplace(&item, to_stage);
  return to_stage;
}

// From the node's own coordinates, its item's or its entry's, to the stage's.
QTransform NodeToStage(const Pose& pose) {
  if (pose.IsEntry()) {
    ui::SpriteLayerItem& layer = pose.Layer();
    return ToQTransform(layer.Layer().ToLayer(pose.Id())) * layer.ToStage(Stage());
  }
  return ItemToAncestor(pose.Item(), Stage());
}

// A map of the plane for the transforms that keep parallel lines parallel, which are all that the engine's poses and
// Qt's flat items make, multiplied and applied by the arithmetic Qt uses for them, so that a point lands where Qt's
// own transforms would put it, without Qt's sorting of each new transform by its kind first.
struct PlaneMap {
  double m11 = 1, m12 = 0, m21 = 0, m22 = 1, dx = 0, dy = 0;

  static std::optional<PlaneMap> Of(const QTransform& t) {
    if (t.m13() != 0 || t.m23() != 0 || t.m33() != 1) return std::nullopt;
    return PlaneMap{t.m11(), t.m12(), t.m21(), t.m22(), t.dx(), t.dy()};
  }
  static PlaneMap Of(const Affine& a) { return {a.a, a.b, a.c, a.d, a.tx, a.ty}; }

  // This map, then `outer`.
  PlaneMap Then(const PlaneMap& outer) const {
    return {m11 * outer.m11 + m12 * outer.m21,          m11 * outer.m12 + m12 * outer.m22,
            m21 * outer.m11 + m22 * outer.m21,          m21 * outer.m12 + m22 * outer.m22,
            dx * outer.m11 + dy * outer.m21 + outer.dx, dx * outer.m12 + dy * outer.m22 + outer.dy};
  }
  QPointF Map(QPointF p) const { return {m11 * p.x() + m21 * p.y() + dx, m12 * p.x() + m22 * p.y() + dy}; }
};

// From a node's own coordinates, about its pivot and y up, to the world's, worked out once for all the points asked
// of one node: the stage's size is read once, and a drawn node's entry is mapped into its layer and on to the stage
// without Qt's general transforms in between.
class NodeToWorld {
 public:
  NodeToWorld(const Pose& pose, StageMaps::Entries* maps) : pivot_(pose.PivotPoint()) {
    QQuickItem& stage = Stage();
    half_width_ = stage.width() / 2;
    half_height_ = stage.height() / 2;
    QTransform to_stage;
    if (pose.IsEntry()) {
      ui::SpriteLayerItem& layer = pose.Layer();
      const Affine in_layer = layer.Layer().ToLayer(pose.Id());
      const QTransform layer_to_stage = layer.ToStage(stage);
      if (const auto plane = PlaneMap::Of(layer_to_stage)) {
        plane_ = PlaneMap::Of(in_layer).Then(*plane);
        return;
      }
      to_stage = ToQTransform(in_layer) * layer_to_stage;
    } else {
      // Only the items above the node's own are remembered: those are what the boxes of a step share, while the
      // item of each box is mostly asked for once, and remembering every one of them would fill the table with a
      // sea's worth. A layer's item is what all of its entries share, and keeps its own map.
      to_stage = maps ? ItemToStage(pose.Item(), stage, *maps, false) : ItemToAncestor(pose.Item(), stage);
    }
    plane_ = PlaneMap::Of(to_stage);
    if (!plane_) projective_ = to_stage;
  }

  Vec2 operator()(Vec2 local) const {
    const QPointF in_node(pivot_.x() + local.x, pivot_.y() - local.y);
    const QPointF at = plane_ ? plane_->Map(in_node) : projective_.map(in_node);
    return {static_cast<float>(at.x() - half_width_) / kCanvasUnitsPerWorldUnit,
            static_cast<float>(half_height_ - at.y()) / kCanvasUnitsPerWorldUnit};
  }

 private:
  QPointF pivot_;
  double half_width_ = 0;
  double half_height_ = 0;
  std::optional<PlaneMap> plane_;
  QTransform projective_;
};

// The entry of an itemless node's parent, or the layer itself where the parent holds the layer's item, whose
// coordinates are then the parent's own.
SpriteLayer::Id ParentEntry(const Pose& parent) { return parent.IsEntry() ? parent.Id() : SpriteLayer::kLayer; }

// Copies the entry and all below it into another layer, with their pictures, and answers the new ids by the old.
void CopyEntries(ui::SpriteLayerItem& from, SpriteLayer::Id id, ui::SpriteLayerItem& into, SpriteLayer::Id parent,
                 std::unordered_map<SpriteLayer::Id, SpriteLayer::Id>& moved) {
  const SpriteLayer::Id copy = into.Layer().Add(parent, from.Layer().Get(id));
  moved[id] = copy;
  if (const ui::SpriteLayerItem::Look* look = from.LookOf(id)) into.SetLook(copy, *look);
  for (const SpriteLayer::Id child : from.Layer().Children(id)) CopyEntries(from, child, into, copy, moved);
}

}  // namespace

struct Node::PointerListener {
  PointerKind kind;
  Ref<const Object> owner;
  std::function<void(const PointerEvent&)> listener;
};

Node::Node(QQuickItem& item, std::string name) : pose_(std::make_unique<Pose>(item)), name_(std::move(name)) {}

Node::Node(std::unique_ptr<Pose> pose, std::string name) : pose_(std::move(pose)), name_(std::move(name)) {}

Node::~Node() {
  Expire();
  // Qt deletes the items below with this node's own, whole. Deleting them one by one first would let the bindings of
  // those left behind run once more against the dead ones.
  Tree* tree = Tree::Find();
  const std::function<void(Node&)> release = [&](Node& node) {
    for (const auto& child : node.children_) {
      release(*child);
      if (tree && child->pose_->HasItem()) tree->Forget(&child->pose_->Item());
      child->pose_->ReleaseItem();
    }
  };
  release(*this);
  children_.clear();
  components_.clear();
  const bool had_item = pose_->HasItem();
  if (tree && had_item) tree->Forget(&pose_->Item());
  pose_->DeleteItem();
  // An item gone from between the parent's itemless children may join two of their runs.
  if (had_item && parent_ && parent_->pose_->HasChildLayers()) parent_->ReslotChildren();
}

Node& Node::Create(std::string_view name, Node* parent) {
  Tree& tree = Tree::Get();
  Node& into = parent ? *parent : tree.SceneRoot();
  auto* item = new QQuickItem(&into.Item());
  std::unique_ptr<Node> node = tree.Wrap(*item, std::string(name));
  Node& made = *node;
  item->setParentItem(&into.Item());
  made.parent_ = &into;
  into.children_.push_back(std::move(node));
  made.RefreshStacking();
  made.RefreshActive();
  return made;
}

std::string Node::Path() const {
  std::string path = name_;
  for (const Node* node = parent_; node && node->parent_; node = node->parent_) path = node->name_ + "/" + path;
  return path;
}

void Node::SetActive(bool active) {
  if (active_self_ == active) return;
  active_self_ = active;
  if (pose_->IsEntry()) {
    pose_->EditEntry().visible = active;
  } else if (pose_->HasItem()) {
    pose_->Item().setVisible(active);
  }
  RefreshActive();
}

void Node::RefreshActive() {
  // Only the root stands without a parent in the tree; a template's nodes wait there, inactive, until it is placed.
  if (!parent_) return;
  const bool active = parent_->active_in_hierarchy_ && active_self_;
  if (active == active_in_hierarchy_) return;
  active_in_hierarchy_ = active;
  const Ref<Node> self(this);
  for (const Ref<Component>& component : Components()) {
    if (!self) return;
    if (component) component->Refresh();
  }
  for (const Ref<Node>& child : Children()) {
    if (!self || active_in_hierarchy_ != active) return;
    if (child) child->RefreshActive();
  }
}

void Node::Destroy() {
  if (doomed_) return;
  doomed_ = true;
  Tree::Get().QueueDestroy(*this);
}

void Node::DestroyNow() {
  const Ref<Node> self(this);
  doomed_ = true;
  // The hooks first, from the top down, while the whole subtree still stands.
  if (active_in_hierarchy_) {
    active_self_ = false;
    RefreshActive();
    if (!self) return;
  }
  std::vector<Ref<Component>> dying;
  const std::function<void(Node&)> collect = [&](Node& node) {
    for (const auto& component : node.components_) dying.emplace_back(component.get());
    for (const auto& child : node.children_) collect(*child);
  };
  collect(*this);
  for (const Ref<Component>& component : dying) {
    if (component) component->Retire();
  }
  if (!self) return;
  if (parent_) {
    auto& siblings = parent_->children_;
    const auto found =
        std::find_if(siblings.begin(), siblings.end(), [this](const auto& n) { return n.get() == this; });
    if (found != siblings.end()) {
      std::unique_ptr<Node> owned = std::move(*found);
      siblings.erase(found);
      owned.reset();
    }
  }
}

void Node::SetParent(Node& parent, bool keep_world_position) {
  if (&parent == this || parent.IsWithin(*this)) throw std::logic_error(Format("{0} cannot go below itself", Path()));
  if (!parent_) throw std::logic_error(Format("{0} has no parent to leave", Path()));
  // Working out the place in the world reads the node's parents and their layers: only when it is to be kept.
  const Vec3 world = keep_world_position ? Position() : Vec3(0);
  const float angle = keep_world_position ? Angle() : 0;
  auto& siblings = parent_->children_;
  const auto found = std::find_if(siblings.begin(), siblings.end(), [this](const auto& n) { return n.get() == this; });
  if (!pose_->IsEntry() && parent.pose_->IsEntry()) {
    throw std::logic_error(
        Format("{0} has an item and cannot go below {1}, which a sprite layer draws", Path(), parent.Path()));
  }
  std::unique_ptr<Node> owned = std::move(*found);
  siblings.erase(found);
  Node& left = *parent_;
  if (pose_->IsEntry()) {
    MoveEntry(parent);
  } else {
    // Qt owns an item through its object parent, which must follow the visual one, or the old parent's deletion
    // would take this node's item with it.
    Item().setParent(&parent.Item());
    Item().setParentItem(&parent.Item());
  }
  parent_ = &parent;
  parent.children_.push_back(std::move(owned));
  // A node that stands where it stood keeps its anchors: the canvas, kept across scenes, goes on filling the window.
  if (keep_world_position && Position() != world) SetPosition(world);
  if (keep_world_position && Angle() != angle) SetAngle(angle);
  RefreshStacking();
  if (!pose_->IsEntry() && left.pose_->HasChildLayers()) left.ReslotChildren();
  RefreshActive();
}

// Into the layer of the new parent, or of the run of its item's layers that the entry's depth puts it in as its last
// child; its stacking, once it is placed, moves it to another run where its depth does not keep it in that one.
void Node::MoveEntry(Node& parent) {
  if (parent.pose_->IsEntry()) {
    MoveEntries(parent.pose_->Layer(), parent.pose_->Id());
  } else {
    MoveEntries(parent.ChildLayerFor(pose_->Entry().z), SpriteLayer::kLayer);
  }
}

ui::SpriteLayerItem& Node::ChildLayerFor(float z, const QQuickItem* building) {
  LayerRuns& runs = pose_->ChildLayers();
  if (building) runs.ItemsChanged(building);
  return runs.Layer(runs.RunOf(z, [](const QQuickItem&) { return true; }));
}

// An itemless child of a node with an item is drawn by the run of the parent's layers that its z and its place in
// the list put it in: a fish nearer than the effects is drawn above them, one farther off below.
void Node::JoinRun() {
  LayerRuns& runs = parent_->pose_->ChildLayers();
  std::optional<int> index;
  const auto listed_before = [&](const QQuickItem& item) {
    const Node* other = Tree::Get().NodeOf(&item);
    // A decoration of the parent's template comes before anything placed there.
    if (!other || other->parent_ != parent_) return true;
    if (!index) index = SiblingIndex();
    return other->SiblingIndex() < *index;
  };
  ui::SpriteLayerItem& into = runs.Layer(runs.RunOf(pose_->Entry().z, listed_before));
  if (&into == &pose_->Layer()) return;
  MoveEntries(into, SpriteLayer::kLayer);
  // Among the run's instances in the order of the list, as Qt keeps siblings of one z.
  const auto& siblings = parent_->children_;
  for (int before = SiblingIndex() - 1; before >= 0; --before) {
    const Pose& other = *siblings[static_cast<size_t>(before)]->pose_;
    if (other.IsEntry() && &other.Layer() == &into) {
      into.Layer().PlaceAfter(pose_->Id(), other.Id());
      return;
    }
  }
  into.Layer().SetSiblingIndex(pose_->Id(), 0);
}

void Node::ReslotChildren() {
  pose_->ChildLayers().ItemsChanged();
  for (const auto& child : children_) {
    if (child->pose_->IsEntry()) child->JoinRun();
  }
}

// Within one layer the entry changes its parent; into another it is copied there with all below it, and the nodes
// below take their new entries.
void Node::MoveEntries(ui::SpriteLayerItem& into, int32_t under) {
  ui::SpriteLayerItem& from = pose_->Layer();
  if (&from == &into) {
    into.Layer().SetParent(pose_->Id(), under);
    into.Changed();
    return;
  }
  std::unordered_map<SpriteLayer::Id, SpriteLayer::Id> moved;
  CopyEntries(from, pose_->Id(), into, under, moved);
  from.Layer().Remove(pose_->Id());
  from.Changed();
  const std::function<void(Node&)> follow = [&](Node& node) {
    node.pose_->MoveEntry({&into, moved.at(node.pose_->Id())});
    for (const auto& child : node.children_) follow(*child);
  };
  follow(*this);
  into.Changed();
}

bool Node::IsWithin(const Node& ancestor) const {
  for (const Node* node = this; node; node = node->parent_) {
    if (node == &ancestor) return true;
  }
  return false;
}

Node& Node::ChildAt(int index) const {
  if (index < 0 || index >= ChildCount()) {
    throw std::out_of_range(Format("{0} has no child {1}", Path(), index));
  }
  return *children_[static_cast<size_t>(index)];
}

std::vector<Ref<Node>> Node::Children() const {
  std::vector<Ref<Node>> children;
  children.reserve(children_.size());
  for (const auto& child : children_) children.emplace_back(child.get());
  return children;
}

int Node::SiblingIndex() const {
  if (!parent_) return 0;
  const auto& siblings = parent_->children_;
  for (size_t i = 0; i < siblings.size(); ++i) {
    if (siblings[i].get() == this) return static_cast<int>(i);
  }
  return 0;
}

void Node::SetSiblingIndex(int index) {
  if (!parent_) return;
  auto& siblings = parent_->children_;
  const int from = SiblingIndex();
  const int to = std::clamp(index, 0, static_cast<int>(siblings.size()) - 1);
  if (from == to) return;
  std::unique_ptr<Node> owned = std::move(siblings[static_cast<size_t>(from)]);
  siblings.erase(siblings.begin() + from);
  siblings.insert(siblings.begin() + to, std::move(owned));
  // Qt draws siblings of equal z in the order of its own list, and so does a layer. Where a row or a column of the
  // template holds a sibling's item, that holder takes its place among the parent item's children.
  QQuickItem* const holder = parent_->pose_->HasItem() ? &parent_->Item() : nullptr;
  QQuickItem* last_placed = nullptr;
  for (size_t i = 0; i < siblings.size(); ++i) {
    Pose& pose = *siblings[i]->pose_;
    Pose* before = i > 0 ? siblings[i - 1]->pose_.get() : nullptr;
    if (pose.IsEntry()) {
      SpriteLayer& layer = pose.Layer().Layer();
      if (before && before->IsEntry() && &pose.Layer() == &before->Layer() &&
          layer.Parent(pose.Id()) == layer.Parent(before->Id())) {
        layer.PlaceAfter(pose.Id(), before->Id());
        pose.Layer().Changed();
      }
      continue;
    }
    if (!pose.HasItem()) continue;
    QQuickItem& item = pose.Item();
    if (before && !before->IsEntry() && before->HasItem() && item.parentItem() == before->Item().parentItem()) {
      item.stackAfter(&before->Item());
    }
    QQuickItem* placed = &item;
    while (placed->parentItem() && placed->parentItem() != holder) placed = placed->parentItem();
    if (!holder || placed->parentItem() != holder) continue;
    if (last_placed && last_placed != placed) placed->stackAfter(last_placed);
    last_placed = placed;
  }
  if (parent_->pose_->HasChildLayers()) parent_->ReslotChildren();
}

Ref<Node> Node::Find(std::string_view path) const {
  const Node* node = this;
  while (!path.empty()) {
    const size_t slash = path.find('/');
    const std::string_view name = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    const Node* next = nullptr;
    for (const auto& child : node->children_) {
      if (child->name_ == name) {
        next = child.get();
        break;
      }
    }
    if (!next) return nullptr;
    node = next;
  }
  return const_cast<Node*>(node);
}

Ref<Node> Node::FindDeep(std::string_view path) const {
  if (Ref<Node> found = Find(path)) return found;
  for (const auto& child : children_) {
    if (Ref<Node> found = child->FindDeep(path)) return found;
  }
  return nullptr;
}

Node& Node::Child(std::string_view path) const {
  if (Ref<Node> found = FindDeep(path)) return *found;
  throw std::runtime_error(Format("{0} has no child \"{1}\"", Path(), path));
}

std::vector<Ref<Node>> Node::FindTagged(std::string_view tag) {
  std::vector<Ref<Node>> found;
  const std::function<void(Node&)> visit = [&](Node& node) {
    if (!node.active_in_hierarchy_) return;
    if (node.tag_ == tag) found.emplace_back(&node);
    for (const auto& child : node.children_) visit(*child);
  };
  visit(*this);
  return found;
}

std::shared_ptr<const Template> Node::Prefab(std::string_view name) const {
  const std::function<std::shared_ptr<const Template>(const Node&)> search = [&](const Node& node) {
    for (const auto& [prefab_name, prefab] : node.prefabs_) {
      if (prefab_name == name) return prefab;
    }
    for (const auto& child : node.children_) {
      if (auto found = search(*child)) return found;
    }
    return std::shared_ptr<const Template>();
  };
  if (auto found = search(*this)) return found;
  throw std::runtime_error(Format("{0} declares no prefab \"{1}\"", Path(), name));
}

Component& Node::Add(std::string_view class_name) { return Attach(CreateComponent(class_name)); }

Component& Node::Attach(std::unique_ptr<Component> component) {
  Component& attached = *component;
  attached.node_ = this;
  components_.push_back(std::move(component));
  // Counted for all nodes, so that the contact step knows whether a hook added a listener after it had found nobody
  // to hear a contact.
  components_stamp_ = ++EngineState::Get().components_attached;
  attached.Configure(Value());
  attached.Refresh();
  return attached;
}

Component* Node::FindComponent(Filter filter) const {
  for (const auto& component : components_) {
    if (!component->retired_ && filter(*component)) return component.get();
  }
  return nullptr;
}

Component& Node::RequireComponent(Filter filter, const std::type_info& type) const {
  if (Component* found = FindComponent(filter)) return *found;
  throw std::runtime_error(Format("{0} has no {1}", Path(), TypeName(type)));
}

std::vector<Component*> Node::CollectComponents(Filter filter) const {
  std::vector<Component*> found;
  const std::function<void(const Node&)> visit = [&](const Node& node) {
    for (const auto& component : node.components_) {
      if (!component->retired_ && filter(*component)) found.push_back(component.get());
    }
    for (const auto& child : node.children_) visit(*child);
  };
  visit(*this);
  return found;
}

std::vector<Ref<Component>> Node::Components() const {
  std::vector<Ref<Component>> components;
  for (const auto& component : components_) {
    if (!component->retired_) components.emplace_back(component.get());
  }
  return components;
}

// Pose.

Vec3 Node::LocalPosition() const {
  if (!parent_) return {0, 0, pose_->z};
  const QPointF at = pose_->IsEntry()
                         ? ToQTransform(pose_->Layer().Layer().ToAncestor(pose_->Id(), ParentEntry(*parent_->pose_)))
                               .map(pose_->PivotPoint())
                         : ItemToAncestor(Item(), parent_->Item()).map(pose_->PivotPoint());
  const QPointF origin = parent_->pose_->PivotPoint();
  return {static_cast<float>(at.x() - origin.x()), static_cast<float>(origin.y() - at.y()), pose_->z};
}

void Node::SetLocalPosition(Vec3 position) {
  if (pose_->z != position.z) {
    pose_->z = position.z;
    RefreshOwnStacking();
  }
  SetLocalPosition(Vec2(position));
}

void Node::SetLocalPosition(Vec2 position) {
  if (!parent_) return;
  const QPointF origin = parent_->pose_->PivotPoint();
  const QPointF target(origin.x() + position.x, origin.y() - position.y);
  if (pose_->IsEntry()) {
    if (pose_->values.offset != Vec2(0)) {
      pose_->values.offset = Vec2(0);
      pose_->Changed();
    }
    // Into the coordinates of what holds the entry, which may be a picture of no node of its own.
    const SpriteLayer& layer = pose_->Layer().Layer();
    const SpriteLayer::Id holder = layer.Parent(pose_->Id());
    const SpriteLayer::Id above = ParentEntry(*parent_->pose_);
    const Affine holder_to_parent = holder == above ? Affine() : layer.ToAncestor(holder, above);
    const Vec2 in_holder = holder_to_parent.Inverted().Map(Vec2(target.x(), target.y()));
    const QPointF pivot = pose_->PivotPoint();
    pose_->EditEntry().place = in_holder - Vec2(pivot.x(), pivot.y());
    return;
  }
  QQuickItem& item = Item();
  QQuickItem* holder = item.parentItem();
  if (!holder || IsPositioner(holder)) return;
  if (!std::exchange(pose_->anchors_released, true)) {
    ResetAnchors(item);
    if (IsLabel(item)) KeepPivotWhenResized(pose_->Transform());
  }
  if (pose_->values.offset != Vec2(0)) {
    pose_->values.offset = Vec2(0);
    pose_->Changed();
  }
  const QPointF in_holder = holder == &parent_->Item() ? target : holder->mapFromItem(&parent_->Item(), target);
  item.setPosition(in_holder - pose_->PivotPoint());
}

Vec2 Node::Offset() const { return pose_->values.offset; }

void Node::SetOffset(Vec2 offset) {
  if (pose_->values.offset == offset) return;
  pose_->values.offset = offset;
  pose_->Changed();
}

Vec3 Node::LocalScale() const { return pose_->values.scale; }

// The pose setters leave the item alone when nothing changes: marking its transform dirty costs Qt a walk of the
// item's transforms and a change signal, and the room sets every fish's pose each frame.
void Node::SetLocalScale(Vec3 scale) {
  if (pose_->values.scale == scale) return;
  pose_->values.scale = scale;
  pose_->Changed();
}

Vec3 Node::LocalEuler() const { return pose_->values.euler; }

void Node::SetLocalEuler(Vec3 degrees) {
  PoseValues& values = pose_->values;
  const Vec3 euler{Wrap360(degrees.x), Wrap360(degrees.y), Wrap360(degrees.z)};
  const Quat rotation = FromEuler(euler);
  if (values.euler == euler && values.rotation == rotation) return;
  values.euler = euler;
  values.rotation = rotation;
  pose_->Changed();
}

Quat Node::LocalRotation() const { return pose_->values.rotation; }

void Node::SetLocalRotation(Quat rotation) {
  PoseValues& values = pose_->values;
  if (values.rotation == rotation) return;
  values.rotation = rotation;
  values.euler = ToEuler(rotation);
  pose_->Changed();
}

Vec3 Node::Position() const {
  const Vec2 world = NodeToWorld(*pose_, nullptr)(Vec2(0));
  return {world.x, world.y, pose_->z};
}

void Node::SetPosition(Vec3 position) {
  if (pose_->z != position.z) {
    pose_->z = position.z;
    RefreshOwnStacking();
  }
  SetPosition(Vec2(position));
}

void Node::SetPosition(Vec2 position) {
  if (!parent_) return;
  SetLocalPosition(parent_->WorldToLocal(position));
}

float Node::Angle() const {
  const QPointF pivot = pose_->PivotPoint();
  const QTransform to_stage = NodeToStage(*pose_);
  const QPointF from = to_stage.map(pivot);
  const QPointF to = to_stage.map(pivot + QPointF(100, 0));
  const double dx = to.x() - from.x();
  const double dy = from.y() - to.y();
  if (dx == 0 && dy == 0) return LocalEuler().z;
  return Wrap360(static_cast<float>(std::atan2(dy, dx) * 180 / 3.14159265358979323846));
}

void Node::SetAngle(float degrees) {
  const float parent_angle = parent_ ? parent_->Angle() : 0;
  Vec3 euler = LocalEuler();
  euler.z = degrees - parent_angle;
  SetLocalEuler(euler);
}

Vec2 Node::LocalToWorld(Vec2 local) const { return NodeToWorld(*pose_, nullptr)(local); }

void Node::LocalToWorld(std::span<Vec2> points, StageMaps& maps) const {
  const NodeToWorld to_world(*pose_, &maps.Get());
  for (Vec2& point : points) point = to_world(point);
}

void Node::LocalToWorld(std::span<Vec2> points) const {
  const NodeToWorld to_world(*pose_, nullptr);
  for (Vec2& point : points) point = to_world(point);
}

Vec2 Node::WorldToLocal(Vec2 world) const {
  for (const Node* node = this; node; node = node->parent_) {
    const Vec3 scale = node->pose_->values.scale;
    if (scale.x == 0 || scale.y == 0) return Vec2(0);
  }
  bool invertible = false;
  const QTransform from_stage = NodeToStage(*pose_).inverted(&invertible);
  if (!invertible) return Vec2(0);
  const QPointF at = from_stage.map(WorldToStage(world));
  const QPointF pivot = pose_->PivotPoint();
  return {static_cast<float>(at.x() - pivot.x()), static_cast<float>(pivot.y() - at.y())};
}

Vec2 Node::Size() const {
  const QSizeF size = pose_->Size();
  return {static_cast<float>(size.width()), static_cast<float>(size.height())};
}

void Node::SetSize(Vec2 size) {
  if (pose_->IsEntry()) {
    pose_->EditEntry().size = size;
  } else {
    Item().setSize(QSizeF(size.x, size.y));
  }
}

void Node::SetHeight(float height) {
  if (pose_->IsEntry()) {
    pose_->EditEntry().size.y = height;
  } else {
    Item().setHeight(height);
  }
}

Rect Node::LocalRect() const {
  const Vec2 size = Size();
  const QPointF pivot = pose_->PivotPoint();
  return {static_cast<float>(-pivot.x()), static_cast<float>(pivot.y()) - size.y, size.x, size.y};
}

float Node::Alpha() const { return pose_->IsEntry() ? pose_->Entry().opacity : static_cast<float>(Item().opacity()); }

void Node::SetAlpha(float alpha) {
  if (pose_->IsEntry()) {
    pose_->EditEntry().opacity = std::clamp(alpha, 0.0f, 1.0f);
  } else {
    Item().setOpacity(std::clamp(alpha, 0.0f, 1.0f));
  }
}

bool Node::PointerEnabled() const { return pose_->pointer_enabled; }
void Node::SetPointerEnabled(bool enabled) { pose_->pointer_enabled = enabled; }

void Node::SetSortingOrder(int order) {
  sorting_order_ = order;
  RefreshStacking();
}

int Node::SortingOrder() const {
  for (const Node* node = this; node; node = node->parent_) {
    if (node->sorting_order_) return *node->sorting_order_;
  }
  return 0;
}

namespace {

// The place of `child` among `siblings` as they are drawn: by z, and at equal z in their order; the parent's own
// picture, counted as a place of its own, comes after those below z 0.
template <class T, class ZOf>
int DrawnAt(const std::vector<T>& siblings, const T& child, ZOf z_of) {
  const float z = z_of(child);
  int place = z >= 0 ? 1 : 0;
  for (const T& other : siblings) {
    if (other == child) break;
    if (z_of(other) <= z) ++place;
  }
  for (auto it = std::find(siblings.begin(), siblings.end(), child); it != siblings.end(); ++it) {
    if (*it != child && z_of(*it) < z) ++place;
  }
  return place;
}

}  // namespace

std::vector<int> Node::DrawingPlace() const {
  std::vector<int> place;
  if (pose_->IsEntry()) {
    const SpriteLayer& layer = pose_->Layer().Layer();
    const auto z_of = [&](SpriteLayer::Id id) { return layer.Get(id).z; };
    for (SpriteLayer::Id id = pose_->Id(); id != SpriteLayer::kLayer; id = layer.Parent(id)) {
      const SpriteLayer::Id parent = layer.Parent(id);
      place.push_back(DrawnAt(layer.Children(parent), id, z_of));
    }
  }
  const QQuickItem* item = pose_->IsEntry() ? &pose_->Layer() : &Item();
  const auto z_of = [](const QQuickItem* at) { return static_cast<float>(at->z()); };
  for (; item->parentItem(); item = item->parentItem()) {
    const QList<QQuickItem*> siblings = item->parentItem()->childItems();
    place.push_back(
        DrawnAt(std::vector<QQuickItem*>(siblings.begin(), siblings.end()), const_cast<QQuickItem*>(item), z_of));
  }
  std::reverse(place.begin(), place.end());
  // The node's own picture, after its children below z 0.
  if (pose_->IsEntry()) {
    const SpriteLayer& layer = pose_->Layer().Layer();
    place.push_back(static_cast<int>(std::ranges::count_if(
        layer.Children(pose_->Id()), [&](SpriteLayer::Id child) { return layer.Get(child).z < 0; })));
  } else {
    place.push_back(static_cast<int>(
        std::ranges::count_if(Item().childItems(), [](const QQuickItem* child) { return child->z() < 0; })));
  }
  return place;
}

// A node's own z sorts it among its siblings and no further, so a change of it leaves the nodes below alone.
void Node::RefreshOwnStacking() {
  if (!parent_) return;
  const float z = static_cast<float>(SortingOrder()) * kOrderStride - pose_->z;
  if (pose_->IsEntry()) {
    pose_->EditEntry().z = z;
    if (!parent_->pose_->IsEntry()) JoinRun();
  } else if (pose_->HasItem()) {
    Item().setZ(z);
    if (parent_->pose_->HasChildLayers()) parent_->ReslotChildren();
  }
}

void Node::RefreshStacking() {
  RefreshOwnStacking();
  for (const auto& child : children_) {
    // One with an order of its own stacks below alike whatever this one's is; but its own z, among these siblings,
    // is set only here when the order came with a template.
    if (child->sorting_order_) {
      child->RefreshOwnStacking();
    } else {
      child->RefreshStacking();
    }
  }
}

// Pointer.

void Node::OnPointer(PointerKind kind, const Object& owner, std::function<void(const PointerEvent&)> listener) {
  std::erase_if(pointer_listeners_, [](const auto& entry) { return !entry->owner; });
  pointer_listeners_.push_back(std::make_shared<PointerListener>(PointerListener{kind, owner, std::move(listener)}));
}

bool Node::ListensTo(PointerKind kind) const {
  return std::any_of(pointer_listeners_.begin(), pointer_listeners_.end(),
                     [kind](const auto& entry) { return entry->kind == kind && entry->owner; });
}

bool Node::ListensToPointer() const {
  return std::any_of(pointer_listeners_.begin(), pointer_listeners_.end(),
                     [](const auto& entry) { return static_cast<bool>(entry->owner); });
}

void Node::Deliver(const PointerEvent& event) {
  const Ref<Node> self(this);
  for (const auto listeners = pointer_listeners_; const auto& entry : listeners) {
    if (!self) return;
    if (entry->kind == event.kind && entry->owner) {
      frame::Guarded("a pointer listener", [&] { entry->listener(event); });
    }
  }
}

QQuickItem& Node::Item() const { return pose_->Item(); }

}  // namespace coral
