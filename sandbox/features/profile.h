// The player's own nickname and head, and the first package that a new player takes once.
#pragma once

#include "sandbox/feature.h"

namespace kxproto {
struct CLPFFirstPackageFetchAck;
struct CLPFFirstPackageFetchReq;
struct CLPFModifyHeadAck;
struct CLPFModifyHeadReq;
struct CLPFModifyNicknameAck;
struct CLPFModifyNicknameReq;
}  // namespace kxproto

namespace coral::sandbox {

class ProfileFeature final : public Feature {
 public:
  // Whether the account has taken the first package.
  struct FirstPackage {
    bool fetched = false;
  };

  explicit ProfileFeature(Sandbox& sandbox);

 private:
  CLPFModifyNicknameAck ModifyNickname(Account& player, const CLPFModifyNicknameReq& request);
  CLPFModifyHeadAck ModifyHead(Account& player, const CLPFModifyHeadReq& request);
  CLPFFirstPackageFetchAck FetchFirstPackage(Account& player, const CLPFFirstPackageFetchReq&);
  void AddLoginExtras(Account& player, ValueMap& extras) override;
};

}  // namespace coral::sandbox
