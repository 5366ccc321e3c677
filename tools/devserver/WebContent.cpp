/*
 * Fills a data folder with default content, holds the sealed language table and the client
 * configuration in memory, and answers HTTP requests. Prepare has to run first: it writes the
 * files that are missing, reads the table and configuration back, and names the table after a hash
 * of its sealed bytes. The base address is set separately and goes into the configuration and the
 * language answer when they are asked for. Serve gives the table from memory, while packages and
 * pictures are read from disk for each request.
 */
#include "devserver/WebContent.h"

#include <sodium.h>

#include <array>
#include <cstdlib>
#include <map>
#include <nlohmann/json.hpp>
#include <string_view>

#include "core/identity/AesTool.h"
#include "devserver/Png.h"
#include "platform/engine/Log.h"
#include "platform/engine/Settings.h"

namespace devserver {

namespace {

// Written to disk only when the folder has no configuration yet. The {http} marks stay in the file
// and are replaced when the text is asked for, so the saved file does not depend on the port.
// Prepare parses it, so an edit here has to leave valid JSON.
constexpr const char* kDefaultClientConfig = R"({
 "BattatKhoiDongGame": {"BatTatFacebook": true, "BatTatWebsite": false, "BatTatHotline": false,
                        "BatTatSlogan": true},
 "Website": "{http}/",
 "UserFanpageFb": "devserver",
 "BatTatConfig": {"BatTatDoiThuong": true, "BatTatNapTheCao": true, "BatTatNapSms": false,
                  "BatTatIap": false, "BatTatNap9029": false},
 "pokerConfig": {"HeSoMuaVaoToiThieu": 10, "HeSoMuaVaoToiDa": 100},
 "ListConfigLinkLoadAsset": [{"GameID": 34, "Link": "{http}/packages/"},
                             {"GameID": 32, "Link": "{http}/packages/"}],
 "ListNapIapConfigs": [{"KenhThanhToan": 0,
                        "SoGold": [10000, 20000, 50000, 100000, 200000, 500000, 1000000],
                        "SoGoldFake": [0, 0, 60000, 0, 0, 0, 0],
                        "Bonus": [0, 0, 20, 0, 0, 0, 0],
                        "KieuMenhGia": [0, 0, 2, 1, 0, 0, 0],
                        "IsLucky": [false, false, false, true, false, false, false]}],
 "VqmmConfig": {"GiaMuaLuot": 10000,
                "DsGiaiThuong": [1000, 5000, 0, 2000, 10000, 500, 0, 20000, 1000, 50000, 3000, 100000],
                "SoLuotMua": [1, 5, 10]},
 "SdtHoTro": "",
 "Slogan": "Local development server"
}
)";

std::filesystem::path ShippedLanguageTable() {
    const char* env = std::getenv("HALL_ASSET_DIR");
    const std::filesystem::path assets = env && *env ? std::filesystem::path(env) : DEVSERVER_ASSET_DIR;
    return assets / "lang" / "LocalizationAsset.csv";
}

// An existing file is left as it is, whatever it holds, so local edits survive a restart. The
// result of making the folder is not looked at: without a folder the write fails and sets the
// reason.
bool WriteIfMissing(const std::filesystem::path& file, const std::string& bytes, std::string& why) {
    std::error_code ec;
    if (std::filesystem::exists(file, ec)) return true;
    std::filesystem::create_directories(file.parent_path(), ec);
    if (!engine::WriteFileAtomically(file, bytes)) {
        why = "cannot write " + file.string();
        return false;
    }
    return true;
}

std::string Picture(int width, int height, Rgb colour) {
    return EncodePng(width, height, [&](int x, int y) {
        const bool border = x < 4 || y < 4 || x >= width - 4 || y >= height - 4;
        return border ? Rgb{255, 255, 255} : colour;
    });
}

// The lobby's banner: a gold-framed poster with large words, so that a player sees a banner where one
// should be. Letters are 5 x 7 cells, one string a row, '#' a lit cell.
const std::map<char, std::array<const char*, 7>>& BannerFont() {
    static const std::map<char, std::array<const char*, 7>> font{
        {'A', {" ### ", "#   #", "#   #", "#####", "#   #", "#   #", "#   #"}},
        {'B', {"#### ", "#   #", "#   #", "#### ", "#   #", "#   #", "#### "}},
        {'C', {" ####", "#    ", "#    ", "#    ", "#    ", "#    ", " ####"}},
        {'D', {"#### ", "#   #", "#   #", "#   #", "#   #", "#   #", "#### "}},
        {'E', {"#####", "#    ", "#    ", "#### ", "#    ", "#    ", "#####"}},
        {'I', {"#####", "  #  ", "  #  ", "  #  ", "  #  ", "  #  ", "#####"}},
        {'L', {"#    ", "#    ", "#    ", "#    ", "#    ", "#    ", "#####"}},
        {'M', {"#   #", "## ##", "# # #", "# # #", "#   #", "#   #", "#   #"}},
        {'N', {"#   #", "##  #", "# # #", "#  ##", "#   #", "#   #", "#   #"}},
        {'O', {" ### ", "#   #", "#   #", "#   #", "#   #", "#   #", " ### "}},
        {'S', {" ####", "#    ", "#    ", " ### ", "    #", "    #", "#### "}},
        {'U', {"#   #", "#   #", "#   #", "#   #", "#   #", "#   #", " ### "}},
        {'W', {"#   #", "#   #", "#   #", "# # #", "# # #", "## ##", "#   #"}},
        {'Y', {"#   #", "#   #", " # # ", "  #  ", "  #  ", "  #  ", "  #  "}},
    };
    return font;
}

