// An audio double that records what was played, so tests read "these clips, at these volumes".
#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/engine/Audio.h"

namespace shell_test {

// Appends a Voice for each Play call and returns its index as the voice number. Stop and SetVolume
// then edit that entry in place, so the list keeps the whole history in play order. ScopedAudio
// moves one of these into engine::Audio and keeps a plain pointer for the test to read.
class RecordingAudio : public engine::Audio {
  public:
    struct Voice {
        std::string clip;
        // Holds the latest volume: SetVolume overwrites the one Play was given.
        float volume;
        bool loop;
        bool playing;
    };
    std::vector<Voice> voices;
    float master = 1;

    int Play(const std::string& clip, float volume, float, bool loop) override {
        voices.push_back({clip, volume, loop, true});
        return static_cast<int>(voices.size()) - 1;
    }
    void Stop(int voice) override {
        if (Valid(voice)) voices[voice].playing = false;
    }
    void SetVolume(int voice, float volume) override {
        if (Valid(voice)) voices[voice].volume = volume;
    }
    bool IsPlaying(int voice) const override { return Valid(voice) && voices[voice].playing; }
    void SetMasterVolume(float volume) override { master = volume; }
    float MasterVolume() const override { return master; }

    std::vector<std::string> Clips() const {
        std::vector<std::string> out;
        for (auto& v : voices) out.push_back(v.clip);
        return out;
    }

  private:
    // Any number outside the list, -1 included, makes Stop and SetVolume do nothing and IsPlaying
    // answer false.
    bool Valid(int voice) const { return voice >= 0 && voice < static_cast<int>(voices.size()); }
};

// Installs a recording audio for the life of a test.
struct ScopedAudio {
    // Not owned: the unique_ptr moves into Install.
    RecordingAudio* audio;
    ScopedAudio() {
        auto owned = std::make_unique<RecordingAudio>();
        audio = owned.get();
        engine::Audio::Install(std::move(owned));
    }
    ~ScopedAudio() { engine::Audio::Install(nullptr); }
};

}  // namespace shell_test
