// Loading the sealed localization table.
#include "core/widgets/ToolReplaceFont.h"

#include <fstream>
#include <sstream>

#include "core/identity/AesTool.h"
#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"
#include "platform/ui/Localization.h"

namespace core {

bool ToolReplaceFont::ReplaceFontLocalization() {
    const auto file =
        engine::Resources::AssetDir() / "lang" / (std::string(kLocalizationResource) + ".bytes");
    std::ifstream in(file, std::ios::binary);
    if (!in) return false;
    std::ostringstream bytes;
    bytes << in.rdbuf();
    auto plain = AesTool::Decrypt(bytes.str());
    if (!plain.ok()) {
        engine::log::Warn("localization: {} cannot be decrypted ({})", file.string(), plain.error);
        return false;
    }
    return ReplaceFontLocalization(AesTool::StripTrailingZeros(plain.bytes));
}

bool ToolReplaceFont::ReplaceFontLocalization(std::string_view csv) {
    return ui::Localization::LoadCsv(csv);
}

}  // namespace core
