/*
 * Shows a reel cell's symbol, its timed win highlight and its moves along the reel. ReadProperties
 * supplies the child paths that Awake uses to find the parts, and Awake also takes the symbol
 * names of the current game, so both come before SetTileType can show anything. Positions are
 * counted in cells and turned into heights by PlaceOf.
 */
#include "table/Tile.h"

#include <nlohmann/json.hpp>

#include "core/ports/SlotPorts.h"
#include "core/setup/SpriteNames.h"
#include "core/widgets/SkeletonAnimation.h"
#include "platform/engine/Log.h"
#include "platform/engine/Node.h"
#include "platform/engine/Tween.h"
#include "platform/ui/Label.h"
#include "platform/ui/Props.h"
#include "platform/ui/Sprite.h"

namespace table {

// Copies the settings and the links to the reel, but not the found parts, symbol names, current
// symbol or running routine. Awake looks up only parts that are still null, so a copied
// shapeRenderer would leave the new cell drawing on the old cell's sprite.
Tile::Tile(const Tile& other)
    : engine::Component(other),
      slotMachine(other.slotMachine),
      height(other.height),
      lineScript(other.lineScript),
      shapePath_(other.shapePath_),
      highlightPath_(other.highlightPath_),
      namePath_(other.namePath_) {}

std::unique_ptr<engine::Component> Tile::Clone() const {
    // The copy constructor is protected, so std::make_unique could not call it.
    return std::unique_ptr<Tile>(new Tile(*this));
}

void Tile::ReadProperties(const nlohmann::json& properties) {
    engine::Component::ReadProperties(properties);
    ui::props::Read(properties, "height", height);
    ui::props::Read(properties, "shapeRenderer", shapePath_);
    ui::props::Read(properties, "choideAni", highlightPath_);
    ui::props::Read(properties, "lblTen", namePath_);
}

void Tile::Awake() {
    tf = &node();
    if (!shapeRenderer) shapeRenderer = engine::RequireChild<ui::Sprite>(node(), shapePath_, "Sprite");
    if (!choideAni)
        choideAni =
            engine::RequireChild<core::SkeletonAnimation>(node(), highlightPath_, "SkeletonAnimation");
    // The label is optional: with no path given it stays null, and no child is required.
    if (!lblTen && !namePath_.empty()) lblTen = engine::RequireChild<ui::Label>(node(), namePath_, "Label");
    UnSetChoice();
    const auto names = core::SpriteNames::tenSpriteSlot(core::DataJackPotSlot::CurrentGameID);
    // These are views, not copies: the text they point to must outlive the cell.
    sprites.assign(names.begin(), names.end());
    if (sprites.empty()) {
        loggedNoNames_ = true;
        engine::log::Warn("slot cell {}: game {} has no symbol sprites; its symbols are not shown",
                          node().Path(), static_cast<int>(core::DataJackPotSlot::CurrentGameID));
    }
}

std::string_view Tile::SymbolName(int32_t type) {
    if (sprites.empty()) return {};  // logged when the cell was made
    if (type >= 0 && static_cast<size_t>(type) < sprites.size()) return sprites[static_cast<size_t>(type)];
    // A reel sets its cells every spin: one line per cell is enough to find the fault.
    if (!loggedOutside_) {
        loggedOutside_ = true;
        engine::log::Warn("slot cell {}: symbol {} is outside the {} symbols of its game; not shown",
                          node().Path(), type, sprites.size());
    }
    return {};
}

void Tile::SetTileType(int32_t type) {
    // Stored before any check, so GetTileType returns the number even when no symbol can be shown
    // for it.
    _type = type;
    if (!shapeRenderer) return;
    const std::string_view name = SymbolName(type);
    shapeRenderer->SetSpriteName(std::string(name));
    // A sprite without a name would still be drawn, as a stand-in shape.
    shapeRenderer->SetEnabled(!name.empty());
    shapeRenderer->MakePixelPerfect();
    if (lblTen) lblTen->SetText(std::string(name));
}

void Tile::SetShape(bool visible) {
    // This switches the node, while SetTileType switches the sprite component. Making the shape
    // visible therefore does not bring up a symbol that has no name.
    if (shapeRenderer) shapeRenderer->node().SetActive(visible);
}

void Tile::SetChoice() {
    if (!choideAni) return;
    choideAni->node().SetActive(true);
    // Played again from its first frame, as the reel shows each win anew.
    std::string name = choideAni->AnimationName();
    // With no animation chosen yet, the first entry of `durations` is played.
    if (name.empty() && !choideAni->durations.empty()) name = choideAni->durations.begin()->first;
    choideAni->Play(name, true);
}

void Tile::UnSetChoice() {
    if (choideAni) choideAni->node().SetActive(false);
}

void Tile::ShowChoice(float seconds) {
    SetChoice();
    // Without this the earlier timer would cut the new highlight short: with calls of 2 s at 0 s
    // and 1.5 s, the first would hide it at 2 s instead of 3.5 s.
    StopRoutine(coShowchoise);
    coShowchoise = StartRoutine(HideChoiceAfter(seconds));
}

engine::Routine Tile::HideChoiceAfter(float seconds) {
    co_await engine::Wait(seconds);
    UnSetChoice();
}

void Tile::MoveTo(int32_t index) {
    // At the default height of 148, index 2 stands at y 296; x and z become 0.
    node().localPosition = PlaceOf(static_cast<float>(index));
}

void Tile::TweenMoveTo(int32_t index, float duration) {
    engine::Tween::MoveLocal(node(), PlaceOf(static_cast<float>(index)), duration)
        .SetEase(engine::Ease::Linear)
        .Bind(*this);
}

void Tile::TweenMoveisLinear(int32_t index, float duration) {
    const float goal = static_cast<float>(index);
    engine::Tween::MoveLocal(node(), PlaceOf(goal - kBounceCells), duration)
        .SetEase(engine::Ease::Linear)
        .Bind(*this);
    // The second leg reads its start when its delay ends, after the first leg has set its end exactly.
    engine::Tween::MoveLocal(node(), PlaceOf(goal), duration)
        .SetDelay(duration)
        .SetEase(engine::Ease::Linear)
        .Bind(*this);
}

}  // namespace table
