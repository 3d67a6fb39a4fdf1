// One received frame, and the content of NET_RECEIVE_DATA. The connection reuses it only when nobody else holds it.
#pragma once

#include <cstdint>
#include <vector>

namespace coral {

struct NetByteArray {
  // From the length field on.
  std::vector<uint8_t> data;
};

}  // namespace coral
