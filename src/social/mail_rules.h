// What the mailbox decides: which mail is done, which may be claimed and all that the claim-all button claims, the
// order of the list, and how a mail's time reads in its cell.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kxproto {
struct CLPFMailInfo;
}  // namespace kxproto

namespace coral::mail_rules {

// A mail read with nothing left to fetch.
bool IsDone(const kxproto::CLPFMailInfo& mail);
// A mail whose goods may be fetched: not done, with attachments.
bool Claimable(const kxproto::CLPFMailInfo& mail);
// The ids the claim-all button claims, in the map's order.
std::vector<int32_t> ClaimAll(const std::map<int32_t, kxproto::CLPFMailInfo>& mails);
// The listed mail, those not done first and then those done, each in the order of the ids; an id not loaded yet is
// left out.
std::vector<kxproto::CLPFMailInfo> Listed(const std::vector<int32_t>& ids,
                                          const std::function<const kxproto::CLPFMailInfo*(int32_t)>& find);
// A date-time text cut at its first blank: the date, and the time after it (empty without a blank).
std::pair<std::string, std::string> DateAndTime(std::string_view when);

}  // namespace coral::mail_rules
