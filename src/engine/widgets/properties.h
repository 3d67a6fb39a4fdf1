// The properties of a widget's QML item, by name and in our own types. The item is the one place that holds them.
#pragma once

#include <string>
#include <string_view>

#include "engine/component.h"

class QVariant;

namespace coral::ui {

// Every call throws when the item has no such property.
class Properties {
 public:
  explicit Properties(const Component& widget) : node_(widget.GetNode()) {}

  bool Flag(const char* name) const;
  float Number(const char* name) const;
  std::string Text(const char* name) const;
  Vec2 Point(const char* name) const;
  Color GetColor(const char* name) const;

  void SetFlag(const char* name, bool flag) const;
  void SetNumber(const char* name, double number) const;
  void SetText(const char* name, std::string_view text) const;
  void SetPoint(const char* name, Vec2 point) const;
  void SetColor(const char* name, Color color) const;
  void ClearColor(const char* name) const;

  QVariant Get(const char* name) const;
  void Set(const char* name, const QVariant& value) const;

 private:
  const Node& node_;
};

// A world point in the coordinates of the node's item: from its top left corner, y down.
Vec2 WorldToItem(const Node& node, Vec2 world);

}  // namespace coral::ui
