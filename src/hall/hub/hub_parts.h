// The hub's features. Each is one object that holds its parts as members, defined and made in the feature's source
// (`FeatureHub`); the hub, `MainModule`, holds each through `HubParts` in the slot that the feature names, so that it
// needs none of the parts' headers and a screen that uses one part includes only that part's header. A part's
// accessor reaches its member of the loaded feature: a part that its feature does not hold does not compile. A new
// part joins its feature's list in its source; only a new feature comes here.
#pragma once

#include <cstddef>
#include <memory>
#include <tuple>
#include <type_traits>

#include "hall/hub/hub_feature.h"

namespace coral {

class BaseModule;

// Where the hub keeps each feature, in the order in which it makes them and they start to listen.
enum class HubFeatureSlot { Global, Shop, Mail, Welfare, Task, Guild, GuildBenefits, Account, Trade, Count };
inline constexpr std::size_t kHubFeatureCount = static_cast<std::size_t>(HubFeatureSlot::Count);

// One feature's parts as the hub holds them.
class HubParts {
 public:
  HubParts(const HubParts&) = delete;
  HubParts& operator=(const HubParts&) = delete;
  virtual ~HubParts() = default;

  virtual HubFeatureSlot Slot() const = 0;
  virtual void ListenAll() = 0;
  virtual void ResetAll() = 0;

 protected:
  HubParts() = default;
};

// The loaded hub's feature in `slot`; throws while no hub is loaded. Defined beside the hub.
HubParts& LoadedHubFeature(HubFeatureSlot slot);
// The same, or null while no hub is loaded.
HubParts* FindLoadedHubFeature(HubFeatureSlot slot);

// A feature kept in `At`, made of `Parts`, in the order in which they start to listen: the one list of them.
template <auto At, class... Parts>
class FeatureHub final : public HubParts {
 public:
  static constexpr HubFeatureSlot kSlot = At;

  explicit FeatureHub(BaseModule& hub) { ((Base(std::get<Held<Parts>>(parts_)).hub_ = &hub), ...); }

  HubFeatureSlot Slot() const override { return kSlot; }
  void ListenAll() override {
    std::apply([](auto&... part) { (Base(part).Listen(*Base(part).hub_), ...); }, parts_);
  }
  void ResetAll() override {
    std::apply([](auto&... part) { (Base(part).Reset(), ...); }, parts_);
  }

  template <class Part>
  Part& Get() {
    static_assert((std::is_same_v<Part, Parts> || ...), "a part that this feature's list does not name");
    return std::get<Held<Part>>(parts_);
  }

  // The loaded hub's `Part` of this feature, which an accessor returns.
  template <class Part>
  static Part& Loaded() {
    return static_cast<FeatureHub&>(LoadedHubFeature(kSlot)).template Get<Part>();
  }
  // The same, or null while no hub is loaded.
  template <class Part>
  static Part* Find() {
    auto* feature = static_cast<FeatureHub*>(FindLoadedHubFeature(kSlot));
    return feature ? &feature->template Get<Part>() : nullptr;
  }

 private:
  // A part as its feature holds it, which may make and end it though its class keeps that to its feature.
  template <class Part>
  struct Held final : Part {
    Held() = default;
  };

  static HubFeature& Base(HubFeature& part) { return part; }

  std::tuple<Held<Parts>...> parts_;
};

// What makes each of the hub's features, defined in that feature's source, which names the feature's slot.
std::unique_ptr<HubParts> MakeGlobalParts(BaseModule& hub);
std::unique_ptr<HubParts> MakeShopParts(BaseModule& hub);
std::unique_ptr<HubParts> MakeMailParts(BaseModule& hub);
std::unique_ptr<HubParts> MakeWelfareParts(BaseModule& hub);
std::unique_ptr<HubParts> MakeTaskParts(BaseModule& hub);
std::unique_ptr<HubParts> MakeGuildParts(BaseModule& hub);
std::unique_ptr<HubParts> MakeGuildBenefitsParts(BaseModule& hub);
std::unique_ptr<HubParts> MakeAccountParts(BaseModule& hub);
std::unique_ptr<HubParts> MakeTradeParts(BaseModule& hub);

}  // namespace coral
