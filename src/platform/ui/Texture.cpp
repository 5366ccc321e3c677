/*
 * Copies and configures a picture widget; a clone shares the picture itself and copies only the
 * names.
 */
#include "platform/ui/Texture.h"

#include "platform/ui/Props.h"

namespace ui {

std::unique_ptr<engine::Component> Texture::Clone() const {
    return std::unique_ptr<Texture>(new Texture(*this));
}

void Texture::ReadProperties(const nlohmann::json& properties) {
    Widget::ReadProperties(properties);
    props::Read(properties, "texture", textureName_);
}

}  // namespace ui
