// Who may sign in as whom: devices, phone accounts and WeChat ids, with passwords, tokens and SMS codes. It is the one
// thing that the web API's threads share with the gate, so any thread may call it.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "base/random.h"

namespace coral::sandbox {

// The numbers are those of the login request and of the binding requests.
enum class IdentityKind : uint8_t { Device = 1, Phone = 2, Wechat = 4 };

struct Identity {
  IdentityKind kind;
  // The device's id, the phone account's name or the WeChat open id.
  std::string name;

  auto operator<=>(const Identity&) const = default;
};

class Identities {
 public:
  using SmsSender = std::function<void(const std::string& phone, const std::string& code)>;

  Identities(uint64_t seed, SmsSender send_sms) : random_(seed), send_sms_(std::move(send_sms)) {}

  // Whom the credential of a login request stands for; nothing when it is not one the sandbox would have issued.
  std::optional<Identity> Recognise(IdentityKind kind, const std::string& credential) const;
  static std::string OpenIdFor(const std::string& authorisation_code);

  // An identity belongs to no account until it first signs in or is bound.
  std::optional<int32_t> OwnerOf(const Identity& identity) const;
  std::vector<Identity> OwnedBy(int32_t user_id) const;
  void Bind(const Identity& identity, int32_t user_id);
  void Unbind(IdentityKind kind, int32_t user_id);

  bool HasPhone(const std::string& phone) const;
  // Creates the phone account when it is new.
  void SetPassword(const std::string& phone, const std::string& password);
  // Moves the password and the owner to another number.
  void ChangePhone(const std::string& phone, const std::string& new_phone);
  // The credential to sign in with; nothing for a wrong password.
  std::optional<std::string> IssueToken(const std::string& phone, const std::string& password);

  void SendSmsCode(const std::string& phone);
  // Whether this is the code last sent to the phone. A code works once.
  bool UseSmsCode(const std::string& phone, const std::string& code);
  // Empty before the first.
  std::string LastSmsCode() const;

 private:
  std::string RandomDigits(int count);

  mutable std::mutex mutex_;
  Random random_;
  const SmsSender send_sms_;
  std::map<Identity, int32_t> owners_;
  std::map<std::string, std::string> password_digests_;
  std::map<std::string, std::string> phones_by_token_;
  std::map<std::string, std::string> sms_codes_;
  std::string last_sms_code_;
};

}  // namespace coral::sandbox
