/*
 * Plays the show of a fish whose death kills others. Play first gathers the scene objects of the
 * dying fish and its victims, then picks one routine by the record's reason. Each routine tells
 * the fish to leave through RemoveFish, with the record's delay for the victims, and adds pooled
 * effects under the spawner's effect root. The source may be missing, and the victims are still
 * handled then.
 */
#include "room/scene/special_deaths.h"

#include <cmath>

#include "content/assets/audio_manager.h"
#include "content/assets/object_pool_manager.h"
#include "room/model/functional_fish.h"
#include "room/scene/black_hole_move.h"
#include "room/scene/fish_spawn.h"
#include "room/scene/lightning_chain.h"

namespace coral::special_deaths {
namespace {

// The fire and black-hole effects stay this long where the fish was.
constexpr float kBurstSeconds = 2;

// Holds references to the spawner and the record, so it must not outlive the Play call; work that
// runs later may not capture it.
struct Kill {
  FishSpawn& spawner;
  const FunctionalFish& record;
  Ref<FishBase> source;
  std::vector<Ref<FishBase>> related;
};

Kill Gather(FishSpawn& spawner, const FunctionalFish& record) {
  Kill kill{spawner, record, {}, {}};
  if (record.func_fish) kill.source = spawner.FindFishById(record.func_fish->fish_id);
  // A fish still waiting for its object has nothing to show.
  for (const RoomFishPtr& fish : record.related_fish) {
    if (!fish) continue;
    if (const Ref<FishBase> object = spawner.FindFishById(fish->fish_id)) kill.related.push_back(object);
  }
  return kill;
}

// An effect under the effect root, back in the pool after `seconds`.
Ref<Node> ShowEffect(Kill& kill, std::string_view path, Vec2 local, float seconds) {
  Ref<Node> effect = Pools().Spawn(path, kill.spawner.EffectRoot());
  if (!effect) return {};
  effect->SetLocalPosition(Vec3(local, 0));
  // Captures the effect alone, since the kill is gone by then. The check skips an effect that
  // something else has already hidden or returned.
  kill.spawner.Invoke(seconds, [effect] {
    if (effect && effect->ActiveSelf()) Pools().Unspawn(effect);
  });
  return effect;
}

// Used as a local place under the effect root too, which fits only while that root and the fish's
// parent share one origin and scale.
Vec2 LocalOf(const Ref<FishBase>& fish) { return Vec2(fish->GetNode().LocalPosition()); }

void Fire(Kill& kill) {
  const float delay = kill.record.delay_time;
  if (kill.source) {
    kill.source->RemoveFish(true, delay, kFire);
    ShowEffect(kill, "Effect/Eff_FireFish_die", LocalOf(kill.source), kBurstSeconds);
    // The burst takes the fish's place at once, while the fish's removal still waits for the
    // delay.
    kill.source->GetNode().SetActive(false);
  }
  for (const auto& fish : kill.related) fish->RemoveFish(true, delay, kFire);
  Audio().PlaySoundEff2D("AudioPrefab/firefish");
}

// A bolt grows from the lightning fish to each fish it strikes, reaching it as the kill ends.
void Lightning(Kill& kill) {
  const float delay = kill.record.delay_time;
  // Without a source the bolts start from the world's origin.
  const Vec3 from = kill.source ? kill.source->GetNode().Position() : Vec3(0);
  if (kill.source) kill.source->RemoveFish(false, delay, kLightning);
  for (const auto& fish : kill.related) {
    fish->RemoveFish(false, delay, kLightning);
    const Ref<Node> bolt = Pools().Spawn("Effect/Eff_Lightning", kill.spawner.EffectRoot());
    if (!bolt) continue;
    // Two points make one segment, so the whole delay goes to crossing it. The chain returns
    // itself to the pool, so no timer is set here.
    bolt->GetOrAdd<LightningChain>().Play({from, fish->GetNode().Position()}, delay);
  }
}

void FishKing(Kill& kill) {
  const float delay = kill.record.delay_time;
  if (kill.source) kill.source->RemoveFish(true, delay, kFishKing);
  const Vec2 from = kill.source ? LocalOf(kill.source) : Vec2(0);
  for (const auto& fish : kill.related) {
    fish->RemoveFish(true, delay, kFishKing);
    const Ref<Node> spark = ShowEffect(kill, "Effect/Eff_FishKing", from, delay);
    // The spark's life and its flight both last `delay`, so it goes as it arrives.
    if (spark) kill.spawner.Animate(*spark).MoveLocal(LocalOf(fish), delay).Play();
  }
}

void BlackHole(Kill& kill) {
  const float delay = kill.record.delay_time;
  Vec2 hole(0);
  if (kill.source) {
    hole = LocalOf(kill.source);
    kill.source->RemoveFish(false, 0, kBlackHole);
    // The hole must outlast the pull: a delay of 3 keeps it for 3 seconds, a delay of 0.5 still
    // for 2.
    ShowEffect(kill, "Effect/Eff_heidong", hole, std::max(delay, kBurstSeconds));
    kill.source->GetNode().SetActive(false);
  }
  for (const auto& fish : kill.related) {
    fish->RemoveFish(false, delay, kBlackHole);
    auto& pull = fish->GetNode().GetOrAdd<BlackHoleMove>();
    // Set before Begin, as a component kept from an earlier pull still holds the old target.
    pull.target_pos = Vec3(hole, 0);
    pull.Begin();
  }
  Audio().PlaySoundEff2D("AudioPrefab/Eff_heidong");
}

}  // namespace

void Play(FishSpawn& spawner, const FunctionalFish& record) {
  Kill kill = Gather(spawner, record);
  switch (record.reason) {
    case kFire:
      Fire(kill);
      break;
    case kLightning:
      Lightning(kill);
      break;
    case kFishKing:
      FishKing(kill);
      break;
    case kBlackHole:
      BlackHole(kill);
      break;
    default:
      break;
  }
}

}  // namespace coral::special_deaths