// Whether the text, `scale` pixels a cell and centred on (cx, top), lights pixel (x, y).
bool TextAt(std::string_view text, int scale, int cx, int top, int x, int y) {
    // A letter takes five cells and one blank, and the last blank is left out of the centring.
    // WELCOME at scale 8 is 7 * 48 - 8 = 328 pixels wide, so around cx 236 it starts at x = 72.
    const int advance = 6 * scale, left = cx - (static_cast<int>(text.size()) * advance - scale) / 2;
    // Has to come before the divisions: they round towards zero, so a pixel just left of the text
    // would otherwise count as part of the first letter.
    if (x < left || y < top || y >= top + 7 * scale) return false;
    const size_t index = static_cast<size_t>((x - left) / advance);
    if (index >= text.size()) return false;
    const auto glyph = BannerFont().find(text[index]);
    if (glyph == BannerFont().end()) return false;
    // With left 72 and scale 8, x = 122 is 50 pixels in: letter 1, and 50 % 48 / 8 gives column 0.
    // Column 5 is the gap between letters and has no cell in the glyph.
    const int column = (x - left) % advance / scale, row = (y - top) / scale;
    return column < 5 && glyph->second[static_cast<size_t>(row)][column] == '#';
}

std::string BannerPicture(int width, int height) {
    return EncodePng(width, height, [&](int x, int y) {
        const int frame = 10;
        if (x < frame || y < frame || x >= width - frame || y >= height - frame) return Rgb{230, 180, 50};
        const int cx = width / 2;
        if (TextAt("WELCOME", 8, cx, 50, x, y)) return Rgb{255, 215, 70};
        // Testing the pixel 3 left and 3 up draws the word again 3 right and 3 down, as a shadow.
        // The first match wins, so this has to follow the word itself.
        if (TextAt("WELCOME", 8, cx, 50, x - 3, y - 3)) return Rgb{90, 20, 30};
        if (TextAt("DAILY BONUS", 4, cx, 170, x, y)) return Rgb{255, 255, 255};
        // coins in the lower corners
        for (const int coinX : {70, width - 70}) {
            const int dx = x - coinX, dy = y - (height - 70), d2 = dx * dx + dy * dy;
            if (d2 < 34 * 34) return d2 < 24 * 24 ? Rgb{250, 200, 60} : Rgb{200, 140, 30};
        }
        // y stays below height, so shade runs from 40 to at most 139 and the colours fit a byte:
        // at y = 146 of 292, shade is 90, red 150 and blue 65.
        const auto shade = static_cast<uint8_t>(40 + 100 * y / height);
        return Rgb{static_cast<uint8_t>(shade + 60), 20, static_cast<uint8_t>(110 - shade / 2)};
    });
}

}  // namespace

std::string ShortHash(std::string_view bytes) {
    unsigned char digest[8];
    // No key is passed, so equal bytes give the same text in every run. Eight digest bytes make
    // sixteen hex digits, and the extra char in hex holds the closing zero.
    crypto_generichash(digest, sizeof digest, reinterpret_cast<const unsigned char*>(bytes.data()),
                       bytes.size(), nullptr, 0);
    char hex[sizeof digest * 2 + 1];
    sodium_bin2hex(hex, sizeof hex, digest, sizeof digest);
    return hex;
}

WebContent::WebContent(DataFolder folder) : folder_(std::move(folder)) {}

