// Loading the sealed localization table.
#include "core/widgets/ToolReplaceFont.h"

#include <fstream>
#include <optional>
#include <sstream>

#include "core/identity/AesTool.h"
#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"
#include "platform/ui/Localization.h"

#ifndef HALL_BUILT_LANG_FILE
#define HALL_BUILT_LANG_FILE ""
#endif

namespace core {

namespace {
std::filesystem::path& Fallback() {
    static std::filesystem::path file = ToolReplaceFont::BuildsTableFile();
    return file;
}
}  // namespace

const std::filesystem::path& ToolReplaceFont::BuildsTableFile() {
    static const std::filesystem::path file(HALL_BUILT_LANG_FILE);
    return file;
}

void ToolReplaceFont::SetBuiltInTableFallback(std::filesystem::path file) {
    Fallback() = std::move(file);
}

std::filesystem::path ToolReplaceFont::BuiltInTableFile() {
    std::error_code ec;
    const auto packaged =
        engine::Resources::AssetDir() / "lang" / (std::string(kLocalizationResource) + ".bytes");
    if (std::filesystem::is_regular_file(packaged, ec)) return packaged;
    if (!Fallback().empty() && std::filesystem::is_regular_file(Fallback(), ec)) return Fallback();
    return {};
}

namespace {

// The built-in table as plain CSV; nothing (logged) when it is missing or cannot be opened.
std::optional<std::string> ReadBuiltInTable() {
    const auto file = ToolReplaceFont::BuiltInTableFile();
    if (file.empty()) {
        engine::log::Warn("localization: no built-in table \"{}\"", ToolReplaceFont::kLocalizationResource);
        return std::nullopt;
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream bytes;
    bytes << in.rdbuf();
    auto plain = AesTool::Decrypt(bytes.str());
    if (!plain.ok()) {
        engine::log::Warn("localization: {} cannot be decrypted ({})", file.string(), plain.error);
        return std::nullopt;
    }
    return std::string(AesTool::StripTrailingZeros(plain.bytes));
}

}  // namespace

bool ToolReplaceFont::ReplaceFontLocalization() {
    const auto csv = ReadBuiltInTable();
    return csv && ui::Localization::LoadFallbackCsv(*csv) && ui::Localization::LoadCsv(*csv);
}

bool ToolReplaceFont::ReplaceFontLocalization(std::string_view csv) {
    // A downloaded table may be older than this client: the keys it lacks keep the built-in texts.
    if (const auto builtIn = ReadBuiltInTable()) ui::Localization::LoadFallbackCsv(*builtIn);
    return ui::Localization::LoadCsv(csv);
}

}  // namespace core
