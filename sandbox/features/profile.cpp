/*
 * Serves requests to rename the player, choose a head and take the first package. A refused
 * request leaves the account as it was. The rename mark lives on the account itself, while the
 * package mark is per-account state of this feature, which AddLoginExtras also reads to tell the
 * client at login whether the package is taken.
 */
#include "sandbox/features/profile.h"

#include "base/utf8.h"
#include "content/tables/item_info.h"
#include "net/protocol/platform/player.h"
#include "net/protocol/platform/welfare.h"

namespace coral::sandbox {
namespace {

// As the client's error texts read them: 1 "昵称不符合要求", 2 "昵称已被使用".
constexpr int kNameRefused = 1;
constexpr int kNameTaken = 2;
constexpr int kNoHead = 1;
constexpr int kProfileAlreadyFetched = 1;
constexpr int32_t kHeadCount = 12;
// As wide as six Chinese characters.
constexpr int kMaxNameWidth = 12;
constexpr int64_t kFirstPackageGold = 50'000;
constexpr int64_t kFirstPackageDiamonds = 20;

// Counts code points, not bytes: "ab昵称" is 1 + 1 + 2 + 2 = 6 wide.
int DisplayWidth(const std::string& name) {
  int width = 0;
  for (const char32_t c : ToCodePoints(name)) width += c >= 128 ? 2 : 1;
  return width;
}

}  // namespace

ProfileFeature::ProfileFeature(Sandbox& sandbox) : Feature(sandbox) {
  On(&ProfileFeature::ModifyNickname);
  On(&ProfileFeature::ModifyHead);
  On(&ProfileFeature::FetchFirstPackage);
}

CLPFModifyNicknameAck ProfileFeature::ModifyNickname(Account& player, const CLPFModifyNicknameReq& request) {
  const std::string& name = request.new_nickname;
  // The nickname changes once per account; a second try gets the same code as an empty or too wide
  // name.
  Require(!player.nickname_changed && !name.empty() && DisplayWidth(name) <= kMaxNameWidth, kNameRefused);
  for (const Account& other : sandbox_.GetRoster().All()) Require(other.nickname != name, kNameTaken);
  player.nickname = name;
  player.nickname_changed = true;
  return {};
}

CLPFModifyHeadAck ProfileFeature::ModifyHead(Account& player, const CLPFModifyHeadReq& request) {
  Require(request.new_head >= 0 && request.new_head < kHeadCount, kNoHead);
  player.head = request.new_head;
  return {};
}

CLPFFirstPackageFetchAck ProfileFeature::FetchFirstPackage(Account& player, const CLPFFirstPackageFetchReq&) {
  // The exchange reads and sets the mark in one step: the first request sees false and goes on, a
  // repeat sees true and is refused before Give.
  Require(!std::exchange(player.State<ProfileFeature::FirstPackage>().fetched, true), kProfileAlreadyFetched);
  const Items package = {ItemInfo::Of(kGoldItem, kFirstPackageGold), ItemInfo::Of(kDiamondItem, kFirstPackageDiamonds)};
  Give(player, package);
  return {.items = ToWire(package)};
}

void ProfileFeature::AddLoginExtras(Account& player, ValueMap& extras) {
  Put(extras, "fetched_first_package", player.State<ProfileFeature::FirstPackage>().fetched ? 1 : 0);
}

}  // namespace coral::sandbox
