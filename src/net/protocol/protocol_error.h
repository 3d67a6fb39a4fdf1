// Thrown for a message that cannot be written and for bytes that cannot be read.
#pragma once

#include <stdexcept>

namespace coral {

class ProtocolError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace coral
