// The tables of texts. A text is found by its key, never by its id.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "base/fields.h"
#include "content/tables/table_helper.h"

namespace coral {

// clang-format off

struct TLanguage {
  CORAL_FIELDS(
    (int32_t, Id)
    (std::string, key)
    (std::string, CN)
  )
};
using TLanguageHelper = TableHelper<TLanguage>;

// The key is the class name of a reply, "_" and the error code.
struct TLanguageErrcode {
  CORAL_FIELDS(
    (int32_t, Id)
    (std::string, key)
    (std::string, CN)
  )
};
using TLanguageErrcodeHelper = TableHelper<TLanguageErrcode>;

// clang-format on

// The text of the first, or the last, row with this key; empty when there is none.
std::string LanguageText(std::string_view key);
std::string LastLanguageText(std::string_view key);

}  // namespace coral
