/*
 * Reads a text either from disk or through the phone's asset reader, by where its path lies, and
 * turns failures into a logged empty answer.
 */
#include "content/assets/asset_util.h"

#include "base/log.h"
#include "platform/files.h"
#include "platform/platform.h"

namespace coral::asset_util {

std::optional<std::string> ReadFile(std::string_view path) {
  // The closing "/" keeps out a sibling folder whose name merely begins the same.
  const std::string packaged = Platform::Get().PackagedFolder().string() + "/";
  if (!path.starts_with(packaged)) {
    std::optional<std::string> text = coral::ReadFile(std::filesystem::path(path));
    if (!text) log::Error("cannot read {0}", path);
    return text;
  }
  try {
    return Platform::Get().Phone().ReadAsset(path.substr(packaged.size()));
  } catch (const std::exception& error) {
    log::Error("cannot read the packaged file {0}: {1}", path, error.what());
    return std::nullopt;
  }
}

}  // namespace coral::asset_util
