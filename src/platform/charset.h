// Texts that arrive in a named character set.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace coral {

// As UTF-8, with U+FFFD for bytes that mean nothing in that set. Nothing when the system does not know the name.
std::optional<std::string> DecodeText(std::string_view bytes, std::string_view charset);

// What a content type names after "charset="; empty when it names nothing.
std::string CharsetOf(std::string_view content_type);

}  // namespace coral
