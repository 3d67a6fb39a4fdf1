/*
 * Keeps the modules in a vector in the order of their registration and finds them by a linear
 * search on the key. The launch lists hold plain functions, the hall's run before the fishing
 * ones. Unregistering calls a module's Release, while destroying the manager only drops its
 * references.
 */
#include "framework/core/module_manager.h"

#include <algorithm>

#include "framework/core/sys_defines.h"

namespace coral {

ModuleManager::~ModuleManager() {
  // A module may rely on those that were loaded before it.
  while (!dic_modules_.empty()) dic_modules_.pop_back();
}

void ModuleManager::SetLaunchList(ModuleList hall, ModuleList fishing) {
  hall_list_ = std::move(hall);
  fishing_list_ = std::move(fishing);
}

void ModuleManager::RegisterAllModules() {
  for (const auto load : hall_list_) load();
  if (Sys().is_game_editor && Sys().game_group_id != SysDefines::kGroupIdFish) return;
  for (const auto load : fishing_list_) load();
}

BaseModule* ModuleManager::Get(std::string_view key) const {
  const auto found = std::ranges::find(dic_modules_, key, &Entry::key);
  return found == dic_modules_.end() ? nullptr : found->module.get();
}

bool ModuleManager::Register(std::shared_ptr<BaseModule> module) {
  // Bound before the move: arguments are evaluated in no fixed order, so `module` could already be
  // empty when its type is read.
  const BaseModule& object = *module;
  return Register(TypeName(typeid(object)), std::move(module));
}

bool ModuleManager::Register(std::string key, std::shared_ptr<BaseModule> module) {
  if (Get(key)) return false;
  dic_modules_.push_back({std::move(key), std::move(module)});
  return true;
}

void ModuleManager::UnRegister(std::string_view key) {
  const auto found = std::ranges::find(dic_modules_, key, &Entry::key);
  if (found == dic_modules_.end()) return;
  // Release runs with the entry already gone, so Get no longer finds the module; this pointer
  // keeps it alive meanwhile.
  const auto module = std::move(found->module);
  dic_modules_.erase(found);
  module->Release();
}

void ModuleManager::UnRegister(const BaseModule& module) { UnRegister(TypeName(typeid(module))); }

void ModuleManager::UnRegisterAll() {
  while (!dic_modules_.empty()) UnRegister(dic_modules_.front().key);
}

void ModuleManager::ThrowMissing(std::string_view key) {
  throw std::logic_error(Format("the module {0} is not loaded", key));
}

}  // namespace coral
