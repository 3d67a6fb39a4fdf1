// Loads one template against one of two shapes of a type, with Qt's cache either in the folder of the noted types or,
// as the engine kept it before, in the folder given itself. The template sets 7 through an alias of the level of its
// child named "child"; the probe fails, saying why, when the template makes nothing or the child's level is not 7.
//   qml_cache_probe (before|after) (keyed|flat) CACHE_FOLDER TEMPLATE
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlListProperty>
#include <QUrl>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

#include "engine/qt/qml_cache.h"

namespace before {

// The shape a template was first compiled against.
class Holder : public QObject {
  Q_OBJECT
  Q_PROPERTY(int level MEMBER level)
  Q_PROPERTY(QQmlListProperty<QObject> content READ Content)
  Q_CLASSINFO("DefaultProperty", "content")

 public:
  QQmlListProperty<QObject> Content() { return {this, &content_}; }
  int level = 0;

 private:
  QList<QObject*> content_;
};

}  // namespace before

namespace after {

// The same type once it gained a property, as a widget gains one in an update.
class Holder : public QObject {
  Q_OBJECT
  Q_PROPERTY(bool hidden MEMBER hidden)
  Q_PROPERTY(int level MEMBER level)
  Q_PROPERTY(QQmlListProperty<QObject> content READ Content)
  Q_CLASSINFO("DefaultProperty", "content")

 public:
  QQmlListProperty<QObject> Content() { return {this, &content_}; }
  bool hidden = false;
  int level = 0;

 private:
  QList<QObject*> content_;
};

}  // namespace after

int main(int argc, char** argv) {
  if (argc != 5) {
    std::fputs("usage: qml_cache_probe (before|after) (keyed|flat) CACHE_FOLDER TEMPLATE\n", stderr);
    return 2;
  }
  const std::string_view shape = argv[1];
  const bool keyed = std::string_view(argv[2]) == "keyed";
  setenv("QML_DISK_CACHE_PATH", argv[3], 1);
  QGuiApplication app(argc, argv);
  if (shape == "before") {
    coral::RegisterQmlType<before::Holder>("Probe", "Holder");
  } else {
    coral::RegisterQmlType<after::Holder>("Probe", "Holder");
  }
  if (keyed) coral::UseQmlCacheForNotedTypes();
  QQmlEngine engine;
  QQmlComponent component(&engine, QUrl::fromLocalFile(QString::fromLocal8Bit(argv[4])));
  const std::unique_ptr<QObject> made(component.create());
  if (!made) {
    std::fputs(component.errorString().toLocal8Bit().constData(), stdout);
    return 1;
  }
  const auto* child = made->findChild<QObject*>("child");
  const int level = child ? child->property("level").toInt() : -1;
  if (level != 7) {
    std::printf("the alias set the child's level to %d, not 7\n", level);
    return 1;
  }
  return 0;
}

#include "qml_cache_probe.moc"
