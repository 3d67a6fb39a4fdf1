// The requests that open a session at the gate, move it between games and end it.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "account/requests/request_sender.h"

namespace coral {

enum class EnumAccessServiceType { JoinGame = 1, QuitGame = 2 };
// The sites of the fishing hall; only fishing has rooms here.
enum class EnumSiteType { None = 0, Fishing = 1 };
inline constexpr int32_t kFishingSiteId = static_cast<int32_t>(EnumSiteType::Fishing);
// The game group the fishing hall belongs to at the gate.
inline constexpr int32_t kFishingGroupId = 1;
// Is given the data with which the game resumes.
using AccessServiceCallback = std::function<void(const std::string&)>;

class GateRequests : public virtual RequestSender {
 public:
  void SendHandReq();
  // Sends nothing for a sign-in type that the gate does not know.
  void SendLoginPlatformReq(int32_t random_key);
  // The event's "Action" is the callback, or null for an empty one.
  void SendAccessServiceReq(int32_t group_id, EnumAccessServiceType action_type, AccessServiceCallback action = {});
  void SendLastGameQueryReq();
  void SendLogoutReq();
};

}  // namespace coral
