// What a template's `Track` says: one number of an item, set from keys along its clip.
#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QString>

namespace coral {

class TrackDeclaration : public QObject {
  Q_OBJECT
  Q_PROPERTY(QQuickItem* target READ Target WRITE SetTarget NOTIFY declarationChanged)
  Q_PROPERTY(QString property MEMBER property_ NOTIFY declarationChanged)
  Q_PROPERTY(QList<qreal> keys MEMBER keys_ NOTIFY declarationChanged)
  Q_PROPERTY(QList<qreal> times MEMBER times_ NOTIFY declarationChanged)
  Q_PROPERTY(bool smooth MEMBER smooth_ NOTIFY declarationChanged)

 public:
  QQuickItem* Target() const { return target_; }
  void SetTarget(QQuickItem* target) {
    target_ = target;
    Q_EMIT declarationChanged();
  }
  const QString& Property() const { return property_; }
  const QList<qreal>& Keys() const { return keys_; }
  // Fractions of the clip's length, one a key; empty for evenly spaced keys.
  const QList<qreal>& Times() const { return times_; }
  bool Smooth() const { return smooth_; }

 Q_SIGNALS:
  void declarationChanged();

 private:
  QPointer<QQuickItem> target_;
  QString property_;
  QList<qreal> keys_;
  QList<qreal> times_;
  bool smooth_ = false;
};

}  // namespace coral
