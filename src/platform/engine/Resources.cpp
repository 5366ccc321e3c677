/*
 * Finds, parses and caches the JSON files of the user interface and builds node trees from
 * templates. A name becomes a path under the asset folder, and Load answers from the cache, then
 * from mounted packages, then from disk. Mounting and unmounting drop the cached documents they
 * affect, so that the cache does not hide a changed source. Parsed documents are shared and
 * read-only; a tree builder can hold one while the cache lets go of it.
 */
#include "platform/engine/Resources.h"

#include <nlohmann/json.hpp>

#include <atomic>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>

#include "platform/engine/Log.h"
#include "platform/engine/Node.h"
#include "platform/engine/SceneFormat.h"

#ifndef HALL_SOURCE_DIR
#define HALL_SOURCE_DIR "."
#endif

namespace engine {
namespace {
std::filesystem::path gAssetDir;
// Keyed by the path as given: two spellings of one file make two entries.
std::map<std::filesystem::path, std::shared_ptr<const nlohmann::json>> gCache;
// Mounted packages: name -> (path under the asset folder -> bytes).
std::map<std::string, std::map<std::string, std::string>> gMounts;
uint64_t gMountGeneration = 0;

// Matches on the path text alone, without touching the disk: "assets/ui/prefabs/Card.json" under
// "assets" is looked up as "ui/prefabs/Card.json". If several packages carry the file, the first
// by package name wins. The pointer holds until that package is unmounted or replaced.
const std::string* MountedFile(const std::filesystem::path& file) {
    if (gMounts.empty()) return nullptr;
    const std::string relative = file.lexically_relative(Resources::AssetDir()).generic_string();
    for (const auto& [name, files] : gMounts)
        if (auto it = files.find(relative); it != files.end()) return &it->second;
    return nullptr;
}

void DropCached(const std::map<std::string, std::string>& files) {
    for (const auto& [relative, bytes] : files) gCache.erase(Resources::AssetDir() / relative);
}
std::atomic<int> gUnknownTypes{0};

// Subfolders are allowed: "cards/Back" passes, while "../Back" and "/Back" are refused.
// Backslashes are refused on every platform, although only some treat them as separators.
bool PlainName(const std::string& name) {
    if (name.empty() || name.find('\\') != std::string::npos || name.find('\0') != std::string::npos)
        return false;
    const std::filesystem::path p(name);
    if (p.is_absolute() || p.has_root_path()) return false;
    for (const auto& part : p) {
        if (part == ".." || part == ".") return false;
    }
    return true;
}

std::filesystem::path UiFile(const char* folder, const std::string& name) {
    if (!PlainName(name)) {
        log::Error("resources: '{}' is not a plain asset name; refused", name);
        // Callers recognise a refusal by the empty path; Build then returns null without logging a
        // second time.
        return {};
    }
    return Resources::AssetDir() / "ui" / folder / (name + ".json");
}

std::unique_ptr<Node> Build(const std::string& templateName) {
    const std::filesystem::path file = Resources::TemplateFile(templateName);
    if (file.empty()) return nullptr;
    std::string error;
    auto doc = Resources::Load(file, &error);
    if (!doc) {
        log::Error("template '{}' not made: {}", templateName, error);
        return nullptr;
    }
    TreeBuilder builder = TreeBuilder::ForTemplate(std::move(doc), file.string());
    builder.Step(static_cast<size_t>(-1));
    Resources::CountUnknownTypes(builder.UnknownTypes());
    return builder.Take();
}
}  // namespace

std::filesystem::path Resources::AssetDir() {
    // A folder set in code comes first, then a non-empty HALL_ASSET_DIR, then the source folder.
    // Setting an empty folder brings back the last two.
    if (!gAssetDir.empty()) return gAssetDir;
    if (const char* env = std::getenv("HALL_ASSET_DIR"); env && *env) return env;
    return std::filesystem::path(HALL_SOURCE_DIR) / "assets";
}

void Resources::SetAssetDir(std::filesystem::path dir) {
    gAssetDir = std::move(dir);
    // Mounts survive the change, since their keys are relative and apply under the new folder as
    // well.
    gCache.clear();
}

std::filesystem::path Resources::TemplateFile(const std::string& name) {
    return UiFile("prefabs", name);
}
std::filesystem::path Resources::SceneFile(const std::string& name) {
    return UiFile("scenes", name);
}

std::shared_ptr<const nlohmann::json> Resources::Load(const std::filesystem::path& file, std::string* error) {
    auto fail = [&](std::string what) -> std::shared_ptr<const nlohmann::json> {
        if (error) *error = std::move(what);
        return nullptr;
    };
    // A hit does not look at the disk, so an edited file is seen only after its entry is dropped.
    if (auto it = gCache.find(file); it != gCache.end()) return it->second;
    std::stringstream text;
    if (const std::string* mounted = MountedFile(file)) {
        text << *mounted;
    } else {
        std::ifstream in(file, std::ios::binary);
        if (!in) return fail("'" + file.string() + "' is missing or unreadable");
        text << in.rdbuf();
    }
    // Broken files are not cached: the next load reads the file again (it may have been mended).
    try {
        auto doc = std::make_shared<const nlohmann::json>(nlohmann::json::parse(text.str()));
        gCache[file] = doc;
        return doc;
    } catch (const nlohmann::json::parse_error& e) {
        // parse_error derives from the general exception, so its handler has to come first; it
        // adds the byte position.
        return fail("'" + file.string() + "' is not valid JSON (at byte " + std::to_string(e.byte) +
                    "): " + e.what());
    } catch (const nlohmann::json::exception& e) {
        return fail("'" + file.string() + "' is not valid JSON: " + e.what());
    }
}

void Resources::UnloadUnused() {
    // A count of 1 means that the cache is the sole holder.
    std::erase_if(gCache, [](const auto& entry) { return entry.second.use_count() == 1; });
}

void Resources::Mount(const std::string& package, std::map<std::string, std::string> files) {
    // Clears the cached documents of the old set too, including files that the new set no longer
    // has. Replacing a package therefore raises the generation twice, so compare generations for
    // inequality, not for a step of one.
    Unmount(package);
    // Has to read the keys before files is moved from. It makes Load forget disk versions that the
    // package now covers.
    DropCached(files);
    gMounts[package] = std::move(files);
    ++gMountGeneration;
}

void Resources::Unmount(const std::string& package) {
    auto it = gMounts.find(package);
    if (it == gMounts.end()) return;
    // Comes before the erase, which destroys the list of files it walks.
    DropCached(it->second);
    gMounts.erase(it);
    ++gMountGeneration;
}

bool Resources::Mounted(const std::string& package) {
    return gMounts.contains(package);
}

const std::string* Resources::MountedBytes(const std::filesystem::path& file) {
    return MountedFile(file);
}

uint64_t Resources::MountGeneration() {
    return gMountGeneration;
}

size_t Resources::CachedCount() {
    return gCache.size();
}

std::unique_ptr<Node> Resources::Instantiate(const std::string& templateName) {
    return Build(templateName);
}

Node* Resources::Instantiate(const std::string& templateName, Node& parent) {
    std::unique_ptr<Node> tree = Build(templateName);
    // If parent is in an engine's tree and active, AddChild runs Awake and OnEnable before this
    // returns. The overload without a parent hands back a detached tree, owned by the caller.
    return tree ? &parent.AddChild(std::move(tree)) : nullptr;
}

int Resources::UnknownComponentTypeCount() {
    return gUnknownTypes.load();
}
void Resources::CountUnknownTypes(int count) {
    gUnknownTypes += count;
}

}  // namespace engine
