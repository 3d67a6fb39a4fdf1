/*
 * Sorts and judges mail from its state and attachments alone, without keeping anything between
 * calls. Claimable builds on IsDone, and ClaimAll on Claimable, so a change to what counts as done
 * reaches the claim button and the list's order alike.
 */
#include "social/mail_rules.h"

#include "net/protocol/platform/mail.h"

namespace coral::mail_rules {
namespace {

// Any other state counts as unfinished.
constexpr int8_t kMailDone = 3;

}  // namespace

bool IsDone(const kxproto::CLPFMailInfo& mail) { return mail.state == kMailDone; }

bool Claimable(const kxproto::CLPFMailInfo& mail) { return !IsDone(mail) && !mail.items.empty(); }

std::vector<int32_t> ClaimAll(const std::map<int32_t, kxproto::CLPFMailInfo>& mails) {
  std::vector<int32_t> ids;
  for (const auto& [id, mail] : mails) {
    if (Claimable(mail)) ids.push_back(id);
  }
  return ids;
}

std::vector<kxproto::CLPFMailInfo> Listed(const std::vector<int32_t>& ids,
                                          const std::function<const kxproto::CLPFMailInfo*(int32_t)>& find) {
  std::vector<kxproto::CLPFMailInfo> unfinished;
  std::vector<kxproto::CLPFMailInfo> finished;
  for (const int32_t id : ids) {
    const kxproto::CLPFMailInfo* mail = find(id);
    if (!mail) continue;
    (IsDone(*mail) ? finished : unfinished).push_back(*mail);
  }
  // Finished mail goes behind the rest: ids 5, 6, 7 with 5 finished come out as 6, 7, 5.
  unfinished.insert(unfinished.end(), finished.begin(), finished.end());
  return unfinished;
}

std::pair<std::string, std::string> DateAndTime(std::string_view when) {
  const size_t blank = when.find(' ');
  // Only the first blank cuts, so "a b c" gives "a" and "b c".
  if (blank == std::string_view::npos) return {std::string(when), ""};
  return {std::string(when.substr(0, blank)), std::string(when.substr(blank + 1))};
}

}  // namespace coral::mail_rules
