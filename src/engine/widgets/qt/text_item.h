// Outlined text. It reads the markup itself: Qt's would fetch any <img> that a nickname holds.
#pragma once

#include "engine/widgets/qt/markup.h"
#include "engine/widgets/qt/raster_item.h"

namespace coral::ui {

class TextBlock;

class TextItem : public RasterItem {
  Q_OBJECT
  Q_PROPERTY(QString text MEMBER text_ NOTIFY textChanged)
  Q_PROPERTY(QString plainText READ PlainText NOTIFY textChanged)
  Q_PROPERTY(int size MEMBER size_ NOTIFY sizeChanged)
  Q_PROPERTY(QString family MEMBER family_ NOTIFY styleChanged)
  Q_PROPERTY(QString emojiFamily MEMBER emoji_family_ NOTIFY styleChanged)
  Q_PROPERTY(bool bold MEMBER bold_ NOTIFY styleChanged)
  Q_PROPERTY(qreal lineHeight MEMBER line_height_ NOTIFY styleChanged)
  Q_PROPERTY(QColor outline MEMBER outline_ NOTIFY styleChanged)
  Q_PROPERTY(int align MEMBER align_ NOTIFY styleChanged)
  Q_PROPERTY(int valign MEMBER valign_ NOTIFY styleChanged)
  Q_PROPERTY(bool wrap MEMBER wrap_ NOTIFY styleChanged)
  Q_PROPERTY(bool fit MEMBER fit_ NOTIFY styleChanged)
  Q_PROPERTY(bool elide MEMBER elide_ NOTIFY styleChanged)
  // Asked, never bound: whether the text as drawn reaches past the item's width (or a wrapped one past its height).
  Q_PROPERTY(bool overflows READ Overflows)

 public:
  TextItem();

  QString PlainText() const { return markup_.text; }
  bool Overflows() const;

 Q_SIGNALS:
  void textChanged();
  void sizeChanged();
  void styleChanged();

 private:
  void componentComplete() override;
  void geometryChange(const QRectF& now, const QRectF& before) override;
  Drawing Draw() override;
  void Measure();
  QSizeF Wanted() const;
  QFont Font() const;
  // Breaks, shrinks and cuts the text to the item. Answers the scale to draw it at.
  qreal Arrange(TextBlock& block) const;
  QImage Render(const TextBlock& block, qreal scale, QSizeF pixel, QSize pixels, int margin) const;
  int OutlinePixels(qreal scale) const;

  QString text_;
  Markup markup_;
  int size_ = 1;
  QString family_;
  QString emoji_family_;
  bool bold_ = true;
  qreal line_height_ = 1.3;
  QColor outline_;
  int align_ = Qt::AlignLeft;
  int valign_ = Qt::AlignVCenter;
  bool wrap_ = false;
  bool fit_ = false;
  bool elide_ = false;
  // A width bound to the implicit one comes back into Measure while it sets the size.
  bool measuring_ = false;
  bool measure_again_ = false;
  // Counts the changes, and so names the present look.
  int revision_ = 0;
};

}  // namespace coral::ui
