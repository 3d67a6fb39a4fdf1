// A web call that failed: a bad parameter, a failed exchange or an unreadable answer. Its text never quotes a
// parameter's value or the answer, and so may be logged.
#pragma once

#include <stdexcept>
#include <string>

namespace coral {

class GVException : public std::runtime_error {
 public:
  explicit GVException(const std::string& message) : std::runtime_error(message) {}
  GVException(const std::string& code, const std::string& msg)
      : std::runtime_error(code + ":" + msg), code_(code), msg_(msg) {}

  const std::string& ErrorCode() const { return code_; }
  const std::string& ErrorMsg() const { return msg_; }

 private:
  std::string code_;
  std::string msg_;
};

}  // namespace coral
