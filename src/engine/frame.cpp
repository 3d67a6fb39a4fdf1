/*
 * Runs a callback and turns what it throws into an error line, so the caller cannot tell a failed
 * run from a finished one.
 */
#include "engine/frame.h"

#include <exception>
#include <string>

#include "base/log.h"

namespace coral::frame {

void Guarded(std::string_view what, const std::function<void()>& work) {
  try {
    work();
  } catch (const std::exception& error) {
    log::Error("{0}: {1}", std::string(what), std::string(error.what()));
  } catch (...) {
    log::Error("{0}: an exception that is not a std::exception", std::string(what));
  }
}

}  // namespace coral::frame
