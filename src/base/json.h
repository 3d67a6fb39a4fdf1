// JSON as Values, so that only one file has to compile the JSON library.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/value.h"

namespace coral {

// Objects keep their order and 64-bit integers stay exact. Nothing for a text that is not JSON or is nested absurdly.
std::optional<Value> ParseJson(std::string_view text);

// On one line when `indent` is negative. A shared record is written as its fields; UTF-8 stays as it is.
std::string ToJson(const Value& value, int indent = -1);

}  // namespace coral
