// The handshake, the login and the logout, and joining and leaving the games' server groups.
#pragma once

#include "sandbox/feature.h"

namespace kxproto {
struct CLGTAccessServiceAck;
struct CLGTAccessServiceReq;
struct CLGTHandAck;
struct CLGTHandReq;
struct CLGTLoginAck;
struct CLGTLoginReq;
}  // namespace kxproto

namespace coral::sandbox {

// The disconnect notice's code for an account that has signed in somewhere else.
inline constexpr uint8_t kSignedInElsewhere = 1;

class LoginFeature final : public Feature {
 public:
  explicit LoginFeature(Sandbox& sandbox);

 private:
  CLGTHandAck Greet(Session& session, const CLGTHandReq& request);
  CLGTLoginAck Login(Session& session, const CLGTLoginReq& request);
  CLGTAccessServiceAck AccessService(Session& session, const CLGTAccessServiceReq& request);

  Account& AccountOf(const Identity& identity);
  CLGTLoginAck ProfileOf(Account& account);
  ValueMap ExtrasOf(Account& account);
};

}  // namespace coral::sandbox
