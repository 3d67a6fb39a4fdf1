// Takes the player from a chosen sign-in type through the gate into the hall, reacts when the connection ends, and
// joins and leaves the games' server groups.
#pragma once

#include <cstdint>

#include "account/login_type.h"
#include "account/requests/gate_requests.h"
#include "framework/core/base_module.h"

namespace kxproto {
struct CLGTAccessServiceAck;
struct CLGTDisconnectNtf;
struct CLGTHandAck;
struct CLGTLoginAck;
}  // namespace kxproto

namespace coral {

struct AccessServiceAsked;

class LoginModule final : public BaseModule {
 public:
  // Starts a whole sign-in. The phone and WeChat types take their credential from SysDefines::LoginToken.
  void SendNetConnect(uint8_t login_type);
  // The callback runs only on success; after a join it gets the data with which the game resumes.
  void AccessServiceReq(int32_t group_id, EnumAccessServiceType action_type, AccessServiceCallback action = {});

 private:
  void OnLoad() override;

  // The steps of a sign-in, in their order.
  void Connect();
  void OnConnectState(const Message& event);
  void OnHandAck(const kxproto::CLGTHandAck& ack);
  void OnLoginAck(const kxproto::CLGTLoginAck& ack);
  void ProceedAfterLogin();

  void OnAccessServiceAck(const kxproto::CLGTAccessServiceAck& ack, const AccessServiceAsked& echo);

  void OnConnectionLost();
  // In the login scene a toast; elsewhere the box whose closing starts the reconnect loop.
  void TellLoss();
  void OnDisconnectNtf(const kxproto::CLGTDisconnectNtf& notice);
  // With a code, the box with its reason that returns to the login screen; without, that return at once.
  static void TellDisconnect(uint8_t code);
  void StartReconnecting();
};

LoginModule& Login();

}  // namespace coral
