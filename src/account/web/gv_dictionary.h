// The parameters or headers of a web call, as texts in the order they were added.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/date_time.h"
#include "base/value.h"

namespace coral {

class GVDictionary {
 public:
  // A pair with an empty key or an empty text is left out. Throws std::invalid_argument for a key that is there
  // already.
  void Add(std::string_view key, const Value& value);
  void Add(std::string_view key, const DateTime& time);
  void AddAll(const GVDictionary& other);

  const std::vector<std::pair<std::string, std::string>>& Pairs() const { return pairs_; }

 private:
  std::vector<std::pair<std::string, std::string>> pairs_;
};

}  // namespace coral
