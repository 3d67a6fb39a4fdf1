#include "content/assets/audio_manager.h"

#include <gtest/gtest.h>

#include "content/assets/res_manager.h"
#include "engine/archive.h"
#include "platform/platform.h"
#include "tests/content/assets/content_fixture.h"
#include "tests/harness/engine/engine_test.h"
#include "tests/support/resource_file.h"

namespace coral {
namespace {

constexpr double kShortSeconds = 2205.0 / 22050;

class AudioManagerTest : public test::EngineTest {
 protected:
  AudioManagerTest() : platform_(Settings(), data_.Path(), data_.Path()) {}

  void SetUp() override {
    Resources().SetBuiltIn(Archive::Open(Archive::Seal(test::MakeResourceFile({
                                             {"AudioPrefab/main.wav", test::MakeWav(22050)},
                                             {"AudioPrefab/loud.wav", test::MakeWav(2205)},
                                             {"AudioPrefab/loud.volume", "100"},
                                             {"AudioPrefab/btn1.wav", test::MakeWav(2205)},
                                         })),
                                         "/builtin"));
  }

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
  EXPECT_FLOAT_EQ(Audio().MusicSource().Volume(), 0.25f) << "the setting alone until the next music";
  Audio().SetEFFVolumScale(0.4f);
  EXPECT_FLOAT_EQ(platform_.Prefs().GetFloat("bgmVolumScale"), 0.25f);
  EXPECT_FLOAT_EQ(platform_.Prefs().GetFloat("effVolumScale"), 0.4f);

  // A new manager reads the stored settings.
  Audio().GetNode().Destroy();
  Step();
  EXPECT_FLOAT_EQ(Audio().GetBGMVolumScale(), 0.25f);
  EXPECT_FLOAT_EQ(Audio().GetEFFVolumScale(), 0.4f);
  Audio().PlaySoundEff2D("AudioPrefab/loud");
  bool found = false;
  for (int i = 1; i <= AudioManager::kAudioSourceNum; ++i) {
    const Ref<AudioSource> source = Audio().GetNode().Child(Format("AudioSource{0}", i)).Get<AudioSource>();
    if (source->IsPlaying()) {
      found = true;
      EXPECT_FLOAT_EQ(source->Volume(), 0.4f * 1.0f);
    }
  }
  EXPECT_TRUE(found);
}

TEST_F(AudioManagerTest, PlaysASoundOnceWhileItSoundsAndGoesByGameTime) {
  Audio().PlaySoundEff2D("AudioPrefab/btn1");
  Audio().PlaySoundEff2D("AudioPrefab/btn1");
  int playing = 0;
  for (int i = 1; i <= AudioManager::kAudioSourceNum; ++i)
    playing += Audio().GetNode().Child(Format("AudioSource{0}", i)).Require<AudioSource>().IsPlaying();
  EXPECT_EQ(playing, 1);

  Pass(kShortSeconds * 2);
  EXPECT_FALSE(Audio().IsPlaySoundEff("btn1"));

  Audio().PlayMusic("AudioPrefab/main");
  Pass(3);
  EXPECT_TRUE(Audio().IsPlayMusic()) << "music loops";
  Audio().Pause();
  EXPECT_FALSE(Audio().IsPlayMusic());
  Audio().UnPause();
  EXPECT_TRUE(Audio().IsPlayMusic("main"));
  Audio().Stop();
  EXPECT_FALSE(Audio().IsPlayMusic());
}

TEST_F(AudioManagerTest, CutsOffTheFirstSourceWhenAllAreBusy) {
  const AudioClipPtr clip = Resources().Load<AudioData>("AudioPrefab/main")->clip;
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
