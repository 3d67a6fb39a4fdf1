// Feeds arbitrary bytes to the configuration package reader, packed as they come and gzipped, so that both the
// decompression and the pairs behind it are reached.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "content/tables/config_package.h"
#include "platform/gzip.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  coral::ReadConfigPackage(bytes);
  coral::ReadConfigPackage(coral::Gzip(bytes));
  return 0;
}
