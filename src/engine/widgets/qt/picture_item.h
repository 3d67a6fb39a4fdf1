// Shows the picture of a resource path, or an emoji.
#pragma once

#include "engine/widgets/qt/artwork.h"
#include "engine/widgets/qt/fillable_item.h"

namespace coral::ui {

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
  QImage Render(QSize pixels) const;
  Patches Repeat(const QRectF& frame) const;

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

}  // namespace coral::ui
