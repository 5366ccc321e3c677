// The process's audio, the silent fallback and, when available, SDL_mixer output.
#include "platform/engine/Audio.h"

#include <algorithm>
#include <map>
#include <vector>

#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"

#if defined(HALL_HAVE_SDL_MIXER)
#include <SDL.h>
#include <SDL_mixer.h>
#endif
#if defined(HALL_HAVE_ALSA)
#include <alsa/asoundlib.h>
#endif

namespace engine {

namespace {
// Built on first use with a silent output, so there is something to play to before any Install.
std::unique_ptr<Audio>& Slot() {
    static std::unique_ptr<Audio> audio = std::make_unique<SilentAudio>();
    return audio;
}
}  // namespace

Audio& Audio::Current() {
    return *Slot();
}

// Passing null puts the silent output back. The caller owns the returned output, and letting it go
// destroys it; references taken from Current() before the swap point to that old one.
std::unique_ptr<Audio> Audio::Install(std::unique_ptr<Audio> audio) {
    auto previous = std::move(Slot());
    Slot() = audio ? std::move(audio) : std::make_unique<SilentAudio>();
    return previous;
}

#if defined(HALL_HAVE_SDL_MIXER)
namespace {

// A clip name comes from scenes and code; it must stay a plain file name inside the sound folder.
bool PlainName(const std::string& name) {
    return !name.empty() && name.find('/') == std::string::npos && name.find('\\') == std::string::npos &&
           name.find("..") == std::string::npos;
}

// Plays through SDL_mixer channels but hands out voice numbers, because a channel is reused once
// its sound ends. voices_[channel] holds the latest voice there: if voice 1 ends on channel 0 and
// voice 2 starts there, Stop(1) finds nothing and leaves voice 2 alone.
class MixerAudio final : public Audio {
  public:
    explicit MixerAudio(std::filesystem::path dir) : dir_(std::move(dir)) {}
    ~MixerAudio() override {
        // Order matters: channels point into the chunks, so they are halted before the chunks are
        // freed, and the device closes last. This undoes what OpenDeviceAudio opened.
        Mix_HaltChannel(-1);
        for (auto& [name, chunk] : chunks_)
            if (chunk) Mix_FreeChunk(chunk);
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    int Play(const std::string& clip, float volume, float /*pitch: SDL_mixer cannot shift pitch*/,
             bool loop) override {
        Mix_Chunk* chunk = Load(clip);
        if (!chunk) return -1;
        // Channel -1 asks for any free one; with none free the sound is dropped and -1 returned. A
        // loop count of -1 repeats without end, 0 plays once.
        const int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
        if (channel < 0) return -1;
        // A channel keeps its volume from the sound before, so it is set at each start.
        Mix_Volume(channel, ToMixer(volume));
        if (static_cast<size_t>(channel) >= voices_.size()) voices_.resize(channel + 1, 0);
        voices_[channel] = ++nextVoice_;
        return nextVoice_;
    }
    void Stop(int voice) override {
        // The check on ch is needed: to SDL_mixer channel -1 means all channels, so an ended voice
        // would silence everything.
        if (int ch = Channel(voice); ch >= 0) Mix_HaltChannel(ch);
    }
    void SetVolume(int voice, float volume) override {
        if (int ch = Channel(voice); ch >= 0) Mix_Volume(ch, ToMixer(volume));
    }
    bool IsPlaying(int voice) const override {
        const int ch = Channel(voice);
        // A voice keeps its entry after its sound ends, so the mixer is asked as well.
        return ch >= 0 && Mix_Playing(ch) != 0;
    }
    void SetMasterVolume(float volume) override {
        master_ = std::clamp(volume, 0.0f, 1.0f);
        Mix_MasterVolume(ToMixer(master_));
    }
    float MasterVolume() const override { return master_; }

  private:
    // Clamps, then scales to the mixer's 0 to 128, dropping the fraction: 0.5 gives 64.
    static int ToMixer(float v) { return static_cast<int>(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME); }
    int Channel(int voice) const {
        // Zero marks a channel not used yet, so it must not be searched for.
        if (voice <= 0) return -1;
        auto it = std::find(voices_.begin(), voices_.end(), voice);
        return it == voices_.end() ? -1 : static_cast<int>(it - voices_.begin());
    }
    Mix_Chunk* Load(const std::string& clip) {
        if (auto it = chunks_.find(clip); it != chunks_.end()) return it->second;
        Mix_Chunk* chunk = nullptr;
        if (PlainName(clip)) {
            // For each extension a mounted package is tried before the disk. The first file found
            // decides: if it cannot be decoded, the other extensions are not tried.
            for (const char* ext : {".ogg", ".wav", ".mp3"}) {
                auto file = dir_ / (clip + ext);
                if (const std::string* packed = Resources::MountedBytes(file)) {
                    // The final 1 lets the mixer close the stream; the packed bytes themselves are
                    // not copied by it or freed.
                    chunk = Mix_LoadWAV_RW(
                        SDL_RWFromConstMem(packed->data(), static_cast<int>(packed->size())), 1);
                    if (!chunk)
                        log::Warn("audio: cannot read {} of a package: {}", file.string(), Mix_GetError());
                    break;
                }
                std::error_code ec;
                if (!std::filesystem::exists(file, ec)) continue;
                chunk = Mix_LoadWAV(file.string().c_str());
                if (!chunk) log::Warn("audio: cannot read {}: {}", file.string(), Mix_GetError());
                break;
            }
        }
        if (!chunk) log::Debug("audio: no clip '{}'", clip);
        chunks_[clip] = chunk;  // a missing clip is looked up once
        return chunk;
    }

    std::filesystem::path dir_;
    std::map<std::string, Mix_Chunk*> chunks_;
    std::vector<int> voices_;
    int nextVoice_ = 0;
    float master_ = 1;
};

}  // namespace

#if defined(HALL_HAVE_ALSA)
// ALSA prints every step of a failed open to stderr on its own; the one line below says what matters.
void QuietAlsa(const char*, int, const char*, int, const char*, ...) {}
#endif

// Returns an output in every case, a silent one when a step fails, so callers need no null check.
// Installing it is left to them.
std::unique_ptr<Audio> OpenDeviceAudio(const std::filesystem::path& soundDir) {
#if defined(HALL_HAVE_ALSA)
    snd_lib_error_set_handler(QuietAlsa);
#endif
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        log::Warn("audio: no audio system ({}); carrying on silently", SDL_GetError());
        return std::make_unique<SilentAudio>();
    }
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        log::Warn("audio: no audio device ({}); carrying on silently", Mix_GetError());
        // MixerAudio's destructor will not run on this path, so the subsystem is shut down here.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return std::make_unique<SilentAudio>();
    }
    Mix_AllocateChannels(16);
    return std::make_unique<MixerAudio>(soundDir);
}
#else
std::unique_ptr<Audio> OpenDeviceAudio(const std::filesystem::path&) {
    log::Info("audio: built without a mixer; carrying on silently");
    return std::make_unique<SilentAudio>();
}
#endif

}  // namespace engine

namespace engine {

void AudioSource::Play() {
    // Ends the earlier sound first; otherwise its voice number would be overwritten and a loop
    // could no longer be stopped from here.
    Stop();
    voice_ = Audio::Current().Play(clip, volume, 1, loop);
}

void AudioSource::Stop() {
    if (voice_ >= 0) Audio::Current().Stop(voice_);
    voice_ = -1;
}

bool AudioSource::IsPlaying() const {
    return voice_ >= 0 && Audio::Current().IsPlaying(voice_);
}

}  // namespace engine
