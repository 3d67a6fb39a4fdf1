// Where a made-up message's values come from, field by field: tests that play a hostile server decide every number,
// text and array length, counts that disagree with their arrays among them.
#pragma once

#include <cstdint>
#include <string>

namespace coral {

class FieldSource {
 public:
  virtual ~FieldSource() = default;
  // A number of this many bytes; it is cut to that width as it is written.
  virtual int64_t Number(const char* name, int bytes, bool is_signed) = 0;
  // Any bytes, of any length up to 65,535, whatever the field's limit.
  virtual std::string Text(const char* name, int32_t limit) = 0;
  // How many elements the array gets, whatever its count field said.
  virtual int32_t Elements(const char* name, int32_t count, int32_t max) = 0;
  // Whether each count field is then set to the number of elements that its array got.
  virtual bool SetsCounts() const = 0;
};

}  // namespace coral
