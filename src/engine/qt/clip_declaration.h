// What a template's `Clip` says: a named stretch of time and the tracks that it drives.
#pragma once

#include <QList>
#include <QObject>
#include <QQmlListProperty>
#include <QString>

#include "engine/qt/track_declaration.h"

namespace coral {

// Takes the values that QML writes into one clip and gives them to C++ through read-only getters;
// objects nested in the clip without a property name land in `tracks_`, the default property.
class ClipDeclaration : public QObject {
  Q_OBJECT
  Q_PROPERTY(QString name MEMBER name_ NOTIFY declarationChanged)
  Q_PROPERTY(qreal length MEMBER length_ NOTIFY declarationChanged)
  Q_PROPERTY(bool loop MEMBER loop_ NOTIFY declarationChanged)
  Q_PROPERTY(QString next MEMBER next_ NOTIFY declarationChanged)
  Q_PROPERTY(QQmlListProperty<coral::TrackDeclaration> tracks READ Tracks)
  Q_CLASSINFO("DefaultProperty", "tracks")

 public:
  const QString& Name() const { return name_; }
  qreal Length() const { return length_; }
  bool Loop() const { return loop_; }
  const QString& Next() const { return next_; }
  // Works on `tracks_` itself, so a track that QML appends shows in `TrackList()` at once, without
  // `declarationChanged`.
  QQmlListProperty<TrackDeclaration> Tracks() { return {this, &tracks_}; }
  const QList<TrackDeclaration*>& TrackList() const { return tracks_; }

 Q_SIGNALS:
  void declarationChanged();

 private:
  QString name_;
  qreal length_ = 0;
  bool loop_ = false;
  QString next_;
  // In the order appended; the class never deletes them.
  QList<TrackDeclaration*> tracks_;
};

}  // namespace coral
