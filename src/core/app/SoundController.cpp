// Sound effects and background music; a missing clip or device leaves the client silent, never stopped.
#include "core/app/SoundController.h"

#include <nlohmann/json.hpp>

#include "core/app/Tool.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Node.h"

namespace core {

void SoundController::Music::Play() {
    // Without this the old voice number would be overwritten, and its music would play on with
    // nothing left to stop it.
    Stop();
    voice_ = engine::Audio::Current().Play(clip, volume, 1, true);
}

void SoundController::Music::Stop() {
    if (voice_ >= 0) engine::Audio::Current().Stop(voice_);
    // -1 means that no voice is held, which makes a second Stop harmless.
    voice_ = -1;
}

bool SoundController::Music::IsPlaying() const {
    return voice_ >= 0 && engine::Audio::Current().IsPlaying(voice_);
}

void SoundController::Music::SetVolume(float v) {
    // Kept as given, even below 0, and also while nothing plays, so the next Play starts with it.
    // Only the value sent to the device is raised to 0.
    volume = v;
    if (voice_ >= 0) engine::Audio::Current().SetVolume(voice_, v < 0 ? 0 : v);
}

// A property that is absent or of the wrong type leaves the present value alone. Nhac is replaced
// as a whole, while clips are merged entry by entry.
void SoundController::ReadProperties(const nlohmann::json& properties) {
    Component::ReadProperties(properties);
    if (auto it = properties.find("Nhac"); it != properties.end() && it->is_array()) {
        Nhac.clear();
        for (auto& n : *it)
            if (n.is_string()) Nhac.push_back(n.get<std::string>());
    }
    if (auto it = properties.find("clips"); it != properties.end() && it->is_object()) {
        for (auto& [field, file] : it->items())
            if (file.is_string()) clips_[field] = file.get<std::string>();
    }
    if (auto it = properties.find("SoundBackground"); it != properties.end() && it->is_string())
        SoundBackground.clip = it->get<std::string>();
}

void SoundController::Start() {
    instance = this;
    enable_ = true;
}

void SoundController::OnDestroy() {
    SoundBackground.Stop();
    // A controller that has already taken over as instance must not be cleared by the older one's
    // end.
    if (instance == this) instance = nullptr;
}

std::string SoundController::Clip(const std::string& field) const {
    auto it = clips_.find(field);
    return it == clips_.end() ? field : it->second;
}

void SoundController::PlaySound(const std::string& clip, float volume, float pitch) {
    if (!enable_ || clip.empty()) return;
    engine::Audio::Current().Play(clip, volume, pitch, false);
}

std::string SoundController::PlayRandomThangThua(const std::string& name, int max) const {
    std::string wanted = name;
    // If 3 is drawn for "Thang", "Thang3" is looked up in Nhac. A missing entry gives an empty
    // name, which PlaySound ignores.
    if (name == "Login" || name == "Thang" || name == "Thua")
        wanted += std::to_string(Tool::RandomNumber(1, max));
    std::string found;
    for (const auto& clip : Nhac)
        if (clip == wanted) found = clip;  // the last match counts
    return found;
}

void SoundController::setEnable(bool on) {
    // The master volume silences running music too, without stopping it. SetEnableFlag changes
    // only the flag that PlaySound checks.
    engine::Audio::Current().SetMasterVolume(on ? 1.0f : 0.0f);
    enable_ = on;
}

engine::AudioSource& SoundController::GetAudio(engine::Node& object, const std::string& clip, bool loop,
                                               float volume) {
    // A node's source is reused, so a second call for the same node overwrites the clip and
    // settings of the first.
    auto* source = object.GetComponent<engine::AudioSource>();
    if (!source) source = &object.AddComponent<engine::AudioSource>();
    source->clip = clip;
    source->loop = loop;
    source->volume = volume;
    source->playOnAwake = false;
    return *source;
}

engine::AudioSource& SoundController::ChayAudio(engine::Node& object, const std::string& clip, bool loop,
                                                float volume) {
    auto& source = GetAudio(object, clip, loop, volume);
    source.Play();
    return source;
}

engine::Routine SoundController::FadeOut(float seconds, std::string closingClip) {
    // The starting volume sets the step size and is restored at the end. From 0.8 over 2 seconds,
    // a frame of 0.5 seconds takes off 0.2, so silence comes after about four frames.
    const float start = SoundBackground.volume;
    while (true) {
        const double dt = engine() ? engine()->clock().DeltaTime() : 0;
        SoundBackground.SetVolume(
            seconds > 0 ? SoundBackground.volume - static_cast<float>(start * dt / seconds) : 0);
        if (SoundBackground.volume <= 0) break;
        co_await engine::NextFrame();
    }
    SoundBackground.Stop();
    // Restored after Stop, so the fade is not heard jumping back; left at 0, the next Play would
    // be silent.
    SoundBackground.SetVolume(start);
    // The closing clip marks the end of the fade itself, so it plays even with effects switched off.
    if (!closingClip.empty()) engine::Audio::Current().Play(closingClip, 1, 1, false);
}

engine::Routine SoundController::FadeIn(float seconds) {
    // Set before Play, which starts the voice at the stored volume; otherwise the music would
    // begin with a loud moment.
    SoundBackground.SetVolume(0);
    SoundBackground.Play();
    while (SoundBackground.volume < 1) {
        co_await engine::NextFrame();
        const double dt = engine() ? engine()->clock().DeltaTime() : 0;
        // The volume grows by 0.2 / seconds for each second, so a value of 1 takes about five
        // seconds to go from 0 to 1.
        SoundBackground.SetVolume(
            seconds > 0 ? SoundBackground.volume + static_cast<float>(0.2 * dt / seconds) : 1);
    }
    // The last step can overshoot, for example from 0.95 to 1.05, so the volume is brought back to
    // exactly 1.
    SoundBackground.SetVolume(1);
}

void SoundController::StopBackground() {
    if (instance) instance->SoundBackground.Stop();
}

void SoundController::PlayBackground() {
    // Music that is already playing is left alone, since Play would start it again from the
    // beginning.
    if (instance && !instance->SoundBackground.IsPlaying()) instance->SoundBackground.Play();
}

}  // namespace core
