// The configuration package, "config.pkg": gzip of a version byte followed by pairs of NUL-ended texts, a table's name
// and then its JSON.
#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace coral {

// The JSON of each table, by the table's name.
using TableTexts = std::map<std::string, std::string, std::less<>>;

// Where the package lies below the content address.
inline constexpr std::string_view kConfigPackageLocation = "14/Table/Data/config.pkg";
// Packed or unpacked. Far above any real package, it keeps a hostile one from taking all memory.
inline constexpr size_t kMaxConfigPackageBytes = size_t{32} << 20;

// A fault is logged, and the whole pairs before it are returned. A package of another version gives nothing, silently.
TableTexts ReadConfigPackage(std::string_view package);

// The same texts always give the same bytes. Throws TableError for what ReadConfigPackage could not read back.
std::string WriteConfigPackage(const TableTexts& texts);

// The files <Table>.json of a folder. Throws when the folder or one of them cannot be read.
TableTexts ReadTableFolder(const std::filesystem::path& folder);

}  // namespace coral
