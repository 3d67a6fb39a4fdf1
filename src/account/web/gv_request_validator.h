// The checks on a request's parameters. Each throws a GVException, with a text for the player, when it fails. An empty
// text is a parameter that is not sent, and passes every check but the first.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "account/web/gv_file_item.h"
#include "base/value.h"

namespace coral::gv_request_validator {

void ValidateRequired(std::string_view name, const Value& value);

// Texts count UTF-16 units, files bytes.
void ValidateMaxLength(std::string_view name, std::string_view text, size_t max);
void ValidateMaxLength(std::string_view name, const GVFileItem& file, size_t max);
void ValidateMinLength(std::string_view name, std::string_view text, size_t min);

// Of a list with commas, and of a JSON array.
void ValidateMaxListSize(std::string_view name, std::string_view text, size_t max);
void ValidateObjectMaxListSize(std::string_view name, std::string_view text, size_t max);

void ValidateMaxValue(std::string_view name, std::optional<int64_t> value, int64_t max);
void ValidateMinValue(std::string_view name, std::optional<int64_t> value, int64_t min);

}  // namespace coral::gv_request_validator
