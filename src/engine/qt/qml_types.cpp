#include "engine/qt/qml_types.h"

#include <QQmlEngine>
#include <mutex>

namespace coral {

const NodeAttached* NodeAttached::Of(const QObject& item) {
  return qobject_cast<const NodeAttached*>(qmlAttachedPropertiesObject<NodeAttached>(&item, false));
}

void RegisterEngineTypes() {
  // Qt keeps its types for the life of the process.
  static std::once_flag registered;
  std::call_once(registered, [] {
    qmlRegisterUncreatableType<NodeAttached>("Coral.Kit", 1, 0, "Node", "Node has only attached properties");
    qmlRegisterType<Behaviour>("Coral.Kit", 1, 0, "Behaviour");
    qmlRegisterType<Prefab>("Coral.Kit", 1, 0, "Prefab");
  });
}

}  // namespace coral
