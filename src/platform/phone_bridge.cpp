#include "platform/phone_bridge.h"

#include "base/log.h"
#include "platform/desktop.h"

namespace coral {

bool PhoneBridge::OpenUrl(std::string_view url) {
  if (!IsWebAddress(url)) {
    // The text may be a pay string, so it stays out of the log.
    log::Warn("Refused to open a text that is not a web address");
    return false;
  }
  OpenInBrowser(url);
  return true;
}

}  // namespace coral
