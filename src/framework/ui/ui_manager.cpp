#include "framework/ui/ui_manager.h"

#include <algorithm>

#include "base/log.h"
#include "content/assets/res_manager.h"
#include "framework/core/module_manager.h"
#include "framework/core/ui_types/loading_ui.h"
#include "framework/core/ui_types/message_box_ui.h"
#include "framework/ui/base_ui.h"
#include "framework/ui/dialogs/message_box_module.h"
#include "framework/ui/dialogs/message_box_ui.h"
#include "framework/ui/game_controller.h"
#include "framework/ui/ui_path_defines.h"

namespace coral {

void UIManager::OpenUI(UIType type, const ValueList& params) { Create(type, {}, params); }

void UIManager::OpenUI(bool close_others, const Types& types, std::string_view component, const ValueList& params) {
  if (close_others) CloseUIAll();
  for (auto type = types.rbegin(); type != types.rend(); ++type) Create(*type, component, params);
}

void UIManager::OpenUICloseOthers(UIType type, const ValueList& params) { OpenUI(true, {type}, {}, params); }

void UIManager::LoadScene(UIType screen, EnumSceneType scene) {
  OpenUI(enum_ui_type::LoadingUI, {true, screen, scene});
}

void UIManager::SwitchScreen(UIType screen) { OpenUI(enum_ui_type::LoadingUI, {false, screen}); }

void UIManager::OpenMessageBoxUI(MessageBoxRequest request) {
  if (request.title.empty()) request.title = "温馨提示";
  // The box is needed before the launch has loaded the modules.
  Modules().LoadModule<MessageBoxModule>().request = std::move(request);
  if (const Ref<MessageBoxUI> box = FindUI<MessageBoxUI>()) {
    box->Redraw();
  } else {
    OpenUI(enum_ui_type::MessageBoxUI);
  }
}

void UIManager::Create(UIType type, std::string_view component, const ValueList& params) {
  if (FindUIByUIType(type)) return;
  const Ref<Node> node =
      Resources().LoadInstance(ui_path_defines::GetPrefabPathByType(type, component), &Controller().UIParent());
  if (!node) return;

  // Entered first, so that the screen's own hooks find it open, and can close it.
  dic_open_uis_.push_back({type, node});
  try {
    if (!node->Get<BaseUI>()) node->Add(ui_path_defines::GetUIScriptByType(type, component));
    node->Require<BaseUI>().SetUIWhenOpening(params);
  } catch (const std::exception&) {
    Forget(*node);
    node->Destroy();
    throw;
  }
}

void UIManager::CloseUI(UIType type) {
  if (const Ref<Node> screen = Lookup(type)) CloseScreen(*screen);
}

void UIManager::CloseUI(const Types& types) {
  for (const UIType type : types) CloseUI(type);
}

void UIManager::CloseUIAll(UIType except) {
  for (const auto open = dic_open_uis_; const auto& [type, node] : open) {
    if (node && type != except) CloseScreen(*node);
  }
}

void UIManager::CloseScreen(Node& screen) {
  if (!Forget(screen)) return;
  if (const Ref<BaseUI> component = screen.Get<BaseUI>()) {
    component->Release();
  } else {
    screen.Destroy();
  }
}

bool UIManager::Forget(const Node& screen) {
  std::erase_if(dic_open_uis_, [](const OpenScreen& open) { return !open.node; });
  return std::erase_if(dic_open_uis_, [&](const OpenScreen& open) { return open.node.Get() == &screen; }) > 0 ||
         std::erase_if(dic_open_uis_lua_, [&](const auto& bound) { return bound.second.Get() == &screen; }) > 0;
}

Ref<Node> UIManager::Lookup(UIType type) const {
  const auto found =
      std::ranges::find_if(dic_open_uis_, [&](const auto& open) { return open.type == type && open.node; });
  return found == dic_open_uis_.end() ? nullptr : found->node;
}

Node& UIManager::GetUIObject(UIType type) const {
  if (const Ref<Node> screen = Lookup(type)) return *screen;
  throw std::logic_error(Format("dicOpenUIs TryGetValue Failure! uiType :{0}", NameOf(type)));
}

UIManager::Types UIManager::GetDicOpenUIs() const {
  Types types;
  for (const auto& [type, node] : dic_open_uis_) {
    if (node) types.push_back(type);
  }
  return types;
}

UIType UIManager::GetCurrentUI() const {
  const Types open = GetDicOpenUIs();
  return open.empty() ? enum_ui_type::None : open.back();
}

void UIManager::PreloadUI(UIType type, std::string_view component) {
  Resources().LoadPrefab(ui_path_defines::GetPrefabPathByType(type, component));
}

void UIManager::PreloadUI(const Types& types) {
  for (const UIType type : types) PreloadUI(type);
}

void UIManager::PreloadUI(const Types& types, const std::vector<std::string>& components) {
  if (types.size() != components.size()) {
    log::Error("uiTypes Length != componentType Length.uiTypes Length{0},componentType Length{1}", types.size(),
               components.size());
    return;
  }
  for (size_t i = 0; i < types.size(); ++i) PreloadUI(types[i], components[i]);
}

void UIManager::BindLuaUIObject(Node& screen, const std::string& name) {
  Ref<Node>& bound = dic_open_uis_lua_[name];
  if (bound) throw std::invalid_argument(Format("a script's screen is already named {0}", name));
  bound = screen;
  screen.SetParent(Controller().UIParent());
  auto& component = screen.GetOrAdd<LuaBaseUI>();
  component.ui_name = name;
  component.SetUIWhenOpening({});
}

void UIManager::CloseLuaUIObject(const std::string& name) {
  const auto found = dic_open_uis_lua_.find(name);
  if (found == dic_open_uis_lua_.end()) throw std::invalid_argument(Format("no script's screen is named {0}", name));
  if (found->second) CloseScreen(*found->second);
}

void UIManager::ClearLuaUIObject() {
  for (const auto& [name, screen] : std::exchange(dic_open_uis_lua_, {})) {
    if (screen) screen->Destroy();
  }
}

}  // namespace coral
