#include "content/assets/context.h"

#include <utility>

#include "content/assets/asset_config.h"
#include "content/assets/asset_loader.h"
#include "content/assets/bundle_manager.h"
#include "framework/core/singleton.h"

namespace coral {
namespace {

// Made on first use and dropped when the client shuts down, so that the next client starts from nothing.
template <class T>
T& KeptIn(T*& slot) {
  if (!slot) {
    slot = new T();
    AtShutdown([&slot] { delete std::exchange(slot, nullptr); });
  }
  return *slot;
}

// The client's contexts, which ShutDownSingletons ends (see KeptIn).
// NOLINTNEXTLINE(cppcoreguidelines-avoid-non-const-global-variables)
Context* hall = nullptr;
// The client's contexts, which ShutDownSingletons ends (see KeptIn).
// NOLINTNEXTLINE(cppcoreguidelines-avoid-non-const-global-variables)
Context* game = nullptr;
// The client's contexts, which ShutDownSingletons ends (see KeptIn).
// NOLINTNEXTLINE(cppcoreguidelines-avoid-non-const-global-variables)
std::map<std::string, std::shared_ptr<AssetConfig>>* game_configs = nullptr;

}  // namespace

Context& Context::Hall() { return KeptIn(hall); }
Context& Context::Game() { return KeptIn(game); }
std::map<std::string, std::shared_ptr<AssetConfig>>& Context::GameAssetConfigs() { return KeptIn(game_configs); }

}  // namespace coral
