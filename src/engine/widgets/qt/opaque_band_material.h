// Draws bands of opaque colours, each corner of its own colour, without blending them over what lies under them
// while nothing above them fades them. Qt's renderer, kept off the depth buffer for the hall, draws every node with
// blending on, opaque or not, and Mesa's software fill then reads and mixes every pixel that it writes.
#pragma once

#include <QSGMaterial>

namespace coral::ui {

// The vertices are Qt's coloured points (`QSGGeometry::defaultAttributes_ColoredPoint2D`), each colour premultiplied
// and wholly opaque: what is drawn with it replaces the pixels under it.
class OpaqueBandMaterial final : public QSGMaterial {
 public:
  OpaqueBandMaterial() = default;

  QSGMaterialType* type() const override;
  QSGMaterialShader* createShader(QSGRendererInterface::RenderMode mode) const override;
  int compare(const QSGMaterial* other) const override;
};

}  // namespace coral::ui
