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
#include "engine/frame.h"
#include "engine/node.h"
#include "engine/qt/clips_declaration.h"
#include "engine/qt/conversions.h"
#include "engine/qt/pose.h"
#include "engine/qt/qml_types.h"
#include "engine/tree.h"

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
      pose.Transform().pivot = attached->pivot;
      if (attached->has_order) node.sorting_order_ = attached->order;
    }
    PoseTransform& transform = pose.Transform();
    transform.scale = Vec3(static_cast<float>(item.scale()), static_cast<float>(item.scale()), 1);
    item.setScale(1);
    transform.euler = {0, 0, static_cast<float>(-item.rotation())};
    transform.rotation = FromEuler(transform.euler);
    item.setRotation(0);
    pose.z = static_cast<float>(-item.z());
    transform.Changed();
  }

  void Gather(Node& node, QQuickItem& item) {
    if (item.inherits("QQuickBasePositioner") || item.inherits("QQuickLayout")) tree_.WatchLayout(item);
    if (const NodeAttached* attached = NodeAttached::Of(item);
        attached && !attached->widget.isEmpty() && &node.Item() == &item) {
      parts_.emplace_back(&node, attached);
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
      if (child->objectName().isEmpty()) {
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
    ++Node::components_attached_;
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
};

TemplatePtr Template::Load(const std::string& file) {
  Tree& tree = Tree::Get();
  auto component = std::make_unique<QQmlComponent>(&tree.Qml(), FileUrl(file), QQmlComponent::PreferSynchronous);
  if (component->isError() || !component->isReady()) {
    Log::Error("the template {0} does not load: {1}", file, ErrorsOf(*component));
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
  // Anchors to the parent resolve when the creation completes. The parent owns the item, as Qt owns its children.
  item->setParent(&into.Item());
  item->setParentItem(&into.Item());
  component->completeCreate();

  // Below a hidden parent every item would seem hidden.
  const bool staged = !into.ActiveInHierarchy();
  if (staged) item->setParentItem(&tree.Staging());
  TemplateBuilder builder(tree);
  std::unique_ptr<Node> root = builder.Build(*item, name_ + "(Clone)");
  if (staged) item->setParentItem(&into.Item());
  builder.Attach();
  return TemplateBuilder::Place(std::move(root), into);
}

}  // namespace coral