bool WebContent::Prepare(std::string& why) {
    if (sodium_init() < 0) {
        why = "libsodium did not start";
        return false;
    }
    std::error_code ec;
    for (const auto& dir : {folder_.Packages(), folder_.Avatars(), folder_.Banners()})
        std::filesystem::create_directories(dir, ec);
    // The shipped table is read only when the folder has none, so the asset folder is not needed
    // once the copy exists.
    if (!std::filesystem::exists(folder_.LanguageTable(), ec)) {
        const auto shipped = ReadWholeFile(ShippedLanguageTable());
        if (!shipped) {
            why = "no language table: neither " + folder_.LanguageTable().string() + " nor " +
                  ShippedLanguageTable().string();
            return false;
        }
        if (!WriteIfMissing(folder_.LanguageTable(), *shipped, why)) return false;
    }
    if (!WriteIfMissing(folder_.ClientConfig(), kDefaultClientConfig, why)) return false;
    const Rgb colours[] = {{200, 80, 60}, {60, 140, 200}, {80, 170, 90}, {190, 150, 40}};
    for (int i = 0; i < 4; ++i) {
        if (!WriteIfMissing(folder_.Avatars() / ("ava" + std::to_string(i + 1) + ".png"),
                            Picture(96, 96, colours[i]), why))
            return false;
    }
    if (!WriteIfMissing(folder_.Banners() / "banner1.png", BannerPicture(472, 292), why)) return false;

    // Read back from the folder rather than taken from the defaults, so that a file edited by hand
    // is what gets used. Later edits to these two show only after another Prepare.
    const auto table = ReadWholeFile(folder_.LanguageTable());
    const auto config = ReadWholeFile(folder_.ClientConfig());
    if (!table || !config) {
        why = "cannot read " + (table ? folder_.ClientConfig() : folder_.LanguageTable()).string();
        return false;
    }
    const core::AesResult sealed = core::AesTool::Encrypt(*table);
    if (!sealed.ok()) {
        why = folder_.LanguageTable().string() + " cannot be sealed: " + sealed.error;
        return false;
    }
    sealedLanguage_ = sealed.bytes;
    languageName_ = "Localization-" + ShortHash(sealedLanguage_) + ".bytes";
    clientConfig_ = *config;
    if (!nlohmann::json::accept(clientConfig_)) {
        why = folder_.ClientConfig().string() + " is not JSON";
        return false;
    }
    return true;
}

std::string WebContent::ClientConfigText() const {
    std::string text = clientConfig_;
    const std::string mark = "{http}";
    // The search goes on behind the inserted address, so replaced text is not searched again.
    // While no base address is set the marks just vanish, and {http}/packages/ becomes /packages/.
    for (size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + base_.size()))
        text.replace(at, mark.size(), base_);
    return text;
}

// Hashes the text after replacement, so a new base address changes the version even when the file
// stays the same.
std::string WebContent::ClientConfigVersion() const {
    return ShortHash(ClientConfigText());
}

HttpReply WebContent::Serve(const HttpRequest& request) const {
    const std::string& path = request.path;
    if (path == kLanguageService || path == "/") {
        const nlohmann::json answer = {{"version", ShortHash(sealedLanguage_)},
                                       {"urldownload", base_ + "/lang/"},
                                       {"filedownload", languageName_}};
        return HttpReply{200, "application/json", answer.dump()};
    }
    // Starts at 1 to skip the leading slash: /avatars/ava1.png splits into avatars and ava1.png. A
    // path without a second slash gets 404.
    const auto slash = path.find('/', 1);
    if (slash == std::string::npos) return HttpReply{404, "text/plain", "not here\n"};
    const std::string_view folder = std::string_view(path).substr(1, slash - 1);
    const std::string_view name = std::string_view(path).substr(slash + 1);
    if (folder == "lang") {
        // Only the current name matches, so asking for an earlier table's name gives 404 rather
        // than different contents under that name.
        if (name == languageName_) return HttpReply{200, "application/octet-stream", sealedLanguage_};
        return HttpReply{404, "text/plain", "no such table\n"};
    }
    if (folder == "packages") return FileIn(folder_.Packages(), name, "application/octet-stream");
    if (folder == "avatars") return FileIn(folder_.Avatars(), name, "image/png");
    if (folder == "banners") return FileIn(folder_.Banners(), name, "image/png");
    return HttpReply{404, "text/plain", "not here\n"};
}

HttpReply WebContent::FileIn(const std::filesystem::path& folder, std::string_view name,
                             std::string_view type) const {
    // Only a plain name inside the folder: a request never reaches a file outside it.
    if (!IsPlainFileName(name)) return HttpReply{404, "text/plain", "not here\n"};
    const auto file = folder / std::string(name);
    std::error_code ec;
    // With the error code passed in, a failed lookup counts as no regular file and ends as 404
    // instead of an exception. Folders are turned away here too.
    if (!std::filesystem::is_regular_file(file, ec)) return HttpReply{404, "text/plain", "no such file\n"};
    auto bytes = ReadWholeFile(file);
    if (!bytes) return HttpReply{404, "text/plain", "cannot read it\n"};
    return HttpReply{200, std::string(type), std::move(*bytes)};
}

}  // namespace devserver
