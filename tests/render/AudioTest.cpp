/*
 * Tests playing, pausing, looping, layering and stopping sounds on a source, plus finding clips by
 * name, with a null backend that tracks voices. Each test loads a small scene with one speaker, or
 * just uses the clip registry, then moves time on by whole frames and reads the source's state and
 * the backend's voice count. Backend and clip registry are reached through static or free
 * functions, so the fixture sets them up again before each test.
 */
#include <filesystem>
#include <fstream>

#include <unistd.h>

#include <gtest/gtest.h>

#include "platform/audio/AudioBackend.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/data/Assets.h"
#include "support/EngineFixture.h"

namespace {

namespace fs = std::filesystem;

class AudioTest : public test::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    plat::SetAudioBackend(std::make_unique<plat::NullAudioBackend>());
    plat::AudioClip::ClearAll();
    shot = plat::AudioClip::Register("shot", 1.f);
    bark = plat::AudioClip::Register("bark", 0.3f);
  }
  void TearDown() override {
    EngineFixture::TearDown();
    plat::AudioClip::ClearAll();
  }
  // The cast is unchecked and holds only because SetUp installed a NullAudioBackend. A test that
  // sets another kind of backend must not call this.
  plat::NullAudioBackend& backend() { return static_cast<plat::NullAudioBackend&>(plat::GetAudioBackend()); }
  // The scene owns the returned source, so the pointer must not be used after another scene is
  // loaded. The builder has to run before LoadScene returns, as it fills src.
  plat::AudioSource* Source(const std::string& clip, bool playOnAwake = false) {
    plat::AudioSource* src = nullptr;
    LoadScene("Sound", [&](plat::Scene& s) {
      src = s.CreateObject("Speaker")->AddComponent<plat::AudioSource>();
      src->SetClip(clip);
      src->playOnAwake = playOnAwake;
    });
    return src;
  }
  plat::AudioClipPtr shot, bark;
};

TEST_F(AudioTest, PlayStopPauseAndUnpause) {
  auto* s = Source("shot");
  EXPECT_FALSE(s->isPlaying());
  s->Play();
  EXPECT_TRUE(s->isPlaying());
  Frames(3, 0.1f);
  EXPECT_NEAR(s->time(), 0.3f, 1e-5f);

  s->Pause();
  EXPECT_FALSE(s->isPlaying());
  Frames(3, 0.1f);
  s->UnPause();
  EXPECT_TRUE(s->isPlaying());
  EXPECT_NEAR(s->time(), 0.3f, 1e-5f) << "paused time does not count";

  s->Play();  // from the start again
  EXPECT_FLOAT_EQ(s->time(), 0.f);
  Frames(1, 0.1f);
  s->Stop();
  EXPECT_FALSE(s->isPlaying());
  EXPECT_FLOAT_EQ(s->time(), 0.f);
  s->UnPause();  // nothing to resume
  EXPECT_FALSE(s->isPlaying());
}

TEST_F(AudioTest, AClipEndsAtItsLengthAtThePitchRate) {
  auto* s = Source("shot");
  s->SetPitch(2.f);
  s->Play();
  Frames(4, 0.1f);
  EXPECT_TRUE(s->isPlaying());
  EXPECT_NEAR(s->time(), 0.8f, 1e-5f);
  // Four frames at pitch 2 gave 4 x 0.1 x 2 = 0.8 s of clip. The fifth reaches 1.0, the clip's
  // whole length, which already counts as ended.
  Frames(1, 0.1f);
  EXPECT_FALSE(s->isPlaying()) << "1 s of clip at pitch 2 lasts 0.5 s";
  EXPECT_EQ(backend().activeVoices(), 0);

  s->SetPitch(1.f);
  s->SetLoop(true);
  s->Play();
  Frames(12, 0.1f);
  EXPECT_TRUE(s->isPlaying()) << "a looping clip goes round";
  // 12 x 0.1 = 1.2 s, less one round of 1 s, leaves 0.2.
  EXPECT_NEAR(s->time(), 0.2f, 1e-4f);
  s->SetPitch(0.5f);  // reaches the playing sound
  Frames(2, 0.1f);
  // Two frames at half pitch add 2 x 0.1 x 0.5 = 0.1 to the 0.2 already played.
  EXPECT_NEAR(s->time(), 0.3f, 1e-4f);
}

