// The gate's sockets, none of which ever blocks.
#pragma once

#include <memory>

#include "sandbox/session.h"

namespace coral::sandbox {

// It must outlive the sessions it has accepted.
class Listener {
 public:
  Listener();
  ~Listener();

  // Listens on a free port of the loopback, and answers which.
  int Open();
  void Close();
  // Null when nobody is waiting.
  std::unique_ptr<Session> Accept();

 private:
  struct Sockets;
  std::unique_ptr<Sockets> sockets_;
};

}  // namespace coral::sandbox
