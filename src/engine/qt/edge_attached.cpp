/*
 * Places the item anew when something its position rests on changes: its own size, its parent or
 * that parent's size, the insets or a held distance. Each of these ends in `Place`, and
 * `FollowParent` first moves the size connections over to a new parent.
 */
#include "engine/qt/edge_attached.h"

#include "engine/node.h"
#include "engine/qt/safe_area_insets.h"
#include "engine/runtime.h"

namespace coral {

namespace {

const SafeAreaInsets* Insets() {
  const Runtime* runtime = Runtime::Find();
  return runtime ? runtime->safe_area.get() : nullptr;
}

}  // namespace

EdgeAttached::EdgeAttached(QObject* object) : QObject(object), item_(qobject_cast<QQuickItem*>(object)) {
  if (!item_) return;
  connect(item_, &QQuickItem::parentChanged, this, [this] { FollowParent(); });
  connect(item_, &QQuickItem::widthChanged, this, [this] { Place(); });
  connect(item_, &QQuickItem::heightChanged, this, [this] { Place(); });
  if (const SafeAreaInsets* insets = Insets()) connect(insets, &SafeAreaInsets::changed, this, [this] { Place(); });
  FollowParent();
}

void EdgeAttached::Hold(std::optional<qreal>& side, qreal distance) {
  side = distance;
  Place();
}

void EdgeAttached::FollowParent() {
  disconnect(parent_width_);
  disconnect(parent_height_);
  parent_ = item_ ? item_->parentItem() : nullptr;
  if (parent_) {
    parent_width_ = connect(parent_, &QQuickItem::widthChanged, this, [this] { Place(); });
    parent_height_ = connect(parent_, &QQuickItem::heightChanged, this, [this] { Place(); });
  }
  Place();
}

void EdgeAttached::Place() {
  if (!item_ || !parent_) return;
  const SafeAreaInsets none;
  const SafeAreaInsets& insets = Insets() ? *Insets() : none;
  // An axis with neither side given is left alone, so the item's own x or y stands there.
  if (left_) {
    item_->setX(insets.Left() + *left_);
  } else if (right_) {
    // In a parent 1000 wide with a right inset of 30, a distance of 40 puts an item 100 wide at
    // 1000 - 30 - 40 - 100 = 830.
    item_->setX(parent_->width() - insets.Right() - *right_ - item_->width());
  }
  if (top_) {
    item_->setY(insets.Top() + *top_);
  } else if (bottom_) {
    item_->setY(parent_->height() - insets.Bottom() - *bottom_ - item_->height());
  }
}

}  // namespace coral
