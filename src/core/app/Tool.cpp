// Copies, clearing, the toast, log lines, analytics events and random numbers.
#include "core/app/Tool.h"

#include <cmath>
#include <cstdio>
#include <map>
#include <random>

#include "core/app/GlobalController.h"
#include "core/app/SaveData.h"
#include "core/popups/PopupMessageCenter.h"
#include "platform/engine/Clone.h"
#include "platform/engine/Log.h"
#include "platform/engine/Node.h"
#include "platform/engine/Resources.h"
#include "platform/services/Services.h"
#include "platform/ui/Localization.h"

namespace core {

namespace {
// The engine's vector equality: components closer than this compare equal.
bool IsZero(engine::Vec3 v) {
    constexpr float kEpsilon = 1e-5f;
    // All three components must be near zero: (0, 1, 1) is not zero, so Place keeps it as a
    // flattened scale.
    return std::fabs(v.x) < kEpsilon && std::fabs(v.y) < kEpsilon && std::fabs(v.z) < kEpsilon;
}
}  // namespace

void Tool::Place(engine::Node& copy, engine::Vec3 scale, engine::Vec3 position) {
    copy.localPosition = position;
    copy.localScale = IsZero(scale) ? engine::Vec3::One() : scale;
}

engine::Node* Tool::Clone(const engine::Node& templ, engine::Node& parent, engine::Vec3 scale,
                          engine::Vec3 position) {
    engine::Node* copy = engine::Clone(templ, parent);
    // The engine may hand back null; it is passed on unplaced, so callers check the result before
    // using it.
    if (copy) Place(*copy, scale, position);
    return copy;
}

void Tool::DestroyAllChild(engine::Node& parent) {
    parent.DestroyChildren();
    engine::Resources::UnloadUnused();
}

bool Tool::Accepted(const CheckResult& check) {
    // Only a refusal reaches the toast; an accepted check leaves whatever toast is showing alone.
    if (!check.ok) SetMessage(ui::Localization::Get(check.key), check.seconds);
    return check.ok;
}

void Tool::SetMessage(const std::string& text, float seconds) {
    if (text.empty()) return;
    auto* g = GlobalController::instance;
    // Both the controller and its toast panel must exist; until then the text goes to the log
    // instead of the screen.
    if (!g || !g->panelPopupToast) {
        engine::log::Warn("toast without a global controller: {}", text);
        return;
    }
    g->panelPopupToast->ShowMessage(text, seconds, {0, 0, 0});
}

void Tool::ShowLog(const std::string& text) {
    engine::log::Debug("{}", text);
}

void Tool::LogEvent(const std::string& name) {
    LogEventWithParame(name, {}, {});
}

void Tool::LogEventWithParame(const std::string& name, const std::string& parameter,
                              const std::string& value) {
    std::map<std::string, std::string> parameters;
    // An empty parameter name drops its value too, which is how LogEvent sends a bare event; a
    // named parameter with an empty value is still sent.
    if (!parameter.empty()) parameters[parameter] = value;
    LogEventWithParams(name, parameters);
}

void Tool::LogEventWithParams(const std::string& name, const std::map<std::string, std::string>& parameters) {
    auto& registry = services::Registry::Get();
    if (SaveData::GetInstance().kieuDangNhap == KieuDangNhap::Facebook) {
        // The social network's copy is a courtesy; its failure must not cost the analytics event.
        try {
            registry.social().LogAppEvent(name, parameters);
        } catch (const std::exception& e) {
            engine::log::Warn("social app event '{}' failed: {}", name, e.what());
        } catch (...) {
            engine::log::Warn("social app event '{}' failed", name);
        }
    }
    // Sent for every kind of login, and outside the try, so an exception from here reaches the
    // caller.
    registry.analytics().LogEvent(name, parameters);
}

int Tool::RandomNumber(int min, int max) {
    // Must come first: the distribution needs its lower bound not above its upper one, and this
    // also keeps max - 1 from overflowing when max is the smallest int.
    if (max <= min) return min;
    // Seeded like the rest of the client: the first eight hex digits of a fresh random identifier.
    std::random_device device;
    // Eight digits and the terminating zero.
    char hex[9];
    std::snprintf(hex, sizeof hex, "%08x", static_cast<unsigned>(device()));
    // Eight hex digits always fit 32 bits, so the device's value comes back whole: 255 is written
    // "000000ff" and read as 255.
    const auto seed = static_cast<uint32_t>(std::stoul(hex, nullptr, 16));
    std::mt19937 generator(seed);
    // The distribution includes both ends, hence max - 1: (0, 3) gives 0, 1 or 2.
    return std::uniform_int_distribution<int>(min, max - 1)(generator);
}

bool Tool::ActiveInScene(const engine::Node* node) {
    // A null node counts as inactive.
    return node && node->ActiveInHierarchy();
}

}  // namespace core
