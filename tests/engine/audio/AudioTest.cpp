/*
 * Plays clips through sources and checks the samples that the mixer gives, with no device needed.
 * Most tests get their sound from one helper, which steps the game and pulls the mix for that step
 * by hand, so that game time and sound advance together. They then compare peaks, steps between
 * samples or whole stretches of sound. The last test runs the game without mixing and checks that
 * sources still end on time.
 */
#include <SDL_hints.h>

#include "engine/audio/AudioSource.h"
#include "engine/audio/Mixer.h"
#include "engine/audio/Speakers.h"
#include "tests/support/EngineTest.h"

using namespace Engine;
using testing::HasSubstr;

namespace {

using Sound = std::vector<StereoFrame>;

class Audio : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Service<Mixer>();
    }

    /// Runs the game while taking its sound as a device would.
    Sound Listen(Duration time) {
        constexpr size_t kPerFrame = Mixer::kRate / 60;
        // The time is rounded to whole steps of a 60th of a second: 50ms gives 3 of them, 3s gives
        // 180.
        Sound sound(static_cast<size_t>(RoundToInt(time.count() * 60)) * kPerFrame);
        for (size_t at = 0; at < sound.size(); at += kPerFrame) {
            Step();
            Service<Mixer>().Mix(std::span(sound).subspan(at, kPerFrame));
        }
        return sound;
    }

    static Asset<AudioClip> Clip(const std::string& name) {
        return LoadAsset<AudioClip>("sounds/" + name + ".ogg");
    }

    static AudioSource& Looping(const std::string& name) {
        auto& source = Make<AudioSource>();
        source.clip = Clip(name);
        source.loop = true;
        source.Play();
        return source;
    }
};

float Peak(const Sound& sound) {
    float peak = 0;
    for (const StereoFrame& frame : sound) peak = std::max(peak, std::abs(frame.x));
    return peak;
}

// The largest jump between neighbouring samples, by which a click shows. Like the peak, it looks
// at x alone.
float SteepestStep(const Sound& sound) {
    float step = 0;
    for (size_t i = 1; i < sound.size(); ++i) {
        step = std::max(step, std::abs(sound[i].x - sound[i - 1].x));
    }
    return step;
}

TEST_F(Audio, ALoopRepeatsSampleForSampleAndEndsWithThePassInWhichItsFlagIsCleared) {
    AudioSource& source = Looping("suck");
    const Duration pass(source.clip->seconds);
    const Sound first = Listen(pass);
    const Sound second = Listen(pass);
    constexpr int kFadeIn = 100;
    EXPECT_GT(Peak(first), 0.1f);
    // The start of the first pass is faded in and that of the second is not, so the first 100
    // frames are left out.
    EXPECT_TRUE(std::equal(first.begin() + kFadeIn, first.end(), second.begin() + kFadeIn));

    Listen(pass / 4);
    // Cleared a quarter into the third pass: after another half it must still sound, and it is
    // over 50ms past the end.
    source.loop = false;
    EXPECT_GT(Peak(Listen(pass / 2)), 0.1f);
    EXPECT_TRUE(source.IsPlaying());
    Listen(pass / 4 + 50ms);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(Peak(Listen(1s)), 0);
}

TEST_F(Audio, AOneShotIsAddedOnceOverTheClipAndSurvivesARestart) {
    Make<AudioSource>().PlayOnce(Clip("slap"));
    const Sound slap = Listen(3s);
    AudioSource& source = Looping("mosquito");
    const Sound buzz = Listen(3s);
    source.Stop();
    // Lets the stopped buzz die away, or its tail would be left in the rest.
    Listen(100ms);

    source.PlayOnce(Clip("slap"));
    source.Play();
    Sound rest = Listen(3s);
    // Taking away both sounds, each recorded alone, leaves only rounding errors if neither was cut
    // or doubled.
    for (size_t i = 0; i < rest.size(); ++i) rest[i] -= slap[i] + buzz[i];
    EXPECT_GT(Peak(slap), 0.1f);
    EXPECT_LT(Peak(rest), 1e-5f);
}

TEST_F(Audio, RestartingAndStoppingMakeNoClick) {
    AudioSource& source = Looping("background");
    Sound sound = Listen(1s);
    const float natural = SteepestStep(sound);
    for (int frames = 1; frames < 40; ++frames) {
        frames % 2 ? source.Play() : source.Stop();
        const Sound more = Listen(Duration(frames / 60.0f));
        // The pieces are joined before measuring, so that a jump between two of them counts too.
        sound.insert(sound.end(), more.begin(), more.end());
    }
    EXPECT_LT(SteepestStep(sound), natural * 1.2f);
}

TEST_F(Audio, ASourceStartsByItselfAndFallsSilentWithItsScene) {
    LoadObjects(R"({"name": "Music", "components": [
        {"type": "AudioSource", "clip": "sounds/combat.ogg", "loop": true, "playOnStart": true}]})");
    Find<AudioSource>("Music").PlayOnce(Clip("win"));
    EXPECT_TRUE(Find<AudioSource>("Music").IsPlaying());
    EXPECT_GT(Peak(Listen(200ms)), 0.05f);
    LoadObjects("");
    Listen(50ms);
    EXPECT_EQ(Peak(Listen(200ms)), 0);
}

TEST_F(Audio, ADamagedFileIsAnErrorThatNamesIt) {
    const std::string whole = Clip("win")->bytes;
    std::string flipped = whole;
    // One changed bit leaves the length whole, so only the content can give the damage away.
    flipped[whole.size() / 2] ^= 1;
    for (const std::string& bytes : {std::string(), std::string("RIFF"), whole.substr(0, 100),
                                     whole.substr(0, whole.size() / 2), flipped}) {
        WriteAsset("sounds/bad.ogg", bytes);
        EXPECT_THAT([] { Clip("bad"); },
                    testing::ThrowsMessage<ContentError>(HasSubstr("sounds/bad.ogg")));
    }
}

TEST_F(Audio, WithoutADeviceItSaysSoOnceAndSourcesKeepTheirTime) {
    Restart();
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "none", SDL_HINT_OVERRIDE);
    Service<Speakers>();
    // The hint is needed only while the speakers are made.
    SDL_ResetHint(SDL_HINT_AUDIODRIVER);

    AudioSource& source = Looping("suck");
    source.PlayOnce(Clip("slap"));
    Run(3s);
    source.loop = false;
    // The pass must end between 3.9 and 4.1 seconds after the start.
    Run(900ms);
    EXPECT_TRUE(source.IsPlaying());
    Run(200ms);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_THAT(log.Take(Log::Level::Warning), testing::ElementsAre(HasSubstr("no sound device")));
}

}  // namespace
