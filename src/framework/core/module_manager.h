// The registry that owns the logic modules and hands them out by type.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/core/base_module.h"
#include "framework/core/singleton.h"

namespace coral {

class ModuleManager final : public Singleton<ModuleManager> {
 public:
  using ModuleList = std::vector<void (*)()>;
  template <class... T>
  static ModuleList ListOf() {
    return {+[] { Instance().LoadModule<T>(); }...};
  }

  ~ModuleManager() override;

  // What RegisterAllModules loads, in order. The editor's start of another game leaves out the fishing modules.
  void SetLaunchList(ModuleList hall, ModuleList fishing);
  void RegisterAllModules();

  // Creates and loads the module, unless one of its type is registered already.
  template <class T>
  T& LoadModule() {
    if (!Get<T>()) std::make_shared<T>()->Load();
    return Require<T>();
  }

  // Get answers null where Require throws.
  template <class T>
  T* Get() const {
    return dynamic_cast<T*>(Get(KeyOf<T>()));
  }
  BaseModule* Get(std::string_view key) const;
  template <class T>
  T& Require() const {
    if (T* module = Get<T>()) return *module;
    ThrowMissing(KeyOf<T>());
  }

  // The key is by default the name of the module's class. Answers false when it is taken: the first module stays.
  bool Register(std::shared_ptr<BaseModule> module);
  bool Register(std::string key, std::shared_ptr<BaseModule> module);
  // Releases the module too.
  void UnRegister(std::string_view key);
  void UnRegister(const BaseModule& module);
  void UnRegisterAll();

 private:
  struct Entry {
    std::string key;
    std::shared_ptr<BaseModule> module;
  };

  template <class T>
  static const std::string& KeyOf() {
    static const std::string kKey = TypeName<T>();
    return kKey;
  }
  [[noreturn]] static void ThrowMissing(std::string_view key);

  std::vector<Entry> dic_modules_;
  ModuleList hall_list_;
  ModuleList fishing_list_;
};

inline ModuleManager& Modules() { return ModuleManager::Instance(); }

}  // namespace coral
