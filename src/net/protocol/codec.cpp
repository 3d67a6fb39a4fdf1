#include "net/protocol/codec.h"

#include <utility>

#include "base/format.h"
#include "base/type_name.h"

namespace coral {
namespace {

// The largest maximum of any array. Up to here a count is believed even when the body is too short for it.
constexpr int32_t kAlwaysPlausibleCount = 1000;

}  // namespace

void FieldWriter::CheckCount(const char* name, kxproto::Counted counted, size_t size) const {
  if (counted.count > counted.max) {
    throw ProtocolError(
        Format("{0}.{1}数组长度超过规定限制，期望:{2} 实际:{3}", TypeName(record_), name, counted.max, counted.count));
  }
  if (std::cmp_greater(counted.count, size)) {
    throw ProtocolError(
        Format("{0}.{1} holds {2} elements, but its count says {3}", TypeName(record_), name, size, counted.count));
  }
}

size_t FieldReader::CheckedCount(const char* name, int32_t count) const {
  if (count < 0 || (count > kAlwaysPlausibleCount && std::cmp_greater(count, reader_.Remaining()))) {
    throw ProtocolError(Format("impossible count {0} for {1}, with {2} bytes left", count, name, reader_.Remaining()));
  }
  return static_cast<size_t>(count);
}

}  // namespace coral
