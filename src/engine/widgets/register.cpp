/*
 * Hands the item types to QML's Coral.Kit module and the components to the engine, the first once
 * per process and the second on each call.
 */
#include "engine/widgets/register.h"

#include <QQmlEngine>
#include <mutex>

#include "engine/qt/qml_cache.h"
#include "engine/widgets/button.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/label.h"
#include "engine/widgets/line.h"
#include "engine/widgets/qt/bubbles_item.h"
#include "engine/widgets/qt/input_bridge.h"
#include "engine/widgets/qt/line_item.h"
#include "engine/widgets/qt/picture_item.h"
#include "engine/widgets/qt/plate_item.h"
#include "engine/widgets/qt/text_item.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/sprite.h"
#include "engine/widgets/toggle.h"
#include "engine/widgets/toggle_group.h"

namespace coral {
namespace {

// The fold registers the types one after another, each under the name that TypeName gives it.
template <class... T>
void RegisterKitTypes() {
  (RegisterQmlType<T>("Coral.Kit", TypeName<T>().c_str()), ...);
}

}  // namespace

void RegisterWidgets() {
  using namespace ui;
  // Qt keeps its types for the life of the process.
  // NOLINTNEXTLINE(cppcoreguidelines-avoid-non-const-global-variables)
  static std::once_flag registered;
  // A second call skips these, and one made from another thread meanwhile waits until they are
  // registered.
  std::call_once(registered, RegisterKitTypes<BubblesItem, InputBridge, LineItem, PictureItem, PlateItem, TextItem>);
  RegisterComponents<Button, Image, InputField, Label, Line, ScrollView, Slider, Sprite, Toggle, ToggleGroup>();
}

}  // namespace coral
