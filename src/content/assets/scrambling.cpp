#include "content/assets/scrambling.h"

#include <cstdint>
#include <stdexcept>

#include "platform/settings.h"

namespace coral {

std::string ScrambleArchive(std::string_view sealed, const Settings& settings) {
  std::string stored = settings.archive_marker;
  stored.reserve(stored.size() + sealed.size());
  for (const char byte : sealed) stored.push_back(static_cast<char>(static_cast<uint8_t>(byte) ^ settings.archive_key));
  return stored;
}

void ScrambleScript(std::string& bytes, std::string_view key) {
  if (key.empty()) throw std::invalid_argument("the script key is empty");
  for (size_t i = 0; i < bytes.size(); ++i)
    bytes[i] = static_cast<char>(static_cast<uint8_t>(bytes[i]) ^ static_cast<uint8_t>(key[i % key.size()]));
}

}  // namespace coral
