/*
 * Builds the scene graph nodes of a path: under one root, a transform node for each segment places
 * an image node that stretches the streak's texture along it. The segments share one texture, and
 * each update drops the old nodes and builds them all again.
 */
#include "engine/widgets/qt/line_item.h"

#include <QPainter>
#include <QSGImageNode>
#include <QSGTransformNode>

#include "engine/widgets/qt/artwork.h"
#include "engine/widgets/qt/texture_cache.h"
#include "engine/widgets/qt/window_service.h"

namespace coral::ui {
namespace {

constexpr QSize kStreakPixels{4, 32};

// Holds the texture for the image nodes beneath, which get only a bare pointer to it.
struct LineNode : QSGNode {
  TexturePtr streak;
};

// White along its middle, and fading through the colour towards both sides.
QImage RenderStreak(const QColor& color) {
  // The same colour at no opacity, so that towards the sides only the opacity changes and not the
  // hue.
  QColor clear = color;
  clear.setAlpha(0);
  const QColor core(255, 255, 255, color.alpha());
  QLinearGradient across(0, 0, 0, kStreakPixels.height());
  across.setStops({{0, clear}, {0.33, color}, {0.44, core}, {0.56, core}, {0.67, color}, {1, clear}});
  QImage image = BlankImage(kStreakPixels);
  QPainter(&image).fillRect(image.rect(), across);
  return image;
}

}  // namespace

LineItem::LineItem() {
  setFlag(ItemHasContents);
  connect(this, &LineItem::lookChanged, this, &QQuickItem::update);
}

QSGNode* LineItem::updatePaintNode(QSGNode* old, UpdatePaintNodeData* /*data*/) {
  // Deleted before the check, so that a path cut to fewer than two points leaves nothing drawn.
  delete old;
  if (path_.size() < 2) return nullptr;
  auto* line = new LineNode;
  line->streak = WindowService<TextureCache>(*window()).Shared("streak" + color_.name(QColor::HexArgb),
                                                               [this] { return RenderStreak(color_); });
  for (qsizetype i = 1; i < path_.size(); ++i) {
    const QLineF segment(path_[i - 1], path_[i]);
    QSGImageNode* streak = window()->createImageNode();
    streak->setTexture(line->streak.get());
    streak->setFiltering(QSGTexture::Linear);
    streak->setSourceRect(QRectF({}, kStreakPixels));
    // A little overlap closes the gap at a bend.
    const qreal overlap = thickness_ / 12;
    // Lies along the x axis with its middle on y = 0, so that turning it about the segment's start
    // keeps it centred. At a thickness of 24 the overlap is 2, and a segment of 100 gets x from -2
    // to 102 and y from -12 to 12.
    streak->setRect(-overlap, -thickness_ / 2, segment.length() + 2 * overlap, thickness_);

    auto* place = new QSGTransformNode;
    // Points are turned first and then moved. QLineF counts angles counter-clockwise and rotate()
    // turns clockwise with y down, hence the minus.
    place->setMatrix(QTransform::fromTranslate(segment.x1(), segment.y1()).rotate(-segment.angle()));
    place->appendChildNode(streak);
    line->appendChildNode(place);
  }
  return line;
}

}  // namespace coral::ui
