// Flying money: money objects burst out of an effect, then fly to a point and the effect hides. The seat's
// payment, the money burst and the table's result payment run the same routine with their own row.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "platform/engine/Math.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Tween.h"

namespace engine {
class Component;
class Node;
}  // namespace engine

namespace table {

class EffectRandom;

// A real drawn between the bounds (a fixed value when they are equal).
struct RealRange {
    float low = 0, high = 0;
};
// A whole number from `low` up to `high` - 1.
struct IntRange {
    int low = 0, high = 0;
};

// How one effect's money flies.
struct MoneyFlightRow {
    bool burstShows;              // the burst shows the money objects
    bool burstFace;               // each object wears "Chip1".."Chip13" at random
    RealRange burstSeconds;       //
    bool burstFromOffset;         // from the object's start offset, else from `burstFrom`
    engine::Vec3 burstFrom;       //
    IntRange burstToX, burstToY;  // added to the offset when `burstFromOffset`
    // A tilt about x and y to degrees drawn from `tiltTo` over `tiltSeconds` (none when 0); the flat tree
    // shows a tilt as the foreshortening it gives: height by the cosine of x, width by that of y.
    float tiltSeconds;
    IntRange tiltTo;
    float burstWait;
    bool flyWorld;     // fly in world space from where the object is, else locally from the burst's end
    float flySeconds;  // plus `flyExtra`, plus `flyPerLater` for each object after this one in the list
    RealRange flyExtra;
    float flyPerLater;
    RealRange jitterX, jitterY;  // added to the target
    bool hideOnArrival;
    float flyWait;
};

extern const MoneyFlightRow kTweenMoneyPayment;
extern const MoneyFlightRow kMoneyBurst;
extern const MoneyFlightRow kResultPayment;

class MoneyFlight {
  public:
    // `offsets` are the start offsets by index (only rows that burst from offsets read them; an index past
    // the end wraps round).
    MoneyFlight(const MoneyFlightRow& row, const std::vector<engine::Ref<engine::Node>>& moneys,
                const std::vector<engine::Vec3>* offsets = nullptr)
        : row_(row), moneys_(moneys), offsets_(offsets) {}

    // Where the draws come from (the shared source unless set).
    EffectRandom* random = nullptr;
    // The moves stop when this component goes.
    engine::Component* owner = nullptr;

    // Stops both moves of every object and starts the burst.
    void Burst();
    // Plays the counting sound and flies every object to `target`, from the last to the first when `reverse`.
    void Fly(engine::Vec3 target, bool reverse = false);
    // Burst, wait, fly, wait, then `atEnd`; the target is read when the money flies.
    engine::Routine Run(std::function<engine::Vec3()> target, std::function<void()> atEnd);

  private:
    // The two moves of each money object, by index.
    struct Moves {
        engine::Tween burst, fly, tilt;
        engine::Vec3 burstEnd;
        std::optional<engine::Vec3> scale;  // the object's own scale, before any tilt
    };
    Moves& MovesOf(size_t index);
    void StopMoves(size_t index);
    void Tilt(engine::Node& money, Moves& m, EffectRandom& r);
    void FlyOne(size_t index, engine::Vec3 target);
    EffectRandom& Random() const;

    MoneyFlightRow row_;
    const std::vector<engine::Ref<engine::Node>>& moneys_;
    const std::vector<engine::Vec3>* offsets_;
    std::vector<Moves> moves_;
};

}  // namespace table
