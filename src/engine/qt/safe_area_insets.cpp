/*
 * Works out the sizes left within the insets and signals the templates once all values are stored.
 */
#include "engine/qt/safe_area_insets.h"

#include <algorithm>

namespace coral {

// Insets of 50 and 20 on a canvas of 1000 leave 900 here, but 930 in `width_`.
qreal SafeAreaInsets::CentredWidth() const { return std::max(canvas_width_ - 2 * std::max(left_, right_), 0.0); }

void SafeAreaInsets::Set(qreal canvas_width, qreal canvas_height, qreal left, qreal top, qreal right, qreal bottom) {
  const qreal width = std::max(canvas_width - left - right, 0.0);
  const qreal height = std::max(canvas_height - top - bottom, 0.0);
  if (canvas_width == canvas_width_ && width == width_ && height == height_ && left == left_ && top == top_ &&
      right == right_ && bottom == bottom_) {
    return;
  }
  canvas_width_ = canvas_width;
  width_ = width;
  height_ = height;
  left_ = left;
  top_ = top;
  right_ = right;
  bottom_ = bottom;
  Q_EMIT changed();
}

}  // namespace coral
