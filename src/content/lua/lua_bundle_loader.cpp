#include "content/lua/lua_bundle_loader.h"

#include <algorithm>

#include "base/log.h"
#include "content/assets/asset.h"
#include "content/assets/asset_loader.h"
#include "content/assets/context.h"
#include "content/lua/lua_env.h"
#include "platform/platform.h"

namespace coral {
namespace {

constexpr std::string_view kCommonMark = "Common";
// "Common." and what follows.
constexpr size_t kCommonPrefixLength = 7;
constexpr std::string_view kHotFixMark = "AppHotFix";

std::string DotsToSlashes(std::string_view module) {
  std::string path(module);
  std::ranges::replace(path, '.', '/');
  return path;
}

}  // namespace

LuaBundleLoader::LuaBundleLoader(std::string search_path, Context& context)
    : LuaBundleLoader(std::move(search_path), [&context](const std::string& asset_path) -> std::optional<std::string> {
        if (!context.loader) return std::nullopt;
        const auto asset = context.loader->LoadAsset<TextAsset>(asset_path, false);
        if (!asset) return std::nullopt;
        return asset->bytes;
      }) {}

LuaBundleLoader::LuaBundleLoader(std::string search_path, ReadAsset read)
    : search_path_(std::move(search_path)), read_(std::move(read)), lua_env_(std::make_unique<lua::Env>()) {}

LuaBundleLoader::~LuaBundleLoader() = default;

std::string LuaBundleLoader::AssetPathOf(std::string_view module) const {
  if (module.find(kCommonMark) != std::string_view::npos) {
    const std::string_view rest = module.substr(std::min(kCommonPrefixLength, module.size()));
    return std::string(kCommonFolder) + "/" + DotsToSlashes(rest) + std::string(kScriptExtension);
  }
  return search_path_ + "/" + DotsToSlashes(module) + std::string(kScriptExtension);
}

std::optional<std::string> LuaBundleLoader::LoadFile(std::string& module) {
  auto bytes = read_(AssetPathOf(module));
  if (!bytes) return std::nullopt;
  Decrypt(*bytes);
  if (module.find(kHotFixMark) != std::string::npos) {
    log::Info("AppHotFix");
    lua_env_->DoString(*bytes, "chunk");
  }
  return bytes;
}

std::string& LuaBundleLoader::Decrypt(std::string& bytes) {
  const Platform* platform = Platform::Find();
  return Scramble(bytes, platform ? platform->GetSettings().script_key : Settings{}.script_key);
}

std::string& LuaBundleLoader::Scramble(std::string& bytes, std::string_view key) {
  if (key.empty()) return bytes;
  for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(bytes[i] ^ key[i % key.size()]);
  return bytes;
}

std::optional<std::string> LuaFileLoader::LoadFile(const std::string& module) const {
  log::Error("no loose script file {0} under {1}", module, search_path_);
  return std::nullopt;
}

}  // namespace coral
