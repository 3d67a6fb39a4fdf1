#include "engine/qt/qml_types.h"

#include <QQmlEngine>
#include <mutex>

#include "engine/node.h"
#include "engine/qt/edge_attached.h"
#include "engine/qt/qml_cache.h"
#include "engine/qt/safe_area_insets.h"
#include "engine/runtime.h"

namespace coral {

const NodeAttached* NodeAttached::Of(const QObject& item) {
  return qobject_cast<const NodeAttached*>(qmlAttachedPropertiesObject<NodeAttached>(&item, false));
}

void RegisterEngineTypes() {
  // Qt keeps its types for the life of the process.
  // NOLINTNEXTLINE(cppcoreguidelines-avoid-non-const-global-variables)
  static std::once_flag registered;
  std::call_once(registered, [] {
    RegisterUncreatableQmlType<NodeAttached>("Coral.Kit", "Node", "Node has only attached properties");
    RegisterQmlType<Behaviour>("Coral.Kit", "Behaviour");
    RegisterQmlType<Prefab>("Coral.Kit", "Prefab");
    RegisterUncreatableQmlType<EdgeAttached>("Coral.Kit", "Edge", "Edge has only attached properties");
    // The running engine's insets; a QML engine without one, as a tool's, reads none.
    qmlRegisterSingletonType<SafeAreaInsets>("Coral.Kit", 1, 0, "SafeArea", [](QQmlEngine*, QJSEngine*) -> QObject* {
      Runtime* runtime = Runtime::Find();
      if (!runtime) return new SafeAreaInsets;
      QJSEngine::setObjectOwnership(runtime->safe_area.get(), QJSEngine::CppOwnership);
      return runtime->safe_area.get();
    });
    NoteQmlType({"Coral.Kit", "SafeArea", &SafeAreaInsets::staticMetaObject});
  });
}

}  // namespace coral
