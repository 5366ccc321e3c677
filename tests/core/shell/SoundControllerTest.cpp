// The sound service: the effects switch, random voices, fades of the background music.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>

#include "core/app/InfoMain.h"
#include "core/app/SoundController.h"
#include "core/shell/RecordingAudio.h"
#include "support/EngineFixture.h"

namespace {

using shell_test::ScopedAudio;

// Drives the sound service against recording audio and reads back which clips were asked for, how
// loud and whether looped. The fixture puts one controller on a node and steps once, after which
// static calls and the controller's own music source both end in the installed audio. Fades are
// routines, so a test starts one and then runs the clock past the moments it wants to see. The
// last test swaps in devices that give no voice and expects the same timing and volumes.
class SoundControllerTest : public testing_support::EngineFixture {
  protected:
    ScopedAudio audio;
    core::SoundController* sound = nullptr;
    void SetUp() override {
        sound = &Top("Sound").AddComponent<core::SoundController>();
        Step();  // Start: the service is ready and effects are on
    }
};

TEST_F(SoundControllerTest, EffectsPlayOnlyWhileEnabledButTheFadeOutsClosingClipAlwaysPlays) {
    core::SoundController::PlaySound("cuoc");
    core::SoundController::SetEnableFlag(false);
    core::SoundController::PlaySound("allin");
    // The clip asked for while the flag was off leaves no record at all, so the list still holds
    // one name.
    EXPECT_EQ(audio.audio->Clips(), std::vector<std::string>{"cuoc"});

    sound->SoundBackground.Play();
    // The flag is still off here, yet the closing clip must be heard. The fade takes 0.5 s, so it
    // is over well within the 1 s run.
    sound->StartRoutine(sound->FadeOut(0.5f, "VQMM"));
    Run(1.0);
    auto clips = audio.audio->Clips();
    EXPECT_EQ(clips.back(), "VQMM");
    EXPECT_FALSE(sound->SoundBackground.IsPlaying());
    EXPECT_FLOAT_EQ(sound->SoundBackground.volume, 1.0f)
        << "the music's volume is put back for the next start";
}

TEST_F(SoundControllerTest, FadeOutTakesItsTimeAndFadeInRestartsFromSilence) {
    sound->SoundBackground.Play();
    sound->StartRoutine(sound->FadeOut(1.0f));
    Run(0.5);
    EXPECT_TRUE(sound->SoundBackground.IsPlaying());
    // Half of a 1 s fade from full volume leaves 1 - 0.5 / 1.0 = 0.5; the tolerance allows for a
    // frame or so of difference.
    EXPECT_NEAR(sound->SoundBackground.volume, 0.5f, 0.05f);
    // Brings the total to 1.1 s, just past the end of the fade.
    Run(0.6);
    EXPECT_FALSE(sound->SoundBackground.IsPlaying());

    // Already at full volume: a fade-in still starts the music again from 0.
    const size_t before = audio.audio->voices.size();
    sound->StartRoutine(sound->FadeIn(0.2f));
    // No step lies between the start and this check: the routine runs up to its first wait as soon
    // as it is started, so the new voice is already recorded at volume 0.
    ASSERT_EQ(audio.audio->voices.size(), before + 1);
    EXPECT_FLOAT_EQ(audio.audio->voices.back().volume, 0.0f);
    EXPECT_TRUE(audio.audio->voices.back().loop);
    Run(0.5);
    // With a fade time of 0.2 s the volume gains 0.2 every 0.2 s, so reaching 1 takes a whole
    // second: about 0.5 here, and full after the 1.1 s that the next run completes.
    EXPECT_LT(sound->SoundBackground.volume, 1.0f) << "the rise is 0.2 of full volume per fade time";
    Run(0.6);
    EXPECT_FLOAT_EQ(sound->SoundBackground.volume, 1.0f);
}

TEST_F(SoundControllerTest, RandomVoicesStayBelowTheBoundAndOtherNamesAreLookedUpUnchanged) {
    // Nine numbered voices and one plain name, so that both the random choice and the direct
    // lookup have something to find.
    sound->Nhac = {"Thang1", "Thang2", "Thang3", "Thang4", "Thang5",
                   "Thang6", "Thang7", "Thang8", "Thang9", "Chat"};
    std::set<std::string> seen;
    // The bound 9 is exclusive, which leaves Thang1 to Thang8. With 400 draws over eight names,
    // the chance of missing one of them is negligible, so the count of 8 below is a steady check.
    for (int i = 0; i < 400; ++i) seen.insert(sound->PlayRandomThangThua("Thang", 9));
    EXPECT_EQ(seen.count("Thang9"), 0u);
    EXPECT_EQ(seen.size(), 8u);
    // This name is not drawn at random: the bound 4 plays no part and the entry comes back as
    // written.
    EXPECT_EQ(sound->PlayRandomThangThua("Chat", 4), "Chat");
    EXPECT_EQ(sound->PlayRandomThangThua("Thua", 4), "") << "no Thua voices in the list";
}

TEST_F(SoundControllerTest, SwitchAndLoginSoundSetTheMasterVolume) {
    core::SoundController::setEnable(false);
    EXPECT_EQ(audio.audio->master, 0.0f);
    EXPECT_FALSE(core::SoundController::Enable());
    core::SoundController::setEnable(true);
    EXPECT_EQ(audio.audio->master, 1.0f);

    // The master volume was just put at 1, so the 0 below can only come from this call. The level
    // goes in as the text "12" and is read back as a number.
    core::InfoMain::SetInfo(7, "An", 100, "12", "", 0, 0, 0, "", "", 0, /*amThanh*/ false, false, 0, "g",
                            true, true, true, false, false, true);
    EXPECT_EQ(audio.audio->master, 0.0f) << "a login with sound off mutes everything at once";
    EXPECT_EQ(core::InfoMain::Level, 12);
}

TEST_F(SoundControllerTest, GetAudioReusesTheNodesPlayerAndDoesNotPlay) {
    auto& clock = Top("Clock");
    auto& a = core::SoundController::GetAudio(clock, "dongho", true, 0.5f);
    auto& b = core::SoundController::GetAudio(clock, "FallingChip", false, 1.0f);
    // Compares addresses: the second request, though for another clip, gets the player the node
    // already has.
    EXPECT_EQ(&a, &b);
    EXPECT_TRUE(audio.audio->voices.empty());
    // Same arguments as the first request, but this call also starts the clip and hands the loop
    // setting on to the voice.
    core::SoundController::ChayAudio(clock, "dongho", true, 0.5f);
    ASSERT_EQ(audio.audio->voices.size(), 1u);
    EXPECT_TRUE(audio.audio->voices[0].loop);
}

// A device on which no clip is found: every Play answers -1, as the real one does for a missing file.
// It counts calls that name a voice it never gave out, which a real mixer might take as "every channel".
class NoClipAudio : public engine::Audio {
  public:
    int strayCalls = 0;
    float master = 1;
    int Play(const std::string&, float, float, bool) override { return -1; }
    void Stop(int) override { ++strayCalls; }
    void SetVolume(int, float) override { ++strayCalls; }
    bool IsPlaying(int) const override {
        // The interface makes this query const, yet the call has to be counted like the others.
        ++const_cast<NoClipAudio*>(this)->strayCalls;
        return false;
    }
    void SetMasterVolume(float volume) override { master = volume; }
    float MasterVolume() const override { return master; }
};

TEST_F(SoundControllerTest, WithoutClipsOrADeviceEverythingCarriesOnSilently) {
    struct Case {
        const char* what;
        // A factory, so that each device is built only when its turn in the loop comes.
        std::function<std::unique_ptr<engine::Audio>()> make;
    };
    const Case cases[] = {
        {"missing clips", [] { return std::make_unique<NoClipAudio>(); }},
        {"no device", [] { return std::make_unique<engine::SilentAudio>(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto owned = c.make();
        // Taken before ownership moves away; the pointer stays good while the device is installed
        // and is null for the silent device, which keeps no count.
        auto* noClip = dynamic_cast<NoClipAudio*>(owned.get());
        auto previous = engine::Audio::Install(std::move(owned));

        core::SoundController::PlaySound("cuoc");
        sound->SoundBackground.Play();
        EXPECT_FALSE(sound->SoundBackground.IsPlaying());
        core::SoundController::PlayBackground();
        // The second start meets a source whose first start got no voice; it must not try to stop
        // or query voice -1.
        core::SoundController::PlayBackground();

        // The fades still take their time and end, and the music's volume is put back.
        sound->StartRoutine(sound->FadeOut(0.5f, "VQMM"));
        // Half of the 0.5 s fade, so the volume should be near 0.5 even with nothing to hear. The
        // next run takes the total to 0.65 s, past the end.
        Run(0.25);
        EXPECT_LT(sound->SoundBackground.volume, 0.9f);
        Run(0.4);
        EXPECT_FLOAT_EQ(sound->SoundBackground.volume, 1.0f);
        sound->StartRoutine(sound->FadeIn(0.2f));
        // Read without a step, as the fade-in drops the volume at its very start; the 1.2 s run
        // then covers the one second needed to rise to full.
        EXPECT_FLOAT_EQ(sound->SoundBackground.volume, 0.0f);
        Run(1.2);
        EXPECT_FLOAT_EQ(sound->SoundBackground.volume, 1.0f);

        auto& source = core::SoundController::ChayAudio(Top("Clock"), "dongho", true, 0.5f);
        EXPECT_FALSE(source.IsPlaying());
        source.Stop();
        core::SoundController::StopBackground();

        core::SoundController::setEnable(false);
        EXPECT_FLOAT_EQ(engine::Audio::Current().MasterVolume(), 0.0f) << "the mute setting still reads back";
        core::SoundController::setEnable(true);
        if (noClip) {
            EXPECT_EQ(noClip->strayCalls, 0) << "no call names a voice that was never given";
        }
        // Comes last, since the device under test is given up here and its call count can't be
        // read afterwards.
        engine::Audio::Install(std::move(previous));
    }
}

}  // namespace
