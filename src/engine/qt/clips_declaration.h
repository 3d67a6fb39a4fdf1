// What a template's `Clips` says: the clips of its node and the one that plays whenever the node is shown.
#pragma once

#include <QList>
#include <QObject>
#include <QQmlListProperty>
#include <QString>

#include "engine/qt/clip_declaration.h"

namespace coral {

// The template loader finds one among the child objects of a node's item and hands it to frame::AttachClips.
class ClipsDeclaration : public QObject {
  Q_OBJECT
  Q_PROPERTY(QString initial MEMBER initial_ NOTIFY declarationChanged)
  Q_PROPERTY(QQmlListProperty<coral::ClipDeclaration> clips READ Clips)
  Q_CLASSINFO("DefaultProperty", "clips")

 public:
  const QString& Initial() const { return initial_; }
  QQmlListProperty<ClipDeclaration> Clips() { return {this, &clips_}; }
  const QList<ClipDeclaration*>& ClipList() const { return clips_; }

 Q_SIGNALS:
  void declarationChanged();

 private:
  QString initial_;
  QList<ClipDeclaration*> clips_;
};

}  // namespace coral
