// A strip of what lies under a screen, drawn from the texture of a take (an item that provides a texture) pixel for
// pixel, sampled without filtering, and dimmed by a scrim's colour where one is given (without one, by a shader that
// only samples it). Where the take is wholly opaque (`opaque`: the lobby's opaque sea lies under all of it) and nothing
// above the strip fades it, it is drawn without blending: Qt's renderer, kept off the depth buffer for the hall, blends
// every node otherwise, and Mesa's software fill then reads and mixes every pixel that it writes.
#pragma once

#include <QVector4D>

#include <QPointer>
#include <QQuickItem>
#include <QRectF>
#include <QVariantList>
#include <vector>

namespace coral {

class StripItem final : public QQuickItem {
  Q_OBJECT
  // The take whose texture is drawn.
  Q_PROPERTY(QObject* source READ Source WRITE SetSource)
  // The scrim's colour, premultiplied, laid over the picture; none at rest.
  Q_PROPERTY(QVector4D dim READ Dim WRITE SetDim)
  // Every texel of the take is wholly opaque.
  Q_PROPERTY(bool opaque READ Opaque WRITE SetOpaque)
  // The texture's first row is the picture's bottom one, as a take drawn the way up the window is lies.
  Q_PROPERTY(bool flipped READ Flipped WRITE SetFlipped)
  // The parts of the item that it draws, in its own coordinates, each from its own place in the picture, in one draw:
  // the whole item when none are given.
  Q_PROPERTY(QVariantList pieces READ PiecesList)

 public:
  explicit StripItem(QQuickItem* parent = nullptr);

  QObject* Source() const { return source_; }
  void SetSource(QObject* source);
  QVector4D Dim() const { return dim_; }
  void SetDim(const QVector4D& dim);
  bool Opaque() const { return opaque_; }
  void SetOpaque(bool opaque);
  bool Flipped() const { return flipped_; }
  void SetFlipped(bool flipped);
  // Draws only these parts of the item, each sampling its own place in the picture; none draws the whole item.
  void SetPieces(std::vector<QRectF> pieces);
  QVariantList PiecesList() const;

 protected:
  QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData* data) override;

 private:
  QPointer<QQuickItem> source_;
  QMetaObject::Connection texture_changed_;
  QVector4D dim_;
  bool opaque_ = false;
  bool flipped_ = false;
  std::vector<QRectF> pieces_;
};

}  // namespace coral
