// XML as Values, in the shape that the same data has as JSON.
#pragma once

#include <optional>
#include <string_view>

#include "base/value.h"

namespace coral {

// A map whose one member is the root element. An element without child elements is its text; any other is a map of its
// children by name, where a name that repeats holds a list. Attributes are dropped. Nothing for a text that is not
// well-formed, is nested absurdly or declares a document type.
std::optional<Value> ParseXml(std::string_view text);

// Makes a text fit to stand between two tags.
std::string EscapeXml(std::string_view text);

}  // namespace coral
