// Opens and closes screens by type, at most one of each. A screen exists and has its parameters when the opening call
// returns, and counts as closed from the closing call on, while it may still be seen going.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/node.h"
#include "framework/core/enum_scene_type.h"
#include "framework/core/enum_ui_type.h"
#include "framework/core/singleton.h"
#include "framework/ui/message_box_request.h"

namespace coral {

class UIManager final : public Singleton<UIManager> {
 public:
  using Types = std::vector<UIType>;

  // Opening a type that is open does nothing. So does, but for a logged error, one without a template.
  void OpenUI(UIType type, const ValueList& params = {});
  // The last is created first. A component name stands in for the type's name as the template's and the class's.
  void OpenUI(bool close_others, const Types& types, std::string_view component = {}, const ValueList& params = {});
  void OpenUICloseOthers(UIType type, const ValueList& params = {});

  // Behind the loading screen, these close every screen and open `screen`; the first also loads the scene.
  void LoadScene(UIType screen, EnumSceneType scene);
  void SwitchScreen(UIType screen);

  // A request made while a box is open takes that box over.
  void OpenMessageBoxUI(MessageBoxRequest request);

  // Closing a type that is not open does nothing.
  void CloseUI(UIType type);
  void CloseUI(const Types& types);
  // Screens that the close hooks open meanwhile stay, and so do those of scripts.
  void CloseUIAll(UIType except = enum_ui_type::None);
  // The screen on that node, whatever its type or name.
  void CloseScreen(Node& screen);

  bool FindUIByUIType(UIType type) const { return static_cast<bool>(Lookup(type)); }
  // Throws when the type is not open.
  Node& GetUIObject(UIType type) const;
  template <class T>
  Ref<T> GetUI(UIType type) const {
    return GetUIObject(type).Get<T>();
  }
  // The open screen of that class, or an empty Ref.
  template <class T>
  Ref<T> FindUI() const {
    const Ref<Node> screen = Lookup(ParseUIType(TypeName<T>()).value_or(enum_ui_type::None));
    return screen ? screen->Get<T>() : nullptr;
  }
  // In the order of their opening.
  Types GetDicOpenUIs() const;
  // The last of them, or None.
  UIType GetCurrentUI() const;

  // Loads templates ahead of their first use.
  void PreloadUI(UIType type, std::string_view component = {});
  void PreloadUI(const Types& types);
  void PreloadUI(const Types& types, const std::vector<std::string>& components);

  // Screens that scripts build, by names of their choosing. A name that is taken, or unknown, throws.
  void BindLuaUIObject(Node& screen, const std::string& name);
  void CloseLuaUIObject(const std::string& name);
  // Destroys them all, without their closing sequence.
  void ClearLuaUIObject();

 private:
  struct OpenScreen {
    UIType type;
    Ref<Node> node;
  };

  Ref<Node> Lookup(UIType type) const;
  void Create(UIType type, std::string_view component, const ValueList& params);
  // False when the node is no open screen's.
  bool Forget(const Node& screen);

  std::vector<OpenScreen> dic_open_uis_;
  std::map<std::string, Ref<Node>> dic_open_uis_lua_;
};

inline UIManager& UI() { return UIManager::Instance(); }

}  // namespace coral
