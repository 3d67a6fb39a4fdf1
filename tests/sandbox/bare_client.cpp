/*
 * Talks to the sandbox's gate over a socket, with the waiting loop itself polling the sandbox so
 * that it can answer. A web call yields the address to connect to; received bytes then collect in
 * one splitter, from which both readers take a frame at a time. Signing in first asks for the key
 * that scrambles the credential.
 */
#include "tests/sandbox/bare_client.h"

#include <chrono>

#include "base/format.h"
#include "base/json.h"
#include "net/protocol/room/gate.h"
#include "net/protocol/room/login_reply.h"
#include "platform/digest.h"
#include "platform/http.h"
#include "platform/scrambler.h"

namespace coral::sandbox {

BareClient::BareClient(Sandbox& sandbox) : sandbox_(sandbox) {
  const Value gate = CallWebApi(sandbox, "client.get.gate.connection");
  socket_ = std::make_unique<TcpSocket>(gate["ip"].AsString(), gate["port"].AsInt());
  while (socket_->GetState() == TcpSocket::State::Connecting) socket_->Poll();
}

SharedMessage BareClient::NextMessage() {
  // Real time, not the sandbox's clock, which may stand still during a test.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (std::chrono::steady_clock::now() < deadline) {
    if (const auto frame = incoming_.Next()) return DecodeFrame(*frame);
    sandbox_.Poll();
    incoming_.Append(socket_->Receive());
    if (socket_->GetState() == TcpSocket::State::Closed) return {};
  }
  throw std::runtime_error("the gate is silent");
}

SharedMessage BareClient::TryNext() {
  // A frame left from an earlier read is handed out without polling.
  if (const auto frame = incoming_.Next()) return DecodeFrame(*frame);
  sandbox_.Poll();
  incoming_.Append(socket_->Receive());
  if (const auto frame = incoming_.Next()) return DecodeFrame(*frame);
  return {};
}

CLGTLoginAck BareClient::SignIn(const std::string& credential, IdentityKind kind) {
  const Settings& settings = sandbox_.ClientSettings();
  const int32_t key = Ask(CLGTHandReq{}).random_key;
  // The comma is scrambled too: "device" goes in as "device,".
  return Ask(CLGTLoginReq{
      .login_type = static_cast<uint8_t>(kind),
      .token = CA3Encode(credential + ",", key, settings.scrambler_multiplier, settings.scrambler_addend)});
}

Value CallWebApi(Sandbox& sandbox, const std::string& method, Parameters parameters) {
  const Settings& settings = sandbox.ClientSettings();
  parameters.insert({{"method", method}, {"app_key", settings.web_app_key}});
  std::string signed_text = settings.web_app_secret;
  for (const auto& [name, value] : parameters) signed_text += name + value;
  // The secret encloses the joined names and values; a "sign" the caller brought stays as it is.
  parameters.emplace("sign", Md5Hex(signed_text + settings.web_app_secret));

  HttpRequest request;
  request.url = settings.web_api_url;
  request.headers = {{"Content-Type", "application/x-www-form-urlencoded;charset=utf-8"}};
  std::string& form = request.body.emplace();
  for (const auto& [name, value] : parameters) {
    form += "&" + name + "=";
    // Each byte of a value is escaped, even plain letters: "A1" becomes "%41%31".
    for (const uint8_t byte : value) form += Format("%{0:X2}", byte);
  }
  const auto answer = ParseJson(SendHttp(request).body);
  // The wrapper is the first member, whatever its name; an unparsable answer gives a default
  // Value.
  return answer ? answer->AsMap().at(0).second : Value();
}

}  // namespace coral::sandbox
