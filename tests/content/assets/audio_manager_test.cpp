/*
 * Drives the audio manager in a running engine over small generated sounds and reads the outcome
 * back from the sources under the manager's node. A played sound's volume is the setting times the
 * sound's own share, so the expectations are mostly written as products of the two. The settings
 * are stored in the preferences of the platform that the fixture owns, and so outlast the
 * manager's node. Game time is moved on by hand with Pass, so sounds started one after another
 * without it overlap.
 */
#include "content/assets/audio_manager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "content/assets/res_manager.h"
#include "engine/archive.h"
#include "platform/platform.h"
#include "tests/content/assets/content_fixture.h"
#include "tests/harness/engine/engine_test.h"
#include "tests/support/resource_file.h"

namespace coral {
namespace {

// 2205 samples at 22050 a second last 0.1 seconds, the length of loud and btn1; main has 22050
// samples and lasts 1 second.
constexpr double kShortSeconds = 2205.0 / 22050;

class AudioManagerTest : public test::EngineTest {
 protected:
  AudioManagerTest() : platform_(Settings(), data_.Path(), data_.Path()) {}

  void SetUp() override {
    // The 100 in loud.volume makes loud play at 1.0; main and btn1 have no such entry and play at
    // the default 0.8.
    Resources().SetBuiltIn(Archive::Open(Archive::Seal(test::MakeResourceFile({
                                             {"AudioPrefab/main.wav", test::MakeWav(22050)},
                                             {"AudioPrefab/loud.wav", test::MakeWav(2205)},
                                             {"AudioPrefab/loud.volume", "100"},
                                             {"AudioPrefab/btn1.wav", test::MakeWav(2205)},
                                         })),
                                         "/builtin"));
  }

