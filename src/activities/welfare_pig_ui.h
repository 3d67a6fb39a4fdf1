// The golden pig: smash it with hammer pieces for its gold, then search the shards for a bigger pig until nothing is
// found or the golden one has been smashed; the run's pigs are listed when it ends.
#pragma once

#include <functional>

#include "framework/ui/base_ui.h"

namespace coral {

struct WelfarePigInfo;

class WelfarePigUI final : public BaseUI {
 public:
  enum State { Standing, Smashed, Busy, Over };

 private:
  void OnStart() override;
  void OnRelease() override;
  void OnBtnGet();
  void OnBtnTips(bool shown);
  void OnFetchMaterial();
  void OnBroken(const Message& message);
  void OnSearch(const Message& message);
  void SetPig();
  void SetButton();
  void PlayPig(std::string_view clip, std::function<void()> then = {});
  void ShowGold(bool shown);
  void AddResult();
  void Settle();
  const WelfarePigInfo& Pig() const;
  int64_t PiecesHeld() const;
  int64_t PiecesNeeded() const;

  State state_ = Standing;
  bool settled_ = false;  // the run has ended here, before the next query says so
  ValueList results_;     // {"star", "welfare"} for each pig smashed in this run
  std::function<void()> after_clip_;
};

}  // namespace coral
