/*
 * Launches clones of a template at even intervals, catching up after a slow frame by comparing the
 * elapsed time with the interval. Each clone gets a MovingObject that moves it by itself, and a
 * routine on the emitter that destroys it at the end of its life. A process-wide map from name to
 * emitter lets the static Run start one. Awake enters the emitter there, and Unregister takes it
 * out again before the object goes. Disabling the emitter ends the run and destroys its pieces.
 */
#include "table/effects/HieuUngChipRoi3D.h"

#include <cmath>

#include "platform/engine/Clone.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Node.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Texture.h"
#include "table/effects/EffectRandom.h"
#include "table/effects/MovingObject.h"

namespace table {

namespace {
// The map does not own the emitters, so an entry must be erased before its emitter is destroyed.
std::map<std::string, HieuUngChipRoi3D*>& Animations() {
    static std::map<std::string, HieuUngChipRoi3D*> map;
    return map;
}

engine::Vec3 Between(EffectRandom& r, engine::Vec3 low, engine::Vec3 high) {
    const float x = r.Range(low.x, high.x);
    const float y = r.Range(low.y, high.y);
    const float z = r.Range(low.z, high.z);
    return {x, y, z};
}

// Uniform inside the unit sphere, by drawing in the cube until a point falls inside.
engine::Vec3 InsideUnitSphere(EffectRandom& r) {
    for (;;) {
        // The sphere fills about 52% of the cube, so two rounds are enough on average.
        const float x = r.Range(-1.0f, 1.0f), y = r.Range(-1.0f, 1.0f), z = r.Range(-1.0f, 1.0f);
        if (x * x + y * y + z * z <= 1) return {x, y, z};
    }
}

// A Texture is preferred to a Sprite; a piece with neither keeps its look.
void Wear(engine::Node& piece, const std::string& texture) {
    if (auto* t = piece.GetComponentInChildren<ui::Texture>(true)) {
        t->SetTextureName(texture);
    } else if (auto* s = piece.GetComponentInChildren<ui::Sprite>(true)) {
        s->SetSpriteName(texture);
    }
}
}  // namespace

HieuUngChipRoi3D::~HieuUngChipRoi3D() {
    Unregister();
}

HieuUngChipRoi3D* HieuUngChipRoi3D::Find(const std::string& name) {
    auto it = Animations().find(name);
    return it == Animations().end() ? nullptr : it->second;
}

void HieuUngChipRoi3D::Run(const std::string& name) {
    if (HieuUngChipRoi3D* emitter = Find(name)) {
        emitter->Run();
    } else {
        engine::log::Warn("Can't find animation with name: {}", name);
    }
}

void HieuUngChipRoi3D::Awake() {
    // Drops the entry of an earlier Awake first, in case `Name` has changed since then.
    Unregister();
    Animations()[Name] = this;
    registeredAs_ = Name;
    registered_ = true;
}

void HieuUngChipRoi3D::Unregister() {
    if (!registered_) return;
    auto it = Animations().find(registeredAs_);
    // Erases only its own entry: when a second emitter has taken the name, the first one's end
    // must leave that entry alone.
    if (it != Animations().end() && it->second == this) Animations().erase(it);
    registered_ = false;
}

void HieuUngChipRoi3D::OnDestroy() {
    Unregister();
}

// Starts the count again from zero, even in the middle of a run; pieces already launched carry on.
// With Count 4 and Duration 2 the interval is 0.5 s.
void HieuUngChipRoi3D::Run() {
    _launchedCount = 0;
    _isRunning = Count > 0;
    _delay = Count > 0 ? Duration / static_cast<float>(Count) : 0;
    _startTime = engine() ? engine()->clock().Time() : 0;
}

void HieuUngChipRoi3D::Update() {
    if (!_isRunning) return;
    const double elapsed = engine()->clock().Time() - _startTime;
    // A zero delay launches the whole run at once.
    const double steps = _delay > 0 ? std::trunc(elapsed / _delay) : static_cast<double>(Count);
    // The loop runs `due` + 1 times, because the first piece leaves at time zero. With an interval
    // of 0.5 s, 1.2 s elapsed and one piece launched, steps is 2 and due is 1, so two more leave:
    // those of 0.5 s and 1.0 s. Next frame due is -1 and nothing leaves.
    const double due = std::min(steps, static_cast<double>(Count)) - _launchedCount;
    if (due < 0) return;
    for (int i = 0; i <= static_cast<int>(due); ++i) {
        Launch();
        ++_launchedCount;
        // Needed because `due` + 1 can exceed what is left: with Count 4 and no delay, due is 4
        // and the loop would launch five.
        if (_launchedCount >= Count) {
            _isRunning = false;
            break;
        }
    }
}

// Without a template nothing appears, but Update still counts the launch, so the run ends as
// usual.
void HieuUngChipRoi3D::Launch() {
    engine::Node* templ = ObjectTemplate.Get();
    if (!templ) return;
    EffectRandom& r = random ? *random : EffectRandom::Shared();
    engine::Node* piece = engine::Clone(*templ, node());
    if (!piece) return;
    piece->SetActive(true);
    const int face = r.Range(0, 4);
    // With fewer than four names, a face past the end leaves the template's own look.
    if (static_cast<size_t>(face) < anh.size()) Wear(*piece, anh[static_cast<size_t>(face)]);
    const engine::Vec3 p = InsideUnitSphere(r);
    // Stretches the unit sphere, so SpawnEllipsoid holds half-axes: an x of 100 spreads pieces up
    // to 100 to either side.
    piece->localPosition = {p.x * SpawnEllipsoid.x, p.y * SpawnEllipsoid.y, p.z * SpawnEllipsoid.z};
    piece->localScale = {TemplateScale, TemplateScale, TemplateScale};
    piece->localRotation += Between(r, MinStartRotation, MaxStartRotation).z;

    auto& moving = piece->AddComponent<MovingObject>();
    moving.Velocity = Between(r, MinVelocity, MaxVelocity);
    moving.Speed = StartSpeed;
    moving.Acceleration = Acceleration;
    moving.Rotation = Between(r, MinRotation, MaxRotation);
    moving.SetRenderDelay(RenderDelay);

    // Forgets pieces that have already gone, so the list does not grow with every launch.
    std::erase_if(pieces_, [](const engine::Ref<engine::Node>& n) { return !n; });
    pieces_.emplace_back(piece);
    // The piece and the time are passed as parameters, not captured: a coroutine keeps its
    // parameters in its own frame, while captures would die with this temporary lambda. The Ref
    // covers a piece destroyed before its time is up.
    StartRoutine([](engine::Ref<engine::Node> gone, double after) -> engine::Routine {
        co_await engine::Wait(after);
        if (engine::Node* n = gone.Get()) n->Destroy();
    }(engine::Ref<engine::Node>(piece), LifeTime));
}

// The emitter stays registered while disabled, but enabling it again does not resume the run; that
// takes a new Run.
void HieuUngChipRoi3D::OnDisable() {
    for (auto& piece : pieces_) {
        if (engine::Node* n = piece.Get()) n->Destroy();
    }
    pieces_.clear();
    _isRunning = false;
}

}  // namespace table
