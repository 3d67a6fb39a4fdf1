#include "engine/template.h"

#include <QColor>
#include <QJSValue>
#include <QMetaProperty>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QUrl>
#include <filesystem>
#include <stdexcept>

#include "base/format.h"
#include "base/log.h"
#include "engine/component.h"
#include "engine/engine_state.h"
#include "engine/frame.h"
#include "engine/node.h"
#include "engine/qt/clip_declaration.h"
#include "engine/qt/clips_declaration.h"
#include "engine/qt/conversions.h"
#include "engine/qt/covers.h"
#include "engine/qt/pose.h"
#include "engine/qt/qml_types.h"
#include "engine/qt/track_declaration.h"
#include "engine/sprite_layer.h"
#include "engine/tree.h"
#include "engine/widgets/qt/picture_item.h"
#include "engine/widgets/qt/picture_library.h"
#include "engine/widgets/qt/sprite_layer_item.h"

namespace coral {
namespace {

std::string ErrorsOf(const QQmlComponent& component) {
  std::string text;
  for (const QQmlError& error : component.errors()) {
    if (!text.empty()) text += "; ";
    text += error.toString().toStdString();
  }
  return text;
}

bool IsClips(const QObject& object) { return qobject_cast<const ClipsDeclaration*>(&object) != nullptr; }

bool IsPicture(const QQuickItem& item) { return item.inherits("coral::ui::PictureItem"); }

// A scroll view works on its own node: its rectangle is the window and its first child node the content it moves.
// Folded into the node of an ancestor, as an unnamed item is, it would have neither, and its list could not be dragged;
// so it is a node, nameless, whether or not the template names it. Other widgets of an unnamed item are looks alone.
bool NeedsNode(const QQuickItem& item) {
  const NodeAttached* attached = NodeAttached::Of(item);
  return attached && attached->widget == QLatin1String("ScrollView");
}

// An item that only holds and places others, which a layer's entry can stand for.
bool IsPlain(const QQuickItem& item) {
  return !item.flags().testFlag(QQuickItem::ItemHasContents) && !item.inherits("QQuickBasePositioner") &&
         !item.inherits("QQuickLayout");
}

// What keeps a template's items from being drawn by a sprite layer, or nothing. The layer draws pictures in their
// plain colours and whole, and its entries hold only what clips move: place, rotation, scale and opacity.
std::string NotBatchable(const QQuickItem& item, const QQuickItem& root) {
  const std::string where =
      item.objectName().isEmpty() ? std::string(item.metaObject()->className()) : item.objectName().toStdString();
  if (IsPicture(item)) {
    if (item.property("fillAmount").toReal() != 1) return where + " is filled in part";
    if (item.property("color").value<QColor>() != QColor(Qt::white) ||
        item.property("gradientTop").value<QColor>().isValid() || item.property("greyed").toBool()) {
      return where + " is coloured";
    }
  } else if (!IsPlain(item)) {
    return where + " is no picture";
  }
  for (QObject* child : item.children()) {
    if (qobject_cast<Prefab*>(child)) return where + " declares a prefab";
    const auto* clips = qobject_cast<const ClipsDeclaration*>(child);
    if (!clips) continue;
    for (const ClipDeclaration* clip : clips->ClipList()) {
      for (const TrackDeclaration* track : clip ? clip->TrackList() : QList<TrackDeclaration*>()) {
        if (!track || !track->Target()) continue;
        const QQuickItem& target = *track->Target();
        if (&target != &root && (target.objectName().isEmpty() || !root.isAncestorOf(&target))) {
          return where + "'s clips move an item that is no node of the template";
        }
        static const QStringList kMoved = {"x", "y", "rotation", "scale", "opacity"};
        if (!kMoved.contains(track->Property())) return where + "'s clips move its " + track->Property().toStdString();
      }
    }
  }
  for (const QQuickItem* child : item.childItems()) {
    if (std::string reason = NotBatchable(*child, root); !reason.empty()) return reason;
  }
  return {};
}

// What the item holds, for its entry.
SpriteLayer::Entry EntryOf(const QQuickItem& item) {
  static const Vec2 kOrigins[] = {{0, 0},    {0.5f, 0}, {1, 0},    {0, 0.5f}, {0.5f, 0.5f},
                                  {1, 0.5f}, {0, 1},    {0.5f, 1}, {1, 1}};
  SpriteLayer::Entry entry;
  entry.place = {item.x(), item.y()};
  entry.size = {item.width(), item.height()};
  entry.origin = kOrigins[std::clamp(static_cast<int>(item.transformOrigin()), 0, 8)];
  entry.rotation = static_cast<float>(item.rotation());
  entry.scale = static_cast<float>(item.scale());
  entry.z = static_cast<float>(item.z());
  entry.opacity = static_cast<float>(item.opacity());
  entry.visible = item.isVisible();
  return entry;
}

ui::SpriteLayerItem::Look LookOf(const QQuickItem& picture) {
  ui::SpriteLayerItem::Look look;
  const QString glyph = picture.property("glyph").toString();
  const QString source = picture.property("source").toString();
  look.source = source;
  look.glyph = glyph;
  if (!glyph.isEmpty()) {
    look.artwork = ui::Artwork::FromGlyph(glyph);
  } else if (!source.isEmpty()) {
    // The picture item has told of a picture that is not there.
    log::Guard([&] { look.artwork = ui::PictureLibrary::Get().Find(source.toStdString()); });
  }
  look.mode = static_cast<ui::PictureItem::Mode>(picture.property("mode").toInt());
  look.effects = {.mirror = picture.property("mirror").toBool(),
                  .flash = picture.property("flash").toReal(),
                  .ice = picture.property("ice").toReal(),
                  .frost = picture.property("frost").toReal()};
  look.texture_offset = picture.property("textureOffset").toPointF();
  look.presence = picture.property("presence").toReal();
  return look;
}

}  // namespace

struct Template::Source {
  QPointer<QQmlComponent> component;
  bool owns = false;
};

// Turns the objects that a template made into nodes and components.
class TemplateBuilder {
 public:
  explicit TemplateBuilder(Tree& tree) : tree_(tree) {}

