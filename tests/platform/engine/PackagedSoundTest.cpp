// A sound of a mounted package plays as a file of the sounds folder would, and only while mounted.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/engine/Audio.h"
#include "platform/engine/Resources.h"

namespace {

// A tenth of a second of 8-bit mono silence as a WAV file.
std::string SilentWav() {
    const uint32_t rate = 8000, samples = 800;
    std::string w;
    auto u32 = [&](uint32_t v) {
        for (int i = 0; i < 4; ++i) w.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
    };
    auto u16 = [&](uint16_t v) {
        w.push_back(static_cast<char>(v & 0xff));
        w.push_back(static_cast<char>(v >> 8));
    };
    w += "RIFF";
    u32(36 + samples);
    w += "WAVEfmt ";
    u32(16);
    u16(1);  // PCM
    u16(1);  // mono
    u32(rate);
    u32(rate);  // bytes a second
    u16(1);     // bytes a frame
    u16(8);     // bits a sample
    w += "data";
    u32(samples);
    w.append(samples, static_cast<char>(0x80));
    return w;
}

TEST(PackagedSoundTest, AClipOfAMountedPackagePlaysUntilThePackageGoes) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    const auto sounds = engine::Resources::AssetDir() / "sounds";
    auto audio = engine::OpenDeviceAudio(sounds);
    ASSERT_TRUE(audio);
    if (audio->Play("no_such_clip_anywhere", 1, 1, false) == -1 && !SDL_WasInit(SDL_INIT_AUDIO))
        GTEST_SKIP() << "no audio device, not even the dummy one";
    engine::Resources::Mount("gamesound", {{"sounds/packed_beep.wav", SilentWav()}});
    EXPECT_GE(audio->Play("packed_beep", 1, 1, false), 0) << "the package's clip did not load";
    engine::Resources::Unmount("gamesound");
    // A second audio object looks the name up afresh: without the package there is no such clip.
    audio.reset();
    auto again = engine::OpenDeviceAudio(sounds);
    EXPECT_EQ(again->Play("packed_beep", 1, 1, false), -1);
}

}  // namespace
