/*
 * Gives access by name to what a node shows, whichever way it is drawn. Get and Set make the
 * choice: an ordinary node goes through its item's Qt properties, while an entry of a sprite layer
 * is served from the look that the layer holds for it. The typed getters and setters only convert
 * and go through those two. In both cases a name that isn't there throws std::logic_error.
 */
#include "engine/widgets/properties.h"

#include <QMetaProperty>
#include <QQuickItem>

#include "base/format.h"
#include "base/log.h"
#include "engine/qt/conversions.h"
#include "engine/qt/pose.h"
#include "engine/widgets/qt/picture_library.h"
#include "engine/widgets/qt/sprite_layer_item.h"

namespace coral::ui {
namespace {

// Looks the property up on each call by the item's run-time type, so properties declared in QML
// are found too. The error names the node's path.
QMetaProperty Require(const Node& node, const char* name) {
  const QMetaObject& type = *node.Item().metaObject();
  const int index = type.indexOfProperty(name);
  if (index < 0) throw std::logic_error(Format("{0} has no property \"{1}\"", node.Path(), name));
  return type.property(index);
}

// The picture of a node that a sprite layer draws, which holds what its item held.
QVariant GetLook(const Node& node, std::string_view name) {
  const Pose& body = node.Body();
  const SpriteLayerItem::Look* look = body.Layer().LookOf(body.Id());
  if (look == nullptr) throw std::logic_error(Format("{0} shows no picture to have a \"{1}\"", node.Path(), name));
  if (name == "source") return look->source;
  if (name == "glyph") return look->glyph;
  if (name == "nativeSize") {
    // Without artwork the size is zero by zero.
    return look->artwork ? QPointF(look->artwork->size.width(), look->artwork->size.height()) : QPointF();
  }
  if (name == "mirror") return look->effects.mirror;
  if (name == "flash") return look->effects.flash;
  if (name == "ice") return look->effects.ice;
  if (name == "frost") return look->effects.frost;
  if (name == "presence") return look->presence;
  if (name == "textureOffset") return look->texture_offset;
  if (name == "mode") return static_cast<int>(look->mode);
  // Only whole pictures in their own colours are drawn by a layer.
  if (name == "fillAmount") return 1.0;
  if (name == "color") return QColor(Qt::white);
  throw std::logic_error(Format("{0} has no property \"{1}\"", node.Path(), name));
}

// Changes one part of the look. Fewer names can be set than read: "nativeSize" and "mode" throw
// here.
void SetLook(const Node& node, std::string_view name, const QVariant& value) {
  const Pose& body = node.Body();
  SpriteLayerItem& layer = body.Layer();
  const SpriteLayerItem::Look* known = layer.LookOf(body.Id());
  if (known == nullptr) throw std::logic_error(Format("{0} shows no picture to have a \"{1}\"", node.Path(), name));
  // The change is made on a copy and handed over at the end, so a name that throws leaves the
  // layer's look as it was.
  SpriteLayerItem::Look look = *known;
  if (name == "source" || name == "glyph") {
    (name == "source" ? look.source : look.glyph) = value.toString();
    // The same path may mean another picture by now.
    look.artwork = look.glyph.isEmpty() ? nullptr : Artwork::FromGlyph(look.glyph);
    // A glyph takes precedence, and the source is looked up only without one. If both are empty
    // the artwork stays null and nothing is logged.
    if (!look.artwork && !look.source.isEmpty()) {
      const std::string path = look.source.toStdString();
      // A lookup that throws leaves the artwork null, so the missing picture is logged below and
      // the look is still updated, keeping the path.
      log::Guard([&] { look.artwork = PictureLibrary::Get().Find(path); });
      if (!look.artwork) log::Error("there is no picture \"{0}\"", path);
    }
  } else if (name == "mirror") {
    look.effects.mirror = value.toBool();
  } else if (name == "flash") {
    look.effects.flash = value.toReal();
  } else if (name == "ice") {
    look.effects.ice = value.toReal();
  } else if (name == "frost") {
    look.effects.frost = value.toReal();
  } else if (name == "presence") {
    look.presence = value.toReal();
  } else if (name == "textureOffset") {
    look.texture_offset = value.toPointF();
  } else if ((name == "fillAmount" && value.toReal() == 1) ||
             (name == "color" && value.value<QColor>() == QColor(Qt::white))) {
    // The layer already draws it this way, so there is nothing to change. A fill of 1 is accepted
    // here, while 0.5 goes on to the error below.
    return;
  } else {
    throw std::logic_error(Format("{0}, which a sprite layer draws, cannot change its \"{1}\"", node.Path(), name));
  }
  layer.SetLook(body.Id(), std::move(look));
}

}  // namespace

QVariant Properties::Get(const char* name) const {
  if (node_.Body().IsEntry()) return GetLook(node_, name);
  return Require(node_, name).read(&node_.Item());
}

void Properties::Set(const char* name, const QVariant& value) const {
  if (node_.Body().IsEntry()) return SetLook(node_, name, value);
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
// Sets an invalid QColor, which differs from a transparent one. It isn't white either, so on a
// sprite layer this throws.
void Properties::ClearColor(const char* name) const { Set(name, QColor()); }

// Local y grows upwards, while an item's y grows downwards from its top left corner. With a local
// rectangle at (-50, -20) of 100 by 40, the local point (10, 5) becomes (60, 15).
Vec2 WorldToItem(const Node& node, Vec2 world) {
  const Vec2 local = node.WorldToLocal(world);
  const Rect rect = node.LocalRect();
  return {local.x - rect.x, rect.y + rect.height - local.y};
}

}  // namespace coral::ui
