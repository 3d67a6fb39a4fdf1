// What the guild screens decide about membership and running a guild: who may apply, found or run one, what a typed
// id or name is, the steppers of the applicants' limits, and what an upgrade shows.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "hall/hub/hall_models.h"

namespace coral::guild_rules {

inline constexpr int32_t kChairman = 1;
// The longest name and declaration the server keeps; longer ones reach it empty.
inline constexpr size_t kNameMaxBytes = 63;
inline constexpr size_t kDeclarationMaxBytes = 255;

// Whether the player may run the guild: only its chairman sets it up, takes applications, fetches the chairman's
// welfare, manages members and hands out the warehouse.
bool IsChairman(int32_t job);
// Whether a member may be picked to be removed: anyone but the chairman.
bool CanBeKicked(int32_t job);

// Whether a guild takes an application: not applied to yet, and not full.
bool CanApply(const GuildInfoData& guild);

// A typed guild id: digits only, not empty, and small enough to be an id.
enum class IdInput { Id, NotDigits, Empty };
struct TypedId {
  IdInput input = IdInput::Empty;
  int32_t id = 0;
};
TypedId ParseGuildId(std::string_view text);

// Whether the player may found a guild: both the level and the VIP level at least the table's.
bool CanFound(int32_t level, int32_t vip_level, int32_t level_limit, int32_t vip_limit);

// A new guild's name by its width (a character beyond ASCII counts two) and its bytes.
inline constexpr int kMinNameWidth = 4;
inline constexpr int kMaxNameWidth = 12;
enum class Name { Fits, Empty, TooShort, TooLong };
Name NameOf(std::string_view name);
// Whether the diamonds held pay the price.
bool CanPay(int64_t diamonds, int64_t price);

// The creation's steppers: the next of `ids` after `current` by `step`, round either end; a value not among them
// starts at the first.
int32_t StepAmong(const std::vector<int32_t>& ids, int32_t current, int step);
// The setup's steppers, over the limits 0 (none) and the table's in any order: the next by `step`, round either end; a
// value not among them counts as 0.
int32_t StepLimit(const std::vector<int32_t>& limits, int32_t current, int step);
// A limit as it reads: a number, or no limit for 0.
inline constexpr const char* kNoLimit = "无限制";
std::string LimitText(int32_t limit);

// The setup's change: a name or a declaration longer than the server keeps is refused; an empty one keeps the guild's.
enum class Change { Fits, NameTooLong, DeclarationTooLong };
Change ChangeOf(std::string_view name, std::string_view declaration);
std::string Kept(std::string_view typed, std::string_view current);
// The declaration shown, or the chairman's silence.
inline constexpr const char* kNoDeclaration = "会长很懒，什么都没留下。";
std::string DeclarationText(std::string_view declaration);
// The question before joining a guild. Its name is one word to a line's breaking: a line ends before or after it,
// and inside it only when it is longer than a line. No tag forms in it either.
std::string JoinQuestion(std::string_view guild_name);

// The upgrade: a guild is at the top once its level reaches the number of member limits; a table's entry for a level
// from 1 on, 0 where the table does not reach.
bool AtTopLevel(int32_t level, size_t member_limits);
int32_t ForLevel(const std::vector<int32_t>& values, int32_t level);

}  // namespace coral::guild_rules
