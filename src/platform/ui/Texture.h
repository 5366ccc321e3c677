// A widget that draws a picture loaded at run time (avatars, downloaded banners).
#pragma once

#include <memory>
#include <string>

#include "platform/engine/Picture.h"
#include "platform/ui/Widget.h"

namespace ui {

class Texture : public Widget {
  public:
    Texture() = default;
    std::unique_ptr<engine::Component> Clone() const override;
    // Properties: "texture" (an image file under the asset folder, for the renderer to load), "color".
    void ReadProperties(const nlohmann::json& properties) override;

    // Null while no picture is set.
    const engine::Picture* GetPicture() const { return picture_.get(); }
    // Pictures are shared: the same avatar may show in several places.
    void SetPicture(std::shared_ptr<const engine::Picture> picture) { picture_ = std::move(picture); }
    const std::shared_ptr<const engine::Picture>& SharedPicture() const { return picture_; }
    const std::string& TextureName() const { return textureName_; }
    void SetTextureName(std::string name) { textureName_ = std::move(name); }
    // Whose picture it shows (a player's name). A built-in picture that the art draws without an image of
    // its own shows this name's initials; empty: nobody's.
    const std::string& OwnerName() const { return ownerName_; }
    void SetOwnerName(std::string name) { ownerName_ = std::move(name); }

  protected:
    Texture(const Texture&) = default;

  private:
    std::shared_ptr<const engine::Picture> picture_;
    std::string textureName_;
    std::string ownerName_;
};

}  // namespace ui
