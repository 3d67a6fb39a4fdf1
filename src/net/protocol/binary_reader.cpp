/*
 * Takes counted text out of the frame and repairs its UTF-8.
 */
#include "net/protocol/binary_reader.h"

#include <algorithm>
#include <string_view>

#include "base/utf8.h"

namespace coral {

std::string BinaryReader::ReadText(size_t size) {
  // With 4 bytes left, a size of 10 takes 4.
  const auto text = bytes_.subspan(position_, std::min(size, Remaining()));
  position_ += text.size();
  return RepairUtf8({reinterpret_cast<const char*>(text.data()), text.size()});
}

}  // namespace coral
