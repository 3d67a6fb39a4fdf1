/*
 * Keeps the points in world units and converts them to the item's coordinates when they are set
 * and again at each late update, so the line stays put in the world when its node moves.
 */
#include "engine/widgets/line.h"

#include <QPolygonF>
#include <QVariant>

#include "engine/widgets/properties.h"

namespace coral::ui {

void Line::SetPoints(std::vector<Vec2> world_points) {
  points_ = std::move(world_points);
  Place();
}

void Line::Place() {
  QPolygonF path;
  for (const Vec2 world : points_) {
    const Vec2 point = WorldToItem(GetNode(), world);
    path.append({point.x, point.y});
  }
  Properties(*this).Set("path", path);
}

}  // namespace coral::ui
