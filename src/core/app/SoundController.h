// The sound service: named clips, one-shot effects gated by the sound switch, background music and its fades.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/engine/Audio.h"
#include "platform/engine/Component.h"
#include "platform/engine/Routine.h"

namespace engine {
class Node;
}

namespace core {

class SoundController : public engine::Component {
  public:
    inline static SoundController* instance = nullptr;

    // The numbered voices ("Login", "Thang" or "Thua" followed by a number), searched by name.
    std::vector<std::string> Nhac;

    // The background-music player.
    struct Music {
        std::string clip = "NhacNen";
        float volume = 1;
        void Play();
        void Stop();
        bool IsPlaying() const;
        void SetVolume(float v);

      private:
        int voice_ = -1;
    } SoundBackground;

    // A named clip of the games ("cuoc", "ChiaBai", ...): the file the scene gives it, else its own name.
    std::string Clip(const std::string& field) const;

    static void PlaySound(const std::string& clip, float volume = 1, float pitch = 1);
    // "Thang" 9 gives one of "Thang1".."Thang8"; other names are looked up unchanged. Empty when none.
    std::string PlayRandomThangThua(const std::string& name, int max) const;
    static void setEnable(bool on);
    static bool Enable() { return enable_; }
    static void SetEnableFlag(bool on) { enable_ = on; }

    static engine::AudioSource& GetAudio(engine::Node& object, const std::string& clip, bool loop,
                                         float volume);
    static engine::AudioSource& ChayAudio(engine::Node& object, const std::string& clip, bool loop,
                                          float volume);

    engine::Routine FadeOut(float seconds, std::string closingClip = {});
    engine::Routine FadeIn(float seconds);

    // What screens do with the music when they open or close.
    static void StopBackground();
    static void PlayBackground();

    void ReadProperties(const nlohmann::json& properties) override;

  protected:
    void Start() override;
    void OnDestroy() override;

  private:
    inline static bool enable_ = false;
    std::map<std::string, std::string> clips_;
};

}  // namespace core
