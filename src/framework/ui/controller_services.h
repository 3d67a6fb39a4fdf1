// What the client controller needs of the layers above it. app/ connects each through Service.
#pragma once

#include <functional>
#include <string>

#include "net/protocol/net_protocol.h"

namespace coral {

// The request facade.
class ControllerRequests {
 public:
  virtual ~ControllerRequests() = default;

  // Calls back with the configuration package's MD5 once the content address is stored; never after an error.
  // `on_failure` when the web API answers with an error, or cannot be reached.
  virtual void GetDownloadUrl(std::function<void(const std::string& md5)> on_url, std::function<void()> on_failure) = 0;
  virtual void SendLogoutReq() = 0;
  // Calls back once the room has been left.
  virtual void SendExitGameReq(std::function<void()> on_left) = 0;
  virtual void SendExitSiteReq(int site_id, int reason) = 0;
  // Empty for a reply without an error.
  virtual std::string ErrorText(INetProtocol reply) const = 0;
};

// The root of the content framework. While none is connected, the hall counts as shown.
class InnerGameState {
 public:
  virtual ~InnerGameState() = default;

  virtual bool IsInnerGameRunning() const = 0;
  // 0 in the hall.
  virtual int CurrentGameId() const = 0;
  // The login scene is coming, and the inner game's screens go with the old scene: drop the game here, back to the
  // hall's screen and archives.
  virtual void DropForLogin() = 0;
};

}  // namespace coral
