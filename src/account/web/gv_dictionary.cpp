/*
 * Turns values into text and keeps names unique by searching the pairs.
 */
#include "account/web/gv_dictionary.h"

#include <algorithm>

#include "account/web/gv_constants.h"
#include "base/format.h"

namespace coral {

void GVDictionary::Add(std::string_view key, const Value& value) {
  std::string text = Format("{0}", value);
  // Tested before the search, so an empty value for a name already present is ignored and does not
  // throw.
  if (key.empty() || text.empty()) return;
  if (std::ranges::any_of(pairs_, [key](const auto& pair) { return pair.first == key; })) {
    throw std::invalid_argument(Format("the parameter {0} is given twice", key));
  }
  pairs_.emplace_back(key, std::move(text));
}

void GVDictionary::Add(std::string_view key, const DateTime& time) {
  Add(key, time.ToString(gv_constants::kDateTimeFormat));
}

void GVDictionary::AddAll(const GVDictionary& other) {
  // If a name repeats midway, the pairs added before it stay.
  for (const auto& [key, text] : other.pairs_) Add(key, text);
}

}  // namespace coral
