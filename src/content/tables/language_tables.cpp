#include "content/tables/language_tables.h"

namespace coral {

std::string LanguageText(std::string_view key) {
  const auto found = TLanguageHelper::FirstWhere([&](const TLanguage& row) { return row.key == key; });
  return found ? found->CN : "";
}

std::string LastLanguageText(std::string_view key) {
  const auto found = TLanguageHelper::LastWhere([&](const TLanguage& row) { return row.key == key; });
  return found ? found->CN : "";
}

}  // namespace coral
