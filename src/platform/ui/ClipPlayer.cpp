/*
 * Plays keyframed clips on a node and the nodes below it, and runs named operations at set times.
 * Play starts a run at time 0, Update advances it by the frame time, and Finish jumps to its end.
 * All three first pose the nodes through Sample and then run the due events, so an operation finds
 * the nodes already in place. An operation may itself call Play, which is why the run is numbered
 * and the playing flag is cleared before the final events.
 */
#include "platform/ui/ClipPlayer.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Node.h"

namespace ui {

namespace {

// Needs at least one key, sorted by time. Before the first key and after the last one the value is
// held.
template <class V>
V At(const std::vector<std::pair<float, V>>& keys, double t) {
    if (t <= keys.front().first) return keys.front().second;
    for (size_t i = 1; i < keys.size(); ++i) {
        if (t < keys[i].first) {
            // Visibility cannot be blended, so it keeps the earlier key's value until the next
            // key's time is reached.
            if constexpr (std::is_same_v<V, bool>) {
                return keys[i - 1].second;
            } else {
                const float span = keys[i].first - keys[i - 1].first;
                // With keys 0 at time 0 and 10 at time 2, t = 0.5 gives f = 0.25 and the value
                // 2.5.
                const float f = span > 0 ? static_cast<float>((t - keys[i - 1].first) / span) : 1.0f;
                return keys[i - 1].second + (keys[i].second - keys[i - 1].second) * f;
            }
        }
    }
    return keys.back().second;
}

template <class V>
void SortKeys(std::vector<std::pair<float, V>>& keys) {
    // Stable, so entries with equal times keep their written order: events run in that order, and
    // two keys at one time make a jump to the second.
    std::stable_sort(keys.begin(), keys.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
}

// [[t, x, y, z], ...]; an entry of another shape is logged and left out.
std::vector<std::pair<float, engine::Vec3>> VectorKeys(const nlohmann::json& j, const std::string& where) {
    std::vector<std::pair<float, engine::Vec3>> keys;
    if (!j.is_array()) return keys;
    for (const auto& k : j) {
        if (k.is_array() && k.size() == 4 &&
            std::all_of(k.begin(), k.end(), [](const auto& v) { return v.is_number(); }))
            keys.push_back({k[0].get<float>(), {k[1].get<float>(), k[2].get<float>(), k[3].get<float>()}});
        else
            engine::log::Warn("clip {}: a key {} is not [t, x, y, z]", where, k.dump());
    }
    SortKeys(keys);
    return keys;
}

}  // namespace

std::unique_ptr<engine::Component> ClipPlayer::Clone() const {
    return std::unique_ptr<ClipPlayer>(new ClipPlayer(*this));
}

void ClipPlayer::ReadProperties(const nlohmann::json& properties) {
    // Without a usable "clips" object the present clips stay as they are. Otherwise a clip read
    // here replaces the one of the same name and leaves the others alone.
    if (!properties.is_object() || !properties.contains("clips") || !properties["clips"].is_object()) return;
    for (const auto& [name, c] : properties["clips"].items()) {
        if (!c.is_object()) continue;
        Clip clip;
        if (c.contains("length") && c["length"].is_number())
            clip.length = std::max(c["length"].get<float>(), 0.0f);
        if (c.contains("tracks") && c["tracks"].is_array()) {
            for (const auto& t : c["tracks"]) {
                if (!t.is_object()) continue;
                ClipTrack track;
                if (t.contains("target") && t["target"].is_string())
                    track.target = t["target"].get<std::string>();
                if (t.contains("position")) track.position = VectorKeys(t["position"], name);
                if (t.contains("scale")) track.scale = VectorKeys(t["scale"], name);
                if (t.contains("visible") && t["visible"].is_array()) {
                    for (const auto& k : t["visible"])
                        if (k.is_array() && k.size() == 2 && k[0].is_number() && k[1].is_boolean())
                            track.visible.push_back({k[0].get<float>(), k[1].get<bool>()});
                    SortKeys(track.visible);
                }
                // A track may lack any of its lists; Sample leaves that property of the node
                // untouched.
                clip.tracks.push_back(std::move(track));
            }
        }
        if (c.contains("events") && c["events"].is_array()) {
            for (const auto& e : c["events"])
                if (e.is_array() && e.size() == 2 && e[0].is_number() && e[1].is_string())
                    clip.events.push_back({e[0].get<float>(), e[1].get<std::string>()});
            SortKeys(clip.events);
        }
        clips[name] = std::move(clip);
    }
}

void ClipPlayer::SetOperation(const std::string& name, std::function<void()> operation) {
    operations_[name] = std::move(operation);
}

bool ClipPlayer::Play(const std::string& name) {
    const auto found = clips.find(name);
    if (found == clips.end()) {
        engine::log::Warn("clip player on {}: no clip \"{}\"", node().Path(), name);
        return false;
    }
    // A new number stops the event loop of the run before, if this call comes from one of its
    // operations.
    ++run_;
    name_ = name;
    clip_ = &found->second;
    elapsed_ = 0;
    nextEvent_ = 0;
    playing_ = true;
    Sample(0);
    // Events at time 0 run inside this call, before Play returns.
    RunEvents(0);
    // A clip without length is over once its pose is shown. An operation may have started another
    // clip just now, so clip_ is read afresh here.
    if (playing_ && clip_->length <= 0) playing_ = false;
    return true;
}

void ClipPlayer::Finish() {
    if (!playing_ || !clip_) return;
    // Cleared first, so that an operation calling Finish again returns at once, and one calling
    // Play leaves its new run playing.
    playing_ = false;
    elapsed_ = clip_->length;
    Sample(elapsed_);
    RunEvents(elapsed_ + 1e9);  // every event still due, the late ones too
}

void ClipPlayer::Update() {
    if (!playing_ || !clip_ || !engine()) return;
    // The time stops at the clip's length: at 1.49 of 1.5, a frame of 0.02 gives 1.5, so the last
    // pose is exact however long the frame was.
    elapsed_ = std::min<double>(elapsed_ + engine()->clock().DeltaTime(), clip_->length);
    const bool ended = elapsed_ >= clip_->length;
    if (ended) playing_ = false;
    Sample(elapsed_);
    // On the last frame the limit goes far past the end, so events timed later than the clip's
    // length still run.
    RunEvents(ended ? elapsed_ + 1e9 : elapsed_);
}

void ClipPlayer::Sample(double t) {
    for (const auto& track : clip_->tracks) {
        engine::Node* target = track.target.empty() ? &node() : node().Find(track.target);
        // A target that is not found is skipped without a message, and the other tracks go on.
        if (!target) continue;
        if (!track.position.empty()) target->localPosition = At(track.position, t);
        if (!track.scale.empty()) target->localScale = At(track.scale, t);
        if (!track.visible.empty()) target->SetActive(At(track.visible, t));
    }
}

void ClipPlayer::RunEvents(double upTo) {
    // An operation that plays a clip (this one again included) ends this run: the new run's events are
    // its own.
    const uint64_t run = run_;
    // Held apart from clip_, which an operation may point at another clip while this loop is still
    // inside its call.
    const Clip* running = clip_;
    while (run_ == run && nextEvent_ < running->events.size() && running->events[nextEvent_].first <= upTo) {
        // The index moves on before the operation runs; a nested Finish therefore continues with
        // the next event and does not repeat this one.
        const std::string& operation = running->events[nextEvent_++].second;
        const auto found = operations_.find(operation);
        // An unknown or empty operation is logged and passed over, and the later events still run.
        if (found == operations_.end() || !found->second)
            engine::log::Warn("clip player on {}: no operation \"{}\"", node().Path(), operation);
        else
            found->second();
    }
}

}  // namespace ui
