/*
 * Checks when a sound plays and how loud each ear hears it. The first test watches only voices and
 * IsPlaying() while the harness runs time forward. The Loopback tests change the scene, a source
 * or a mixer slider, call Heard(), and compare the decibels with an earlier reading rather than
 * with a fixed level.
 */
#include <gtest/gtest.h>

#include "engine/audio/Audio.h"
#include "support/Harness.h"

namespace Quorvale {
namespace {

TEST(AudioSource, PlaysByTheRealClockWithNoDevice) {
  Harness game;
  game.LoadYaml("[{name: Bell, AudioSource: {clip: lift-bell, pitch: 2}}]");
  auto& bell = game.Get<AudioSource>("Bell");
  // At pitch 2 the clip lasts half its length. The time scale of 0 set next stops game time, so
  // only real time can end the sound.
  const float seconds = bell.clip->Length() / 2;
  Time::SetScale(0);

  bell.Play();
  game.RunFor(seconds - 0.1F);
  bell.Play();
  EXPECT_EQ(Service<Audio>().Voices().size(), 1U) << "playing again restarts";
  // With the 0.2 s after the pause this makes seconds + 0.1 since the second Play(), just past the
  // end. The 5 s spent paused must not count.
  game.RunFor(seconds - 0.1F);
  Service<Audio>().paused = true;
  game.RunFor(5);
  EXPECT_TRUE(bell.IsPlaying());
  Service<Audio>().paused = false;
  game.RunFor(0.2F);
  EXPECT_FALSE(bell.IsPlaying());

  bell.loop = true;
  bell.Play();
  bell.PlayOneShot(bell.clip);
  EXPECT_EQ(Service<Audio>().Voices().size(), 2U);
  game.RunFor(3 * seconds);
  EXPECT_EQ(Service<Audio>().Voices().size(), 1U) << "a one-shot never loops";
  bell.Object().SetActive(false);
  bell.Play();
  EXPECT_FALSE(bell.IsPlaying());
}

class Loopback : public testing::Test {
 protected:
  Loopback() {
    audio_.OpenLoopback();
    game_.LoadYaml(R"(
- {name: Head, Camera: {}}
- {name: Second head, active: false, rotation: [0, 180, 0], Camera: {depth: 1}}
- {name: Wall, active: false, position: [-2, 0, 0], BoxCollider: {size: [0.2, 4, 4]}}
- name: Hiss
  position: [-4, 0, 0]
  AudioSource: {clip: pipe-hiss, loop: true, playOnAwake: true, group: SFX, spatialBlend: 1}
)");
  }

  // In decibels, for the left ear and the right, once the last change has settled.
  Vec2 Heard() {
    game_.RunFor(0.5F);
    audio_.Listen(2);
    const std::vector<float> samples = audio_.Listen(0.5F);
    // The 1e-9 keeps log10 away from zero, so silence reads as -90. Samples alternate left and
    // right, and their squares are summed, not averaged, so only readings of equal length compare.
    Vec2 power(1e-9F);
    for (std::size_t i = 0; i < samples.size(); ++i) power[i % 2] += samples[i] * samples[i];
    return {10 * std::log10(power.x), 10 * std::log10(power.y)};
  }

  AudioSource& Hiss() { return game_.Get<AudioSource>("Hiss"); }

  Harness game_;
  Audio& audio_ = Service<Audio>();
};

TEST_F(Loopback, ASoundComesFromItsPlace) {
  const Vec2 open = Heard();
  EXPECT_GT(open.x, open.y + 4);

  game_.Find("Wall").SetActive(true);
  EXPECT_LT(Heard().x, open.x - 8);
  game_.Find("Wall").SetActive(false);

  // Turned half round, this head has the hiss on its right, so from here on y is the louder ear.
  game_.Find("Second head").SetActive(true);
  const Vec2 turned = Heard();
  EXPECT_GT(turned.y, turned.x + 4) << "the listener goes with the active camera";

  Hiss().Object().SetPosition({-Hiss().maxDistance, 0, 0});
  EXPECT_LT(Heard().y, open.x - 50);
  Hiss().Object().SetPosition({-4, 0, 0});
  EXPECT_NEAR(Heard().y, turned.y, 4) << "a loop is heard again once it is back in earshot";
}

TEST_F(Loopback, TheSlidersChangeTheMix) {
  Hiss().spatialBlend = 0;
  Hiss().Play(LoadAsset<AudioClip>("light-hum"));
  const float usual = Heard().x;
  const float slider = audio_.MixerVolume(MixerGroup::SFX);

  EXPECT_TRUE(audio_.SetMixerVolume("Game Music Volume", -80));
  EXPECT_FALSE(audio_.SetMixerVolume("Thunder Volume", -80));
  EXPECT_NEAR(Heard().x, usual, 2);
  // The change of 0 comes last and puts the slider back, so that the checks below start from the
  // usual level.
  for (const float change : {12.0F, -20.0F, 0.0F}) {
    audio_.SetMixerVolume("SFX Volume", slider + change);
    EXPECT_NEAR(Heard().x, usual + change, 2);
  }
  audio_.masterVolume = 0;
  EXPECT_LT(Heard().x, usual - 50);
  Hiss().bypassListener = true;
  EXPECT_NEAR(Heard().x, usual, 2);
}

}  // namespace
}  // namespace Quorvale
