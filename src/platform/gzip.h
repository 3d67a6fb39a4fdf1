// The gzip format, over strings of bytes.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace coral {

// The same bytes always give the same result.
std::string Gzip(std::string_view bytes);

// Nothing for data that is damaged or cut short, or that would unpack to more than `max_bytes`.
std::optional<std::string> Gunzip(std::string_view packed, size_t max_bytes);

}  // namespace coral
