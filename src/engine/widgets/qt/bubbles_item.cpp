#include "engine/widgets/qt/bubbles_item.h"

#include <QQuickWindow>
#include <algorithm>
#include <cmath>

#include "engine/widgets/qt/pixel_grid.h"

namespace coral::ui {

void BubblesItem::SetPhase(qreal phase) {
  if (phase == phase_) return;
  phase_ = phase;
  if (!grid_ && window()) {
    grid_ = window()->findChild<PixelGrid*>(QString(), Qt::FindDirectChildrenOnly);
    if (grid_) connect(grid_, &PixelGrid::told, this, &BubblesItem::Told);
  }
  if (unseen_) {
    behind_ = true;
  } else {
    PlaceAll();
  }
  Q_EMIT phaseChanged();
}

void BubblesItem::Told() {
  unseen_ = grid_ && !grid_->Shows(*this);
  if (behind_ && !unseen_) PlaceAll();
}

void BubblesItem::itemChange(ItemChange change, const ItemChangeData& value) {
  QQuickItem::itemChange(change, value);
  if (change == ItemSceneChange) {
    // Another window's grid tells what its frames show.
    if (grid_) disconnect(grid_, &PixelGrid::told, this, &BubblesItem::Told);
    grid_ = nullptr;
    unseen_ = false;
    if (behind_) PlaceAll();
  } else if (change == ItemChildAddedChange) {
    // A repeater's bubble knows its index when it is added; the repeater itself, which has none, is no bubble.
    const QVariant index = value.item->property("index");
    if (!index.isValid()) return;
    bubbles_.push_back({value.item, index.toInt()});
    Place(bubbles_.back());
    // Its height sets where it rises from.
    connect(value.item, &QQuickItem::heightChanged, this, &BubblesItem::PlaceAll);
  } else if (change == ItemChildRemovedChange) {
    disconnect(value.item, &QQuickItem::heightChanged, this, &BubblesItem::PlaceAll);
    std::erase_if(bubbles_, [&](const Bubble& bubble) { return bubble.item == value.item || !bubble.item; });
  }
}

void BubblesItem::geometryChange(const QRectF& now, const QRectF& before) {
  QQuickItem::geometryChange(now, before);
  if (now.size() != before.size()) PlaceAll();
}

// Each bubble rises a whole number of times while the phase runs once, some faster than others, and each starts at a
// height of its own and at a place across the item of its own.
void BubblesItem::Place(Bubble& bubble) const {
  QQuickItem* item = bubble.item;
  if (item == nullptr) return;
  const double index = bubble.index;
  const double risen = std::fmod(phase_ * (3 + bubble.index % 4) + index * 0.37, 1);
  item->setX(width() * std::fmod(index * 0.618 + 0.05, 1) + 14 * std::sin(risen * 18 + index));
  item->setY((height() + item->height()) * (1 - risen) - item->height());
}

void BubblesItem::PlaceAll() {
  behind_ = false;
  for (Bubble& bubble : bubbles_) Place(bubble);
}

}  // namespace coral::ui
