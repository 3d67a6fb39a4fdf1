#include "engine/qt/safe_area_insets.h"

namespace coral {

void SafeAreaInsets::Set(qreal left, qreal top, qreal right, qreal bottom) {
  if (left == left_ && top == top_ && right == right_ && bottom == bottom_) return;
  left_ = left;
  top_ = top;
  right_ = right;
  bottom_ = bottom;
  Q_EMIT changed();
}

}  // namespace coral
