#include "engine/widgets/qt/pixel_effects.h"

#include <QPainter>
#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numbers>
#include <span>

#include "engine/widgets/qt/artwork.h"

namespace coral::ui {
namespace {

std::span<QRgb> Row(QImage& image, int y) {
  return {reinterpret_cast<QRgb*>(image.scanLine(y)), static_cast<size_t>(image.width())};
}

void Cover(QImage& image, const QColor& color, QPainter::CompositionMode mode) {
  QPainter painter(&image);
  painter.setCompositionMode(mode);
  painter.fillRect(image.rect(), color);
}

}  // namespace

void Multiply(QImage& image, const QColor& top, const QColor& bottom, qreal top_row, qreal bottom_row) {
  const QRgb from = qPremultiply(top.rgba());
  const QRgb to = qPremultiply(bottom.rgba());
  for (int y = 0; y < image.height(); ++y) {
    // A flat picture has no height for the gradient to run along: it takes the bottom colour.
    const qreal along =
        bottom_row <= top_row ? 1.0 : qBound(0.0, (y - top_row) / std::max(1.0, bottom_row - top_row), 1.0);
    const auto factor = [&](int (*channel)(QRgb)) { return qRound(std::lerp(channel(from), channel(to), along)); };
    const int red = factor(qRed), green = factor(qGreen), blue = factor(qBlue), alpha = factor(qAlpha);
    for (QRgb& pixel : Row(image, y)) {
      pixel = qRgba(qRed(pixel) * red / 255, qGreen(pixel) * green / 255, qBlue(pixel) * blue / 255,
                    qAlpha(pixel) * alpha / 255);
    }
  }
}

void Desaturate(QImage& image) {
  for (int y = 0; y < image.height(); ++y) {
    for (QRgb& pixel : Row(image, y)) {
      // A little darker and cooler than plain grey, to sit well on the blue panels.
      const int grey = qGray(pixel);
      pixel = qRgba(grey * 13 / 16, grey * 14 / 16, grey * 15 / 16, qAlpha(pixel));
    }
  }
}

void Wash(QImage& image, const QColor& color, qreal amount) {
  if (amount <= 0) return;
  QColor wash = color;
  wash.setAlphaF(static_cast<float>(std::min(amount, 1.0)));
  Cover(image, wash, QPainter::CompositionMode_SourceAtop);
}

void Outline(QImage& image, const QColor& color, int width) {
  constexpr int kStamps = 12;
  QImage shape = image;
  Cover(shape, color, QPainter::CompositionMode_SourceIn);
  QImage outlined = BlankImage(image.size());
  QPainter painter(&outlined);
  for (int i = 0; i < kStamps; ++i) {
    const qreal angle = 2 * std::numbers::pi * i / kStamps;
    painter.drawImage(qRound(width * std::cos(angle)), qRound(width * std::sin(angle)), shape);
  }
  painter.drawImage(0, width + 1, shape);
  painter.drawImage(0, 0, image);
  painter.end();
  image = outlined;
}

QRect ShownBounds(const QImage& image) {
  const QImage argb = image.format() == QImage::Format_ARGB32_Premultiplied || image.format() == QImage::Format_ARGB32
                          ? image
                          : image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  int left = argb.width();
  int right = -1;
  int top = argb.height();
  int bottom = -1;
  for (int y = 0; y < argb.height(); ++y) {
    const std::span line(reinterpret_cast<const QRgb*>(argb.constScanLine(y)), static_cast<size_t>(argb.width()));
    for (int x = 0; x < argb.width(); ++x) {
      if (qAlpha(line[static_cast<size_t>(x)]) == 0) continue;
      left = std::min(left, x);
      right = std::max(right, x);
      top = std::min(top, y);
      bottom = std::max(bottom, y);
    }
  }
  if (right < 0) return QRect(0, 0, 1, 1) & argb.rect();
  return QRect(QPoint(left, top), QPoint(right, bottom)).adjusted(-1, -1, 1, 1) & argb.rect();
}

std::vector<QPointF> ShownOutline(const QImage& image) {
  const QImage argb = image.format() == QImage::Format_ARGB32_Premultiplied || image.format() == QImage::Format_ARGB32
                          ? image
                          : image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  const auto width = static_cast<qreal>(argb.width());
  const auto height = static_cast<qreal>(argb.height());
  std::vector<QPointF> outline = {{0, 0}, {width, 0}, {width, height}, {0, height}};
  if (argb.isNull()) return outline;
  // The rectangle cut by a side in each of these directions, turned as the image is stretched, so that an ellipse
  // that fills the image is held closely; with its four sides, that makes at most eight corners. More corners fill
  // fewer pixels with more triangles, which cost Mesa more than the pixels that they save.
  constexpr size_t kCuts = kOutlineCorners - 4;
  constexpr std::array<qreal, kCuts> kDegrees = {45, 135, 225, 315};
  std::array<QPointF, kCuts> normals;
  std::array<qreal, kCuts> reach;
  reach.fill(-std::numeric_limits<qreal>::infinity());
  for (size_t k = 0; k < kCuts; ++k) {
    const qreal angle = kDegrees[k] * std::numbers::pi / 180;
    normals[k] = {std::cos(angle) / width, std::sin(angle) / height};
  }
  // Linear filtering reads a pixel up to one pixel from its centre on each axis, so each pixel that shows reaches
  // the square of side 2 around its centre. A row's farthest reach in any direction is at its first or last such
  // pixel.
  bool any = false;
  for (int y = 0; y < argb.height(); ++y) {
    const std::span line(reinterpret_cast<const QRgb*>(argb.constScanLine(y)), static_cast<size_t>(argb.width()));
    int first = 0;
    while (first < argb.width() && qAlpha(line[static_cast<size_t>(first)]) == 0) ++first;
    if (first == argb.width()) continue;
    int last = argb.width() - 1;
    while (qAlpha(line[static_cast<size_t>(last)]) == 0) --last;
    any = true;
    for (const int x : {first, last}) {
      const QPointF centre(x + 0.5, y + 0.5);
      for (size_t k = 0; k < kCuts; ++k) {
        const QPointF& n = normals[k];
        reach[k] = std::max(reach[k], QPointF::dotProduct(n, centre) + std::abs(n.x()) + std::abs(n.y()));
      }
    }
  }
  if (!any) return outline;
  for (size_t k = 0; k < kCuts; ++k) {
    const QPointF& n = normals[k];
    const auto side = [&](const QPointF& p) { return QPointF::dotProduct(n, p) - reach[k]; };
    std::vector<QPointF> kept;
    for (size_t i = 0; i < outline.size(); ++i) {
      const QPointF& from = outline[i];
      const QPointF& to = outline[(i + 1) % outline.size()];
      const qreal a = side(from);
      const qreal b = side(to);
      if (a <= 0) kept.push_back(from);
      if ((a < 0 && b > 0) || (a > 0 && b < 0)) kept.push_back(from + (to - from) * (a / (a - b)));
    }
    outline = std::move(kept);
  }
  size_t start = 0;
  qreal longest = -1;
  for (size_t i = 0; i < outline.size(); ++i) {
    for (size_t j = i + 1; j < outline.size(); ++j) {
      const QPointF d = outline[j] - outline[i];
      if (const qreal length = QPointF::dotProduct(d, d); length > longest) {
        longest = length;
        start = i;
      }
    }
  }
  std::rotate(outline.begin(), outline.begin() + static_cast<std::ptrdiff_t>(start), outline.end());
  return outline;
}

void KeepSector(QImage& image, qreal fraction, bool clockwise) {
  // Qt counts sixteenths of a degree, anticlockwise from three o'clock.
  constexpr int kTurn = 360 * 16;
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setCompositionMode(QPainter::CompositionMode_DestinationOut);
  painter.setPen(Qt::NoPen);
  painter.setBrush(Qt::black);
  const QRect around = image.rect().adjusted(-image.width(), -image.height(), image.width(), image.height());
  painter.drawPie(around, kTurn / 4, qRound((1 - fraction) * kTurn) * (clockwise ? 1 : -1));
}

}  // namespace coral::ui