  // Declared before platform_, because members are built in this order and the platform is given
  // this folder's path; the folder is also destroyed after it.
  test::TempFolder data_;
  Platform platform_;
};

TEST_F(AudioManagerTest, ScalesBySoundAndSettingAndKeepsTheSettings) {
  Audio().PlayMusic("AudioPrefab/main");
  EXPECT_TRUE(Audio().IsPlayMusic("main"));
  EXPECT_FLOAT_EQ(Audio().MusicSource().Volume(), 1.0f * 0.8f) << "no stored setting, the default sound volume";

  Audio().PlaySoundEff2D("AudioPrefab/loud");
  EXPECT_TRUE(Audio().IsPlaySoundEff("loud"));

  Audio().SetBGMVolumScale(0.25f);
  // The setter writes 0.25 straight to the source. With main's 0.8 multiplied in, it would read
  // 0.2, which is what a later PlayMusic gives.
  EXPECT_FLOAT_EQ(Audio().MusicSource().Volume(), 0.25f) << "the setting alone until the next music";
  Audio().SetEFFVolumScale(0.4f);
  EXPECT_FLOAT_EQ(platform_.Prefs().GetFloat("bgmVolumScale"), 0.25f);
  EXPECT_FLOAT_EQ(platform_.Prefs().GetFloat("effVolumScale"), 0.4f);

  // A new manager reads the stored settings.
  Audio().GetNode().Destroy();
  // The step lets the destruction take effect before Audio() is asked again.
  Step();
  EXPECT_FLOAT_EQ(Audio().GetBGMVolumScale(), 0.25f);
  EXPECT_FLOAT_EQ(Audio().GetEFFVolumScale(), 0.4f);
  Audio().PlaySoundEff2D("AudioPrefab/loud");
  bool found = false;
  // The sources are named from AudioSource1 up, so the loop starts at 1 and includes the last
  // number.
  for (int i = 1; i <= AudioManager::kAudioSourceNum; ++i) {
    const Ref<AudioSource> source = Audio().GetNode().Child(Format("AudioSource{0}", i)).Get<AudioSource>();
    if (source->IsPlaying()) {
      found = true;
      EXPECT_FLOAT_EQ(source->Volume(), 0.4f * 1.0f);
    }
  }
  // Without this check the test would pass even if no source played and no volume was compared.
  EXPECT_TRUE(found);
}

TEST_F(AudioManagerTest, PlaysASoundOnceWhileItSoundsAndGoesByGameTime) {
  Audio().PlaySoundEff2D("AudioPrefab/btn1");
  Audio().PlaySoundEff2D("AudioPrefab/btn1");
  int playing = 0;
  // Adds one for each source that plays; IsPlaySoundEff could not tell one btn1 from two.
  for (int i = 1; i <= AudioManager::kAudioSourceNum; ++i)
    playing += Audio().GetNode().Child(Format("AudioSource{0}", i)).Require<AudioSource>().IsPlaying();
  EXPECT_EQ(playing, 1);

  // Passes 0.2 seconds, twice the clip's length, so the sound must have ended.
  Pass(kShortSeconds * 2);
  EXPECT_FALSE(Audio().IsPlaySoundEff("btn1"));

  Audio().PlayMusic("AudioPrefab/main");
  // Three seconds outlast the one-second clip, so music that still plays has started over.
  Pass(3);
  EXPECT_TRUE(Audio().IsPlayMusic()) << "music loops";
  Audio().Pause();
  EXPECT_FALSE(Audio().IsPlayMusic());
  Audio().UnPause();
  EXPECT_TRUE(Audio().IsPlayMusic("main"));
  Audio().Stop();
  EXPECT_FALSE(Audio().IsPlayMusic());
}

// The effects' sources that play the named clip, at their volumes.
std::vector<float> Playing(std::string_view clip_name) {
  // Filled by source number, lowest first, not in the order in which the sounds were started.
  std::vector<float> volumes;
  for (int i = 1; i <= AudioManager::kAudioSourceNum; ++i) {
    const AudioSource& source = Audio().GetNode().Child(Format("AudioSource{0}", i)).Require<AudioSource>();
    if (source.IsPlaying() && source.Clip()->Name() == clip_name) volumes.push_back(source.Volume());
  }
  return volumes;
}

// Each setting scales what plays after it, each effect takes a source of its own, and what is stopped, paused or
// muted together is the music and every effect.
TEST_F(AudioManagerTest, EachSoundTakesASourceOfItsOwnAndTheSettingsAndStopsReachThemAll) {
  Audio().SetBGMVolumScale(0.25f);
  Audio().SetEFFVolumScale(0.4f);
  Audio().PlayMusic("AudioPrefab/main");
  EXPECT_FLOAT_EQ(Audio().MusicSource().Volume(), 0.25f * 0.8f);
  Audio().PlaySoundEff2D("AudioPrefab/btn1", true);
  Audio().PlaySoundEff2D("AudioPrefab/loud", true);
  Audio().PlaySoundEff2D(Resources().Load<AudioData>("AudioPrefab/btn1")->clip, true, 0.5f);
  using testing::ElementsAre;
  using testing::FloatEq;
  // By path btn1 plays at 0.4 * 0.8 = 0.32, by clip with its own volume at 0.4 * 0.5 = 0.2. The
  // one started last is listed first, so it sits on the lower-numbered source.
  EXPECT_THAT(Playing("btn1"), ElementsAre(FloatEq(0.4f * 0.5f), FloatEq(0.4f * 0.8f)))
      << "each on a source of its own";
  EXPECT_THAT(Playing("loud"), ElementsAre(FloatEq(0.4f)));
  // A sound played again while it sounds is not loaded again.
  const AssetInfo& btn1 = *Resources().GetAssetInfo("AudioPrefab/btn1", AssetType::Of<AudioData>());
  // Copies the count, while btn1 is a reference to the live record, so a further load would show
  // as a difference.
  const int loads = btn1.ref_count;
  Audio().PlaySoundEff2D("AudioPrefab/btn1");
  Audio().PlaySoundEff2D("AudioPrefab/btn1");
  EXPECT_EQ(btn1.ref_count, loads);

  Audio().SetMute(true);
  EXPECT_TRUE(Audio().MusicSource().IsMute());
  EXPECT_TRUE(Audio().GetNode().Child("AudioSource20").Require<AudioSource>().IsMute());
  Audio().Pause();
  // A paused source does not count as playing, yet it keeps its sound, which UnPause brings back.
  EXPECT_TRUE(Playing("loud").empty());
  Audio().UnPause();
  EXPECT_EQ(Playing("loud").size(), 1u);

  // Another music takes the music's place; one that does not load leaves it playing.
  Audio().PlayMusic("AudioPrefab/loud");
  EXPECT_TRUE(Audio().IsPlayMusic("loud"));
  test::AllowError("No bundleName");
  test::ExpectError("Resources Load Failure! Path:AudioPrefab/none");
  Audio().PlayMusic("AudioPrefab/none");
  EXPECT_TRUE(Audio().IsPlayMusic("loud"));

  // Two sources play btn1 here, one started by path and one by clip; stopping by name has to
  // silence both.
  Audio().StopSoundEff("btn1");
  EXPECT_TRUE(Playing("btn1").empty());
  EXPECT_EQ(Playing("loud").size(), 1u);
  Audio().StopMusic();
  EXPECT_FALSE(Audio().IsPlayMusic());
  EXPECT_EQ(Playing("loud").size(), 1u) << "the music alone";
  // The music is started again so that Stop has both music and an effect to end.
  Audio().PlayMusic("AudioPrefab/main");
  Audio().Stop();
  EXPECT_FALSE(Audio().IsPlayMusic());
  EXPECT_TRUE(Playing("loud").empty());
}

TEST_F(AudioManagerTest, CutsOffTheFirstSourceWhenAllAreBusy) {
  const AudioClipPtr clip = Resources().Load<AudioData>("AudioPrefab/main")->clip;
  // Playing by clip does not hold a sound to one source as playing by path does, so these calls
  // fill every source. No time passes between them, so none falls free.
  for (int i = 0; i < AudioManager::kAudioSourceNum; ++i) Audio().PlaySoundEff2D(clip, false, 1);
  AudioSource& first = Audio().GetNode().Child("AudioSource1").Require<AudioSource>();
  EXPECT_EQ(&Audio().GetCurrentAudioSource(), &first);

  test::AllowError("No bundleName");
  test::ExpectError("Resources Load Failure! Path:AudioPrefab/none");
  Audio().PlaySoundEff2D("AudioPrefab/none");
  EXPECT_EQ(Audio().GetClipByName("AudioPrefab/none"), nullptr);
}

}  // namespace
}  // namespace coral
