/*
 * Answers the guild screens' questions from the arguments alone: nothing here keeps state, touches
 * a widget or sends a request. Founding goes through NameOf, CanPay and StepAmong. Changing a
 * guild goes through StepLimit, ChangeOf and then Kept, and the upgrade view through AtTopLevel
 * and ForLevel. Callers turn the returned enums into toasts or requests, so a new enum value needs
 * a case in their switches.
 */
#include "social/guild_rules.h"

#include <algorithm>
#include <charconv>

#include "base/format.h"
#include "base/utf8.h"
#include "framework/ui/vorn_helper.h"

namespace coral::guild_rules {
namespace {

// The join_flag that makes CanApply refuse, whatever the member count.
constexpr int32_t kFull = 1;

}  // namespace

bool IsChairman(int32_t job) { return job == kChairman; }

bool CanBeKicked(int32_t job) { return !IsChairman(job); }

bool CanApply(const GuildInfoData& guild) {
  return guild.join_flag != kFull && guild.member_count < guild.member_limit;
}

TypedId ParseGuildId(std::string_view text) {
  // A sign or a space is refused here too, so "-5" is NotDigits and the conversion below can fail
  // only by overflow: 2147483647 is an id, 2147483648 is not. Empty text passes this test and is
  // caught by the next.
  if (text.find_first_not_of("0123456789") != std::string_view::npos) return {.input = IdInput::NotDigits};
  if (text.empty()) return {.input = IdInput::Empty};
  int32_t id = 0;
  // Digits past what an id can hold name no guild.
  if (std::from_chars(text.data(), text.data() + text.size(), id).ec != std::errc()) {
    return {.input = IdInput::NotDigits};
  }
  return {.input = IdInput::Id, .id = id};
}

bool CanFound(int32_t level, int32_t vip_level, int32_t level_limit, int32_t vip_limit) {
  return level >= level_limit && vip_level >= vip_limit;
}

Name NameOf(std::string_view name) {
  const int width = vorn_helper::GetStringlength(name);
  // Zero is tested before the minimum, or an empty name would be reported as TooShort.
  if (width == 0) return Name::Empty;
  if (width < kMinNameWidth) return Name::TooShort;
  if (width > kMaxNameWidth || name.size() > kNameMaxBytes) return Name::TooLong;
  return Name::Fits;
}

bool CanPay(int64_t diamonds, int64_t price) { return diamonds >= price; }

int32_t StepAmong(const std::vector<int32_t>& ids, int32_t current, int step) {
  if (ids.empty()) return current;
  const auto found = std::ranges::find(ids, current);
  const auto count = static_cast<int>(ids.size());
  const int at = found == ids.end() ? 0 : static_cast<int>(found - ids.begin()) + step;
  // The second modulo brings a negative remainder back into range: with three ids, stepping -1
  // from the first gives -1, then 2, the last.
  return ids[static_cast<size_t>(((at % count) + count) % count)];
}

int32_t StepLimit(const std::vector<int32_t>& limits, int32_t current, int step) {
  if (limits.empty()) return 0;
  const auto has = [&](int32_t value) { return std::ranges::find(limits, value) != limits.end(); };
  // Below none comes the highest limit, wherever the table lists it; above it, as in a gap, is none.
  int32_t next = (has(current) ? current : 0) + step;
  if (next < 0) next = std::ranges::max(limits);
  return has(next) ? next : 0;
}

std::string LimitText(int32_t limit) { return limit == 0 ? std::string(kNoLimit) : Format("{0}", limit); }

Change ChangeOf(std::string_view name, std::string_view declaration) {
  if (name.size() > kNameMaxBytes) return Change::NameTooLong;
  if (declaration.size() > kDeclarationMaxBytes) return Change::DeclarationTooLong;
  return Change::Fits;
}

std::string Kept(std::string_view typed, std::string_view current) {
  return std::string(typed.empty() ? current : typed);
}

std::string DeclarationText(std::string_view declaration) {
  return declaration.empty() ? std::string(kNoDeclaration) : std::string(declaration);
}

// The count is widened to a signed type, since a negative level compared as unsigned would pass
// for a huge one. With five limits, level 4 can still rise and level 5 is the top.
bool AtTopLevel(int32_t level, size_t member_limits) { return level >= static_cast<int64_t>(member_limits); }

int32_t ForLevel(const std::vector<int32_t>& values, int32_t level) {
  // Level 1 reads the first entry. Testing the lower bound first keeps a negative level out of the
  // cast.
  if (level < 1 || static_cast<size_t>(level) > values.size()) return 0;
  return values[static_cast<size_t>(level - 1)];
}

std::string JoinQuestion(std::string_view guild_name) {
  // A word joiner between each two characters forbids a break there; a text too long for its line breaks anyway.
  constexpr std::string_view kWordJoiner = "\u2060";
  std::string name;
  for (const char32_t character : ToCodePoints(guild_name)) {
    if (!name.empty()) name += kWordJoiner;
    name += FromCodePoints(std::u32string_view(&character, 1));
  }
  return "警告！加入公会后不可退出。你确定要加入 " + name + " 吗？";
}

}  // namespace coral::guild_rules
