#include "engine/widgets/properties.h"

#include <QMetaProperty>
#include <QQuickItem>

#include "base/format.h"
#include "engine/qt/conversions.h"

namespace coral::ui {
namespace {

QMetaProperty Require(const Node& node, const char* name) {
  const QMetaObject& type = *node.Item().metaObject();
  const int index = type.indexOfProperty(name);
  if (index < 0) throw std::logic_error(Format("{0} has no property \"{1}\"", node.Path(), name));
  return type.property(index);
}

}  // namespace

QVariant Properties::Get(const char* name) const { return Require(node_, name).read(&node_.Item()); }
void Properties::Set(const char* name, const QVariant& value) const {
  Require(node_, name).write(&node_.Item(), value);
}

bool Properties::Flag(const char* name) const { return Get(name).toBool(); }
float Properties::Number(const char* name) const { return Get(name).toFloat(); }
std::string Properties::Text(const char* name) const { return Get(name).toString().toStdString(); }
Color Properties::GetColor(const char* name) const { return FromQt(Get(name).value<QColor>()); }

Vec2 Properties::Point(const char* name) const {
  const QPointF point = Get(name).toPointF();
  return {point.x(), point.y()};
}

void Properties::SetFlag(const char* name, bool flag) const { Set(name, flag); }
void Properties::SetNumber(const char* name, double number) const { Set(name, number); }
void Properties::SetText(const char* name, std::string_view text) const { Set(name, ToQt(text)); }
void Properties::SetPoint(const char* name, Vec2 point) const { Set(name, QPointF(point.x, point.y)); }
void Properties::SetColor(const char* name, Color color) const { Set(name, ToQt(color)); }
void Properties::ClearColor(const char* name) const { Set(name, QColor()); }

Vec2 WorldToItem(const Node& node, Vec2 world) {
  const Vec2 local = node.WorldToLocal(world);
  const Rect rect = node.LocalRect();
  return {local.x - rect.x, rect.y + rect.height - local.y};
}

}  // namespace coral::ui
