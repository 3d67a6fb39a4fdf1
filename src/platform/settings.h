// What a deployment decides. The client, the sandbox and the packer share these defaults and read the same file.
#pragma once

#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

namespace coral {

// A bad option or setting. Its text is one line for the user, and never holds a setting's value.
class UsageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct Settings {
  // From a JSON object with any of the keys below. Both throw UsageError.
  static Settings Parse(std::string_view json);
  static Settings Load(const std::filesystem::path& file);

  // The whole endpoint.
  std::string web_api_url = "http://127.0.0.1:8000/router/rest";
  std::string web_app_key = "client";
  std::string web_app_secret = "Cora1Gunn3rL0cal";
  // Scheme, host and port. Empty asks nobody.
  std::string geolocation_url = "http://127.0.0.1:8000";
  int32_t scrambler_key = 0x5EEDC0DE;
  uint8_t scrambler_multiplier = 101;
  uint8_t scrambler_addend = 47;
  std::string sms_app_key = "c04a15eedc0de";
  // Five bytes.
  std::string archive_marker = "CORAL";
  uint8_t archive_key = 0x5A;
  // Six bytes.
  std::string script_key = "lagoon";
};

}  // namespace coral