  // Its ancestors are visible while it is built, so that its items tell their own visibility.
  std::unique_ptr<Node> Build(QQuickItem& item, std::string name) {
    std::unique_ptr<Node> node = tree_.Wrap(item, std::move(name));
    const bool shown = item.isVisible();
    node->active_self_ = shown;
    if (!shown) item.setVisible(true);
    Dress(*node, item);
    Gather(*node, item);
    if (!shown) item.setVisible(false);
    return node;
  }

  // The same for an instance that a sprite layer draws: each node and each picture an entry below `parent`, in
  // place of the items, which go once the instance is built.
  std::unique_ptr<Node> BuildEntry(QQuickItem& item, std::string name, ui::SpriteLayerItem& layer,
                                   SpriteLayer::Id parent) {
    const bool shown = item.isVisible();
    if (!shown) item.setVisible(true);
    const SpriteLayer::Id id = layer.Layer().Add(parent);
    std::unique_ptr<Node> node(new Node(std::make_unique<Pose>(LayerEntry{&layer, id}), std::move(name)));
    tree_.Know(item, *node);
    built_items_.push_back(&item);
    node->active_self_ = shown;
    Dress(*node, item);
    ReadEntry(layer, id, item, shown);
    node->pose_->Changed();
    GatherEntries(*node, item, layer, id, true);
    if (!shown) item.setVisible(false);
    return node;
  }

  // The items that the layer draws in place of, which then go: no node knows them any longer.
  void ForgetItems() {
    for (const QQuickItem* item : built_items_) tree_.Forget(item);
    built_items_.clear();
  }

  // Makes the instance a child of `into`, where its hooks run.
  static Node& Place(std::unique_ptr<Node> root, Node& into) {
    Node& made = *root;
    made.parent_ = &into;
    into.children_.push_back(std::move(root));
    made.RefreshStacking();
    made.RefreshActive();
    return made;
  }

