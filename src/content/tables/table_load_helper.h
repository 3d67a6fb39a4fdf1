// Fills the client's tables from the configuration package, and keeps that package up to date. Main thread only.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace coral {

// The texts among the built-in resources, which a layer above knows how to open. Connected as a Service.
class IBuiltInTexts {
 public:
  virtual ~IBuiltInTexts() = default;
  virtual std::optional<std::string> ReadText(std::string_view resource_path) const = 0;
};

struct TableLoadConfig {
  // The resource folder of the built-in copies of the tables.
  static constexpr std::string_view kLocalJsonDirectory = "Table/";
};

class TableLoadHelper {
 public:
  // In the data folder.
  static constexpr std::string_view kLocalPackageFileName = "config.pkg";

  // Downloads the package with that MD5 in the background, unless it is the one already loaded, then stores it and
  // reloads the tables whose text has changed. Calls wait their turn. A failure is logged; `callback` is called
  // whatever the outcome.
  static void LoadFromNet(std::string_view oss_url, std::string_view remote_md5, std::function<void()> callback = {});

  // Whether that package is the one last loaded: how a callback tells success from failure.
  static bool HasLoaded(std::string_view package_md5);
  // Whether the last package downloaded arrived whole but could not be written on the device: the disk is at fault, not
  // the network.
  static bool LastDownloadNotStored();

  // Loads the stored package, and the built-in copy of each table that it lacks. Throws TableError.
  static void LoadFromLocalPackage();

  // The JSON of a table in the package last downloaded; empty when there is none.
  static std::string LoadConfigByTableName(std::string_view table_name);
};

struct TableManager {
  static void InitData() { TableLoadHelper::LoadFromLocalPackage(); }
};

}  // namespace coral
