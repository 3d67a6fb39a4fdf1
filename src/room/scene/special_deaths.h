// The deaths of fish that kill others as they die: fire burns them, lightning strikes them, the fish king sends a
// spark to each, and the black hole swallows them. The objects stay in the spawner's list until the room ends the
// kill and destroys each fish.
#pragma once

namespace coral {

class FishSpawn;
struct FunctionalFish;

namespace special_deaths {

inline constexpr int kFire = 1;
inline constexpr int kLightning = 2;
inline constexpr int kFishKing = 3;
inline constexpr int kBlackHole = 4;

// Other reasons show nothing.
void Play(FishSpawn& spawner, const FunctionalFish& kill);

}  // namespace special_deaths
}  // namespace coral