  // Widgets, behaviours and clips, once every node of the instance exists, so that fields can name any of them.
  void Attach() {
    for (const auto& part : parts_) {
      Node* node = part.first.Get();
      if (!node) continue;
      frame::Guarded(Format("a part of {0}", node->Path()), [&] { AttachPart(*node, *part.second); });
    }
  }

 private:
  // The attached properties, and the pose that the item had.
  static void Dress(Node& node, QQuickItem& item) {
    Pose& pose = *node.pose_;
    if (const NodeAttached* attached = NodeAttached::Of(item)) {
      node.tag_ = attached->tag.toStdString();
      node.layer_ = static_cast<Layer>(attached->layer);
      pose.values.pivot = attached->pivot;
      if (attached->has_order) node.sorting_order_ = attached->order;
    }
    PoseValues& values = pose.values;
    values.scale = Vec3(static_cast<float>(item.scale()), static_cast<float>(item.scale()), 1);
    item.setScale(1);
    // Each angle in [0, 360), as every other road to the pose keeps it: a turn of -30 in the template is one of 330.
    node.SetLocalEuler({0, 0, static_cast<float>(-item.rotation())});
    item.setRotation(0);
    pose.z = static_cast<float>(-item.z());
    pose.Changed();
  }

  // What an entry holds of its item, and the picture that it shows.
  static void ReadEntry(ui::SpriteLayerItem& layer, SpriteLayer::Id id, const QQuickItem& item, bool shown) {
    SpriteLayer::Entry& entry = layer.Layer().Edit(id);
    entry = EntryOf(item);
    entry.visible = shown;
    if (IsPicture(item)) layer.SetLook(id, LookOf(item));
  }

  // Gather for an instance that a layer draws: a picture of no node of its own is an entry all the same.
  void GatherEntries(Node& node, QQuickItem& item, ui::SpriteLayerItem& layer, SpriteLayer::Id id, bool own) {
    if (const NodeAttached* attached = NodeAttached::Of(item); attached && !attached->widget.isEmpty() && own) {
      parts_.emplace_back(&node, attached);
    }
    for (QObject* child : item.children()) {
      if (qobject_cast<Behaviour*>(child) || IsClips(*child)) parts_.emplace_back(&node, child);
    }
    for (QQuickItem* child : item.childItems()) {
      if (child->objectName().isEmpty()) {
        const bool shown = child->isVisible();
        if (!shown) child->setVisible(true);
        const SpriteLayer::Id picture = layer.Layer().Add(id);
        ReadEntry(layer, picture, *child, shown);
        GatherEntries(node, *child, layer, picture, false);
        if (!shown) child->setVisible(false);
        continue;
      }
      std::unique_ptr<Node> child_node = BuildEntry(*child, child->objectName().toStdString(), layer, id);
      child_node->parent_ = &node;
      node.children_.push_back(std::move(child_node));
    }
  }

  void Gather(Node& node, QQuickItem& item) {
    if (item.inherits("QQuickBasePositioner") || item.inherits("QQuickLayout")) tree_.WatchLayout(item);
    if (item.inherits("QQuickShaderEffectSource")) tree_.WindowCovers().AddEffect(item);
    if (const NodeAttached* attached = NodeAttached::Of(item)) {
      if (!attached->widget.isEmpty() && &node.Item() == &item) parts_.emplace_back(&node, attached);
      // A list's window: what lies under a scrim is not taken again while its contents move.
      if (attached->widget == QLatin1String("ScrollView")) tree_.WindowCovers().AddMoving(item);
      if (attached->cover != NodeAttached::Open) {
        tree_.WindowCovers().Add(
            item, attached->cover == NodeAttached::Opaque ? Covers::Kind::Opaque : Covers::Kind::Dimming);
      }
    }
    for (QObject* child : item.children()) {
      if (qobject_cast<QQuickItem*>(child)) continue;
      if (auto* prefab = qobject_cast<Prefab*>(child)) {
        if (prefab->content) {
          node.prefabs_.emplace_back(prefab->name.toStdString(),
                                     std::make_shared<Template>(*prefab->content, prefab->name.toStdString(), false));
        }
      } else if (qobject_cast<Behaviour*>(child) || IsClips(*child)) {
        parts_.emplace_back(&node, child);
      }
    }
    for (QQuickItem* child : item.childItems()) {
      if (child->objectName().isEmpty() && !NeedsNode(*child)) {
        const bool shown = child->isVisible();
        if (!shown) child->setVisible(true);
        Gather(node, *child);
        if (!shown) child->setVisible(false);
        continue;
      }
      std::unique_ptr<Node> child_node = Build(*child, child->objectName().toStdString());
      child_node->parent_ = &node;
      node.children_.push_back(std::move(child_node));
    }
  }

