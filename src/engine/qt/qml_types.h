// The QML types through which a template speaks to the engine: the attached `Node` and `Edge` properties, the
// `SafeArea` insets, `Behaviour` and `Prefab`. See docs/templates.md.
#pragma once

#include <QtQml/qqml.h>

#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QQmlComponent>
#include <QString>

namespace coral {

class NodeAttached : public QObject {
  Q_OBJECT
  Q_PROPERTY(QString tag MEMBER tag)
  Q_PROPERTY(int layer MEMBER layer)
  Q_PROPERTY(QPointF pivot MEMBER pivot)
  Q_PROPERTY(int order READ Order WRITE SetOrder)
  Q_PROPERTY(bool blocksPointer MEMBER blocks_pointer)
  Q_PROPERTY(QString widget MEMBER widget)
  Q_PROPERTY(bool batched MEMBER batched)
  Q_PROPERTY(Cover cover MEMBER cover)
  QML_ATTACHED(NodeAttached)

 public:
  enum LayerKind { Default = 0, UI = 5, Fish = 8 };
  Q_ENUM(LayerKind)
  // What an item over the whole window does to what lies under it: an opaque one hides it, so that it need not be
  // drawn; a dimming one (a scrim) lets it show, so that it may be drawn from a snapshot.
  enum Cover { Open = 0, Opaque, Dimming };
  Q_ENUM(Cover)

  using QObject::QObject;
  static NodeAttached* qmlAttachedProperties(QObject* object) { return new NodeAttached(object); }
  // What is attached to the item, or null when the template attached nothing.
  static const NodeAttached* Of(const QObject& item);

  int Order() const { return order; }
  void SetOrder(int value) {
    order = value;
    has_order = true;
  }

  QString tag;
  int layer = UI;
  QPointF pivot{0.5, 0.5};
  int order = 0;
  bool has_order = false;
  bool blocks_pointer = false;
  QString widget;
  // On a template's root: its instances are drawn by the sprite layer of the node they are placed below, where it
  // can draw all that they hold.
  bool batched = false;
  Cover cover = Open;
};

// Attaches the registered component `type` to the node it stands in; its other properties are the component's fields.
class Behaviour : public QObject {
  Q_OBJECT
  Q_PROPERTY(QString type MEMBER type)

 public:
  using QObject::QObject;
  QString type;
};

// A template declared in place, found by name from any node above it.
class Prefab : public QObject {
  Q_OBJECT
  Q_PROPERTY(QString name MEMBER name)
  Q_PROPERTY(QQmlComponent* content MEMBER content)
  Q_CLASSINFO("DefaultProperty", "content")

 public:
  using QObject::QObject;
  QString name;
  QPointer<QQmlComponent> content;
};

// Before any QML engine exists: its loader thread reads the types while it works.
void RegisterEngineTypes();

}  // namespace coral
