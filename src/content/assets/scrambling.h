// How archives and scripts are stored scrambled. The packer scrambles with these and the client unscrambles with them,
// both with the keys of the shared settings.
#pragma once

#include <string>
#include <string_view>

namespace coral {

struct Settings;

// The stored form of a sealed archive: the marker, then every byte XORed with the archive key.
std::string ScrambleArchive(std::string_view sealed, const Settings& settings);
// Byte i is XORed with byte i mod 6 of the script key; the same call undoes it. Throws std::invalid_argument for a key
// that is empty.
void ScrambleScript(std::string& bytes, std::string_view key);

}  // namespace coral
