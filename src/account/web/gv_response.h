// What every answer of the web API has. A response derives from it and lists its own fields (see GVReader).
#pragma once

#include <string>

namespace coral {

struct GVResponse {
  // Any code is an error, "0" too.
  bool IsError() const { return !err_code.empty(); }

  std::string err_code;
  // For the player.
  std::string err_msg;
  // The whole answer. It may hold a token: never log it.
  std::string body;
};

}  // namespace coral