TEST_F(AudioTest, OneShotsLayOverTheClipAndEndOnTheirOwn) {
  auto* s = Source("shot");
  s->PlayOneShot(bark);
  EXPECT_TRUE(s->isPlaying());
  EXPECT_FLOAT_EQ(s->time(), 0.f) << "the source's own clip is not playing";
  Frames(3, 0.1f);
  EXPECT_FALSE(s->isPlaying());

  s->Play();
  s->PlayOneShot(bark, 0.5f);
  s->PlayOneShot(bark);
  // The source's own clip and two one-shots take a voice each.
  EXPECT_EQ(backend().activeVoices(), 3);
  auto* last = backend().RecentStart(0);
  ASSERT_NE(last, nullptr);
  EXPECT_EQ(last->clip, bark);
  // RecentStart counts back from the newest start, so 1 is the one-shot before the last, played at
  // half volume.
  EXPECT_FLOAT_EQ(backend().RecentStart(1)->volume, 0.5f);
  s->Stop();
  EXPECT_EQ(backend().activeVoices(), 0) << "Stop ends the one-shots too";
}

TEST_F(AudioTest, SourceThatIsOffPlaysNothingAndSwitchingOffStopsIt) {
  auto* s = Source("shot");
  s->SetEnabled(false);
  s->Play();
  EXPECT_FALSE(s->isPlaying());
  s->SetEnabled(true);
  s->Play();
  s->object()->SetActive(false);
  EXPECT_FALSE(s->isPlaying());
  EXPECT_EQ(backend().activeVoices(), 0);
  s->playOnAwake = true;
  s->object()->SetActive(true);
  EXPECT_TRUE(s->isPlaying()) << "play on awake plays whenever it is switched on";
}

TEST_F(AudioTest, MuteKeepsTimeAndUnknownClipsPlayNothing) {
  auto* s = Source("shot");
  s->SetMute(true);
  s->Play();
  Frames(2, 0.1f);
  EXPECT_TRUE(s->isPlaying());
  EXPECT_NEAR(s->time(), 0.2f, 1e-5f);
  s->SetClip("no-such-sound");
  EXPECT_EQ(s->clip(), nullptr);
  s->Play();
  EXPECT_FALSE(s->isPlaying());
}

TEST_F(AudioTest, ClipsByNameFromTheCatalogue) {
  const fs::path saved = plat::AssetsDir();
  const fs::path dir = fs::temp_directory_path() / ("ada-audio-" + std::to_string(::getpid()));
  fs::create_directories(dir / "audio");
  // The stream is a temporary that closes at the end of this statement, so the catalogue is on
  // disk before Find looks for it. The second entry has no length or file and must not keep the
  // first from loading.
  std::ofstream(dir / "audio" / "clips.json")
      << R"({"clips": [{"name": "havla1", "length": 0.4, "file": "audio/havla1.wav"}, {"name": "bad"}]})";
  plat::SetAssetsDir(dir);
  auto c = plat::AudioClip::Find("havla1");
  // The old folder is put back and the temporary one removed before the checks, since a failed
  // ASSERT leaves the test at once and would skip the cleanup.
  plat::SetAssetsDir(saved);
  fs::remove_all(dir);
  ASSERT_NE(c, nullptr);
  EXPECT_FLOAT_EQ(c->length, 0.4f);
  EXPECT_EQ(c->file, "audio/havla1.wav");
  EXPECT_EQ(plat::AudioClip::Find("shot"), shot) << "registered clips come first";
}

}  // namespace
