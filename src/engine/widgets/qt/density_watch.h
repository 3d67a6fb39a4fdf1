// Keeps items sharp: has them drawn anew once the window or their own scale calls for more or fewer pixels.
#pragma once

#include <QPointer>
#include <QQuickWindow>
#include <QTransform>
#include <vector>

namespace coral::ui {

class RasterItem;

class DensityWatch : public QObject {
  Q_OBJECT

 public:
  explicit DensityWatch(QQuickWindow& window);

  // The pixels to a canvas unit that suit the item as it is shown now.
  qreal DensityOf(const QQuickItem& item) const;
  // The same for whatever that transform takes to the window's coordinates.
  qreal DensityAt(const QTransform& to_window) const;
  void Watch(RasterItem& item);

 private:
  // The window's pixels to a canvas unit.
  qreal Fit() const;
  void CheckSome();

  QQuickWindow& window_;
  std::vector<QPointer<RasterItem>> items_;
  size_t next_ = 0;
};

}  // namespace coral::ui
