#include "core/widgets/GetThemeColor.h"

#include "platform/engine/Node.h"
#include "platform/ui/Props.h"
#include "platform/ui/Sprite.h"

namespace core {

std::unique_ptr<engine::Component> GetThemeColor::Clone() const {
    return std::unique_ptr<GetThemeColor>(new GetThemeColor(*this));
}

void GetThemeColor::ReadProperties(const nlohmann::json& properties) {
    engine::Component::ReadProperties(properties);
    ui::props::Read(properties, "realTime", realTime);
}

void GetThemeColor::Start() {
    spr = engine::RequireChild<ui::Sprite>(node(), "", "Sprite");
    sspr = spr;
    Apply();
}

void GetThemeColor::Update() {
    if (realTime) Apply();
}

void GetThemeColor::Apply() {
    if (auto* sprite = spr.Get()) sprite->SetColor(engine::Color::FromBytes(COLOR_R, COLOR_G, COLOR_B, 255));
}

}  // namespace core
