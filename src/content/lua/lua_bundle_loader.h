// Finds a required module among a context's archives, where the packer leaves each script scrambled as
// "<search path>/<module with dots as slashes>.lua.bytes" (modules of the shared "Common." tree lie in their own
// folder).
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace coral {

class Context;

namespace lua {
class Env;
}

class LuaBundleLoader {
 public:
  // The script's text asset by asset path, or nothing.
  using ReadAsset = std::function<std::optional<std::string>(const std::string& asset_path)>;

  static constexpr std::string_view kCommonFolder = "Assets/GameRes/Common/LuaBytes";
  static constexpr std::string_view kSearchPathFormat = "Assets/GameRes/{0}/LuaBytes";
  static constexpr std::string_view kScriptExtension = ".lua.bytes";

  // Over the context's archives.
  LuaBundleLoader(std::string search_path, Context& context);
  // Over any source of script assets, such as a game packaged with the app.
  LuaBundleLoader(std::string search_path, ReadAsset read);
  ~LuaBundleLoader();

  // The module's source, unscrambled, or nothing when no archive holds it.
  std::optional<std::string> LoadFile(std::string& module);

  std::string AssetPathOf(std::string_view module) const;

  // Scrambling is its own inverse: byte i is XORed with key byte i mod 6. The key is the deployment's `script_key`.
  static std::string& Decrypt(std::string& bytes);
  static std::string& Encrypt(std::string& bytes) { return Decrypt(bytes); }
  static std::string& Scramble(std::string& bytes, std::string_view key);

 private:
  std::string search_path_;
  ReadAsset read_;
  // Where a hot fix runs the moment it is found, apart from the host's own.
  std::unique_ptr<lua::Env> lua_env_;
};

// Loose script files are not shipped: every module is reported missing.
class LuaFileLoader {
 public:
  explicit LuaFileLoader(std::string search_path) : search_path_(std::move(search_path)) {}
  std::optional<std::string> LoadFile(const std::string& module) const;

 private:
  std::string search_path_;
};

}  // namespace coral
