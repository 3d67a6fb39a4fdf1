#include "framework/ui/ui_path_defines.h"

#include "base/log.h"
#include "framework/core/sys_defines.h"
#include "framework/core/ui_types/main_ui.h"

namespace coral::ui_path_defines {

std::string GetPrefabPathByType(UIType type, std::string_view component) {
  if (type == enum_ui_type::None) log::Warn("没有该类型的预制:{0}", NameOf(type));
  const std::string_view name = component.empty() ? NameOf(type) : component;
  // Only the lobby comes in several styles.
  if (name == NameOf(enum_ui_type::MainUI)) return Format("{0}{1}_{2}", SysDefines::kUiprefab, name, Sys().hall_style);
  return Format("{0}{1}", SysDefines::kUiprefab, name);
}

std::string GetUIScriptByType(UIType type, std::string_view component) {
  if (type == enum_ui_type::None) log::Warn("没有该类型对应的脚本:{0}", NameOf(type));
  return std::string(component.empty() ? NameOf(type) : component);
}

}  // namespace coral::ui_path_defines
