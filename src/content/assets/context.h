// An asset context: the archives and the scripts of the hall, or of the one inner game that may run on top of it.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "base/object.h"

namespace coral {

class AssetConfig;
class AssetLoader;
class BundleManager;
class ScriptHost;

class Context final : public Object {
 public:
  static Context& Hall();
  static Context& Game();
  // Left to the scripts.
  static std::map<std::string, std::shared_ptr<AssetConfig>>& GameAssetConfigs();

  // All are empty until the content root has built the contexts.
  Ref<ScriptHost> lua_client;
  std::shared_ptr<AssetLoader> loader;
  std::shared_ptr<BundleManager> bundle_mgr;
  std::shared_ptr<AssetConfig> config;
};

}  // namespace coral