  void AttachPart(Node& node, const QObject& object) {
    if (const auto* attached = qobject_cast<const NodeAttached*>(&object)) {
      // An empty widget unmakes a kit piece's: its looks without its part in the input.
      if (!attached->widget.isEmpty()) AddConfigured(node, attached->widget.toStdString(), Value());
    } else if (const auto* behaviour = qobject_cast<const Behaviour*>(&object)) {
      AddConfigured(node, behaviour->type.toStdString(), FieldsOf(*behaviour));
    } else {
      frame::AttachClips(node, const_cast<QObject&>(object));
    }
  }

  static void AddConfigured(Node& node, const std::string& type, const Value& fields) {
    std::unique_ptr<Component> made = CreateComponent(type);
    Component& component = *made;
    component.node_ = &node;
    node.components_.push_back(std::move(made));
    node.components_stamp_ = ++EngineState::Get().components_attached;
    component.Configure(fields);
  }

  Value FieldsOf(const QObject& behaviour) const {
    ValueMap fields;
    const QMetaObject& type = *behaviour.metaObject();
    for (int i = Behaviour::staticMetaObject.propertyCount(); i < type.propertyCount(); ++i) {
      const QMetaProperty property = type.property(i);
      Put(fields, property.name(), ToValue(property.read(&behaviour)));
    }
    return fields;
  }

  Value ToValue(const QVariant& variant) const {
    if (!variant.isValid() || variant.isNull()) return {};
    if (variant.metaType() == QMetaType::fromType<QJSValue>()) return ToValue(variant.value<QJSValue>().toVariant());
    if (QObject* object = variant.value<QObject*>()) {
      if (auto* item = qobject_cast<QQuickItem*>(object)) return Ref<Node>(tree_.NodeOf(item));
      if (auto* component = qobject_cast<QQmlComponent*>(object)) {
        return std::shared_ptr<const Template>(std::make_shared<Template>(*component, "field", false));
      }
      return {};
    }
    switch (variant.typeId()) {
      case QMetaType::Bool:
        return variant.toBool();
      case QMetaType::Int:
      case QMetaType::LongLong:
        return variant.toLongLong();
      case QMetaType::Float:
      case QMetaType::Double:
        return variant.toDouble();
      case QMetaType::QString:
        return variant.toString().toStdString();
      case QMetaType::QUrl:
        return variant.toUrl().toString().toStdString();
      case QMetaType::QPointF:
      case QMetaType::QPoint: {
        const QPointF point = variant.toPointF();
        return Value::Of(Vec2(point.x(), point.y()));
      }
      case QMetaType::QSizeF:
      case QMetaType::QSize: {
        const QSizeF size = variant.toSizeF();
        return Value::Of(Vec2(size.width(), size.height()));
      }
      case QMetaType::QColor:
        return Value::Of(FromQt(variant.value<QColor>()));
      case QMetaType::QVariantList: {
        ValueList list;
        for (const QVariant& element : variant.toList()) list.push_back(ToValue(element));
        return list;
      }
      case QMetaType::QVariantMap: {
        ValueMap map;
        const QVariantMap members = variant.toMap();
        for (auto member = members.begin(); member != members.end(); ++member) {
          Put(map, member.key().toStdString(), ToValue(member.value()));
        }
        return map;
      }
      default:
        if (variant.canConvert<QVariantList>()) return ToValue(QVariant(variant.toList()));
        return variant.toString().toStdString();
    }
  }

