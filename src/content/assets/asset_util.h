// Reads the small texts that describe the archives, from the data folder or from the files packaged with the app.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace coral::asset_util {

// Below the packaged folder the app's own reader is asked, since a phone keeps those files inside the app. Nothing,
// and logged, for a file that cannot be read.
std::optional<std::string> ReadFile(std::string_view path);

}  // namespace coral::asset_util
