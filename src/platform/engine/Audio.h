// Sound output: clips played by name once or looped, a master volume, and a silent fallback.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

namespace engine {

class Audio {
  public:
    virtual ~Audio() = default;

    // Starts a clip from the asset folder's "sounds" directory; returns a voice id, or -1 when the
    // clip or the device is missing (the caller carries on silently).
    virtual int Play(const std::string& clip, float volume, float pitch, bool loop) = 0;
    virtual void Stop(int voice) = 0;
    virtual void SetVolume(int voice, float volume) = 0;
    virtual bool IsPlaying(int voice) const = 0;
    // Scales every voice; 0 silences everything.
    virtual void SetMasterVolume(float volume) = 0;
    virtual float MasterVolume() const = 0;

    // The audio of this process; a silent one until the application installs another.
    static Audio& Current();
    // Installs `audio` (null puts the silent one back) and returns the previous one.
    static std::unique_ptr<Audio> Install(std::unique_ptr<Audio> audio);
};

// Plays nothing; keeps the master volume so that mute settings still read back.
class SilentAudio : public Audio {
  public:
    int Play(const std::string&, float, float, bool) override { return -1; }
    void Stop(int) override {}
    void SetVolume(int, float) override {}
    bool IsPlaying(int) const override { return false; }
    void SetMasterVolume(float volume) override { master_ = volume; }
    float MasterVolume() const override { return master_; }

  private:
    float master_ = 1;
};

// The sound card through SDL_mixer when it is built in and a device opens, else SilentAudio.
std::unique_ptr<Audio> OpenDeviceAudio(const std::filesystem::path& soundDir);

}  // namespace engine

#include "platform/engine/Component.h"

namespace engine {

// A node's own sound player (a clock's tick, a chip fall): a clip, loop and volume, played on request.
class AudioSource : public Component {
  public:
    std::string clip;
    bool loop = false;
    float volume = 1;
    bool playOnAwake = false;

    void Play();
    void Stop();
    bool IsPlaying() const;
    std::unique_ptr<Component> Clone() const override {
        auto copy = std::make_unique<AudioSource>();
        copy->clip = clip;
        copy->loop = loop;
        copy->volume = volume;
        copy->playOnAwake = playOnAwake;
        return copy;
    }

  protected:
    void Awake() override {
        if (playOnAwake) Play();
    }
    void OnDestroy() override { Stop(); }

  private:
    int voice_ = -1;
};

}  // namespace engine
