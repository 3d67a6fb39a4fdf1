// The web API's signature and form encoding, and its small helpers.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "account/web/gv_dictionary.h"

namespace coral::gv_util {

// The MD5 of the secret, every key and value in the order of the keys, and the secret again.
std::string SignRequestByMd5Method(const GVDictionary& parameters, std::string_view secret);

// The body of a form post.
std::string BuildQuery(const GVDictionary& parameters);

// A picture's type by its first bytes, or by its file's extension; "application/octet-stream" for everything else.
std::string_view GetMimeType(std::string_view content);

// The host's IPv4 address, looked up once.
const std::string& GetIntranetIp();

}  // namespace coral::gv_util
