// The font replacer: labels without an atlas get the Myanmar font from the asset folder.
#include "core/widgets/FontReplacer.h"

#include <filesystem>

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Node.h"
#include "platform/engine/Resources.h"
#include "platform/ui/Label.h"

namespace core {

std::optional<std::string> FontReplacer::replaceFontUILabel() {
    std::error_code ec;
    for (const char* ext : {".ttf", ".otf"}) {
        if (std::filesystem::is_regular_file(
                engine::Resources::AssetDir() / "fonts" / (std::string(kFontResource) + ext), ec))
            return std::string(kFontResource);
    }
    return std::nullopt;
}

int FontReplacer::replaceAllFonts(const std::string& objectName) {
    auto* e = engine::Engine::Current();
    engine::Node* root = e ? e->Find(objectName) : nullptr;
    if (!root) {
        engine::log::Warn("font replacer: no object '{}'", objectName);
        return 0;
    }
    auto font = replaceFontUILabel();
    if (!font) {
        // Not a fault: the renderer draws Myanmar text with its own Myanmar face.
        engine::log::Debug("font replacer: no {} among the assets; labels keep the default faces",
                           kFontResource);
        return 0;
    }
    int replaced = 0;
    for (ui::Label* label : root->GetComponentsInChildren<ui::Label>(true)) {
        if (!label->BitmapFont().empty()) continue;
        label->SetFontName(*font);
        ++replaced;
    }
    engine::log::Debug("font replacer: {} labels under '{}' take {}", replaced, objectName, *font);
    return replaced;
}

}  // namespace core
