// Feeds arbitrary bytes to the configuration package reader, packed as they come and gzipped, so that both the
// decompression and the pairs behind it are reached.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "base/log.h"
#include "content/tables/config_package.h"
#include "platform/gzip.h"

// Every malformed input logs an error; writing them all would be most of the run.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
  coral::log::Redirect([](coral::log::Level, std::string_view) {});
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  coral::ReadConfigPackage(bytes);
  coral::ReadConfigPackage(coral::Gzip(bytes));
  return 0;
}
