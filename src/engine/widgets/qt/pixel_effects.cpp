#include "engine/widgets/qt/pixel_effects.h"

#include <QPainter>
#include <cmath>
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
