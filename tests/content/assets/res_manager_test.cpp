/*
 * Checks how Resources() turns a path without an extension into a loaded asset, using frame counts
 * to tell copies apart. The fixture packs main and btn1 into the audio bundle and sets a second,
 * shorter btn1 as the built-in archive, so the length of a loaded btn1 shows which source
 * answered. From there the tests cover volumes read from a neighbouring file, entries cached and
 * counted by path and type, and a second try after a miss. Some lookups change the count they
 * report, so the order of calls within a test matters.
 */
#include "content/assets/res_manager.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "base/format.h"
#include "content/assets/bundle_manager.h"
#include "content/assets/context.h"
#include "engine/archive.h"
#include "tests/content/assets/content_fixture.h"
#include "tests/support/resource_file.h"
#include "tests/support/test_log.h"

namespace coral {
namespace {

class ResManagerTest : public test::ContentFixture {
 protected:
  void SetUp() override {
    WriteContent(Packaged(), {{"audio",
                               {{"Assets/Resources_HotUpdate/AudioPrefab/main.wav", test::MakeWav(400)},
                                {"Assets/Resources_HotUpdate/AudioPrefab/main.volume", "100"},
                                {"Assets/Resources_HotUpdate/AudioPrefab/btn1.wav", test::MakeWav(300)}},
                               {}}});
    SetUpHall();
    // The built-in archive names its files from AudioPrefab on, without the bundle's
    // Assets/Resources_HotUpdate prefix; both answer to AudioPrefab/btn1.
    Resources().SetBuiltIn(Archive::Open(
        Archive::Seal(test::MakeResourceFile({{"AudioPrefab/btn1.wav", test::MakeWav(100)}})), "/builtin"));
  }
};

TEST_F(ResManagerTest, TakesBuiltInResourcesFirstAndThenTheHallsArchives) {
  const AssetPtr<AudioData> click = Resources().Load<AudioData>("AudioPrefab/btn1");
  ASSERT_TRUE(click);
  // The bundle's btn1 has 300 frames, so 100 proves which source was asked first.
  EXPECT_EQ(click->clip->FrameCount(), 100u) << "the built-in one";
  // Neither source holds a btn1.volume, so the default stands.
  EXPECT_EQ(click->volume, AudioData::kDefaultVolume);

  const AssetPtr<AudioData> music = Resources().Load<AudioData>("AudioPrefab/main");
  ASSERT_TRUE(music);
  EXPECT_EQ(music->clip->FrameCount(), 400u);
  EXPECT_EQ(music->clip->Name(), "main");
  EXPECT_EQ(music->volume, 100);

  // The archives may close: what was loaded stays.
  Context::Hall().bundle_mgr->Clear();
  // The same pointer comes back though the bundles are cleared, so the cached asset answers and no
  // archive is read.
  EXPECT_EQ(Resources().Load<AudioData>("AudioPrefab/main"), music);
}

// A sound's own volume, beside it in its archive, counts from 0 to 100; anything else leaves the default.
TEST_F(ResManagerTest, TakesASoundsVolumeFromZeroToAHundred) {
  const struct {
    const char* text;
    int volume;
  } cases[] = {{"0", 0},
               {"100", 100},
               {" 37\n", 37},
               {"101", AudioData::kDefaultVolume},
               {"-1", AudioData::kDefaultVolume},
               {"loud", AudioData::kDefaultVolume}};
  std::map<std::string, std::string> files;
  for (size_t i = 0; i < std::size(cases); ++i) {
    // The index pairs each sound with its case: v2 gets " 37\n", whose surrounding blanks are
    // dropped.
    files[Format("AudioPrefab/v{0}.wav", i)] = test::MakeWav(10);
    files[Format("AudioPrefab/v{0}.volume", i)] = cases[i].text;
  }
  Resources().SetBuiltIn(Archive::Open(Archive::Seal(test::MakeResourceFile(files)), "/builtin"));
  test::AllowError("the volume of the sound");
  for (size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(cases[i].text);
    const AssetPtr<AudioData> sound = Resources().Load<AudioData>(Format("AudioPrefab/v{0}", i));
    ASSERT_TRUE(sound);
    EXPECT_EQ(sound->volume, cases[i].volume);
  }
}

TEST_F(ResManagerTest, NothingIsTakenFromNoArchiveOrByNoPath) {
  const ArchivePtr archive = Archive::Open(Archive::Seal(test::MakeResourceFile({{"notes.txt", "words"}})), "/notes");
  // Succeeds with a real archive and path, so the nulls below come from the missing archive or the
  // empty path.
  EXPECT_TRUE(AssetType::Of<TextAsset>().TakeFrom(archive, "notes.txt"));
  EXPECT_EQ(AssetType::Of<TextAsset>().TakeFrom(nullptr, "notes.txt"), nullptr);
  EXPECT_EQ(AssetType::Of<AudioData>().TakeFrom(nullptr, "AudioPrefab/btn1.asset"), nullptr);
  EXPECT_EQ(AssetType::Of<TextAsset>().TakeFrom(archive, ""), nullptr);
}

TEST_F(ResManagerTest, KeepsOneEntryForEachPathAndType) {
  const AssetType& sound = AssetType::Of<AudioData>();
  const AssetType& text = AssetType::Of<TextAsset>();
  (void)Resources().Load<AudioData>("AudioPrefab/btn1");
  (void)Resources().Load<AudioData>("AudioPrefab/btn1");
  // GetAssetInfo counts as a use itself: two loads and this call make 3.
  EXPECT_EQ(Resources().GetAssetInfo("AudioPrefab/btn1", sound)->ref_count, 3);

  test::AllowError("No bundleName");
  test::ExpectError("Resources Load Failure! Path:AudioPrefab/btn1");
  EXPECT_FALSE(Resources().Load<TextAsset>("AudioPrefab/btn1"));
  EXPECT_TRUE(Resources().HasCache<TextAsset>("AudioPrefab/btn1")) << "asked for, though never loaded";
  AssetInfo* missing = Resources().GetAssetInfo("AudioPrefab/btn1", text);
  EXPECT_FALSE(missing->IsLoaded());
  // The failed load counted 1 and GetAssetInfo made it 2; HasCache adds nothing.
  EXPECT_EQ(missing->ref_count, 2);
  // It was 3 before this call, so the text lookups added nothing to it.
  EXPECT_EQ(Resources().GetAssetInfo("AudioPrefab/btn1", sound)->ref_count, 4) << "the other type counts apart";
  EXPECT_FALSE(Resources().HasCache<AudioData>("AudioPrefab/other"));

  test::ExpectError("Error: null path name.");
  EXPECT_EQ(Resources().Load<AudioData>(""), nullptr);
}

TEST_F(ResManagerTest, TriesAFailedPathAgainOnItsNextUse) {
  test::AllowError("No bundleName");
  test::ExpectError("Resources Load Failure! Path:AudioPrefab/late");
  EXPECT_FALSE(Resources().Load<AudioData>("AudioPrefab/late"));
  Resources().SetBuiltIn(
      Archive::Open(Archive::Seal(test::MakeResourceFile({{"AudioPrefab/late.wav", test::MakeWav(10)}})), "/builtin"));
  // A miss keeps its entry, yet that entry must not answer for the path once the file exists.
  EXPECT_TRUE(Resources().Load<AudioData>("AudioPrefab/late"));
}

TEST_F(ResManagerTest, LocatesPicturesWithoutLoggingMisses) {
  WriteContent(Downloads(), {{"art", {{"Assets/Resources_HotUpdate/UI/Icon/gold.svg", "<svg/>"}}, {}}});
  // Repeats the step from SetUp, because the art bundle was written after it.
  SetUpHall();
  const std::optional<std::string> gold = Resources().Locate("UI/Icon/gold");
  ASSERT_TRUE(gold);
  EXPECT_TRUE(gold->starts_with(":/Hall/")) << *gold;
  EXPECT_TRUE(gold->ends_with("UI/Icon/gold.svg")) << *gold;
  EXPECT_EQ(Resources().Locate("UI/Icon/none"), std::nullopt);
  // Searching for "rror" catches both Error and error.
  EXPECT_EQ(test::LoggedText().find("rror"), std::string::npos) << test::LoggedText();
}

}  // namespace
}  // namespace coral