  Tree& tree_;
  std::vector<std::pair<Ref<Node>, const QObject*>> parts_;
  std::vector<const QQuickItem*> built_items_;
};

TemplatePtr Template::Load(const std::string& file) {
  Tree& tree = Tree::Get();
  auto component = std::make_unique<QQmlComponent>(&tree.Qml(), FileUrl(file), QQmlComponent::PreferSynchronous);
  if (component->isError() || !component->isReady()) {
    log::Error("the template {0} does not load: {1}", file, ErrorsOf(*component));
    return nullptr;
  }
  const std::string name = std::filesystem::path(file).stem().string();
  QQmlComponent& loaded = *component.release();
  return std::make_shared<Template>(loaded, name, true);
}

Template::Template(QQmlComponent& component, std::string name, bool owns_component)
    : source_(std::make_unique<Source>(Source{&component, owns_component})), name_(std::move(name)) {}

Template::~Template() {
  if (source_->owns && source_->component) delete source_->component.data();
}

Node& Template::Instantiate(Node* parent) const {
  QQmlComponent* component = source_->component.data();
  if (!component) throw std::runtime_error(Format("the template {0} is gone with its engine", name_));
  Tree& tree = Tree::Get();
  Node& into = parent ? *parent : tree.SceneRoot();
  QQmlContext* context = component->creationContext() ? component->creationContext() : tree.Qml().rootContext();
  QObject* object = component->beginCreate(context);
  auto* item = qobject_cast<QQuickItem*>(object);
  if (!item) {
    delete object;
    throw std::runtime_error(Format("the template {0} makes no item: {1}", name_, ErrorsOf(*component)));
  }
  QQmlEngine::setObjectOwnership(item, QQmlEngine::CppOwnership);
  // Anchors to the parent resolve when the creation completes. The parent owns the item, as Qt owns its children. A
  // parent that a sprite layer draws has no item: an instance below it is drawn by that layer too, and its items
  // are made where templates are built, and go.
  const bool drawn_by_layer = into.Body().IsEntry();
  QQuickItem& holder = drawn_by_layer ? tree.Staging() : into.Item();
  item->setParent(&holder);
  item->setParentItem(&holder);
  component->completeCreate();

  // Below a hidden parent every item would seem hidden.
  const bool staged = !into.ActiveInHierarchy();
  if (staged) item->setParentItem(&tree.Staging());
  if (const NodeAttached* attached = NodeAttached::Of(*item); attached && attached->batched) {
    if (const std::string reason = NotBatchable(*item, *item); !reason.empty()) {
      log::Error("the template {0} is drawn with items, as {1}", name_, reason);
    } else {
      TemplateBuilder builder(tree);
      ui::SpriteLayerItem& layer =
          drawn_by_layer ? into.Body().Layer() : into.ChildLayerFor(static_cast<float>(item->z()), item);
      std::unique_ptr<Node> root =
          builder.BuildEntry(*item, name_ + "(Clone)", layer, drawn_by_layer ? into.Body().Id() : SpriteLayer::kLayer);
      builder.Attach();
      builder.ForgetItems();
      delete item;
      return TemplateBuilder::Place(std::move(root), into);
    }
  }
  if (drawn_by_layer) {
    delete item;
    throw std::logic_error(Format(
        "the template {0} has items and cannot be placed below {1}, which a sprite layer draws", name_, into.Path()));
  }
  TemplateBuilder builder(tree);
  std::unique_ptr<Node> root = builder.Build(*item, name_ + "(Clone)");
  if (staged) item->setParentItem(&into.Item());
  builder.Attach();
  return TemplateBuilder::Place(std::move(root), into);
}

}  // namespace coral
