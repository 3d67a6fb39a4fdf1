// A glowing line: one stretched and turned streak of light for each of its segments.
#pragma once

#include <QColor>
#include <QPolygonF>
#include <QQuickItem>

namespace coral::ui {

class LineItem : public QQuickItem {
  Q_OBJECT
  Q_PROPERTY(QPolygonF path MEMBER path_ NOTIFY lookChanged)
  Q_PROPERTY(QColor color MEMBER color_ NOTIFY lookChanged)
  Q_PROPERTY(qreal thickness MEMBER thickness_ NOTIFY lookChanged)

 public:
  LineItem();

 Q_SIGNALS:
  void lookChanged();

 private:
  QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData* data) override;

  QPolygonF path_;
  QColor color_{0x6e, 0xd2, 0xff};
  qreal thickness_ = 24;
};

}  // namespace coral::ui
