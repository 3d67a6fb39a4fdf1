// Shows the picture of a resource path, or an emoji.
#pragma once

#include <functional>

#include "engine/widgets/qt/artwork.h"
#include "engine/widgets/qt/fillable_item.h"

namespace coral::ui {

// What a picture's pixels show besides the picture itself. Each amount from 0 to 1.
struct PictureEffects {
  bool mirror = false;
  qreal flash = 0;
  qreal ice = 0;
  qreal frost = 0;
};

class PictureItem : public FillableItem {
  Q_OBJECT
  Q_PROPERTY(QString source MEMBER source_ WRITE SetSource NOTIFY pictureChanged)
  Q_PROPERTY(QString glyph MEMBER glyph_ WRITE SetGlyph NOTIFY pictureChanged)
  Q_PROPERTY(QPointF nativeSize READ NativeSize NOTIFY pictureChanged)
  Q_PROPERTY(Mode mode MEMBER mode_ NOTIFY effectChanged)
  Q_PROPERTY(bool mirror MEMBER mirror_ NOTIFY effectChanged)
  Q_PROPERTY(QPointF textureOffset MEMBER offset_ NOTIFY effectChanged)
  // Each from 0 to 1.
  Q_PROPERTY(qreal flash MEMBER flash_ NOTIFY effectChanged)
  Q_PROPERTY(qreal ice MEMBER ice_ NOTIFY effectChanged)
  Q_PROPERTY(qreal frost MEMBER frost_ NOTIFY effectChanged)
  Q_PROPERTY(qreal presence MEMBER presence_ NOTIFY effectChanged)

 public:
  // How the picture meets a rectangle of another shape.
  enum Mode { Fit, Stretch, Crop };
  Q_ENUM(Mode)

  PictureItem();

  void SetSource(const QString& source);
  void SetGlyph(const QString& glyph);
  QPointF NativeSize() const;

 Q_SIGNALS:
  void pictureChanged();
  void effectChanged();

 private:
  void componentComplete() override;
  void geometryChange(const QRectF& now, const QRectF& before) override;
  Drawing Draw() override;
  void Load();
  void SuggestSize();

  QString source_;
  QString glyph_;
  Artwork::Ptr artwork_;
  Mode mode_ = Fit;
  bool mirror_ = false;
  QPointF offset_;
  qreal flash_ = 0;
  qreal ice_ = 0;
  qreal frost_ = 0;
  qreal presence_ = 1;
};

// What the picture item draws, for whatever else draws pictures as it does: its rectangle within the item's, as the
// mode fits the picture's own size into it; the texture's key, but for the colour; the pixels, coloured by `tint`
// between the mirroring and the washes; and the copies that cover the frame once a texture offset has moved them.
QRectF PictureFrame(QSizeF picture, const QRectF& bounds, PictureItem::Mode mode);
QString PictureKey(const Artwork& artwork, QSize pixels, const PictureEffects& effects);
QImage RenderPicture(const Artwork& artwork, QSize pixels, const PictureEffects& effects,
                     const std::function<void(QImage&)>& tint);
RasterItem::Patches RepeatPicture(const QRectF& frame, QPointF offset);

}  // namespace coral::ui
