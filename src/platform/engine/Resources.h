// Templates ("prefabs") and scene files under the asset folder: parsed once, cached, built into node trees.
#pragma once

#include <nlohmann/json_fwd.hpp>

#include <filesystem>
#include <map>
#include <memory>
#include <string>

namespace engine {

class Node;

class Resources {
  public:
    // $HALL_ASSET_DIR, else the source tree's assets folder; SetAssetDir overrides both.
    static std::filesystem::path AssetDir();
    static void SetAssetDir(std::filesystem::path dir);

    // assets/ui/prefabs/<name>.json and assets/ui/scenes/<name>.json; empty for a name that is not a plain
    // relative name (absolute, "..", backslashes), so that no name reaches outside the asset folder.
    static std::filesystem::path TemplateFile(const std::string& name);
    static std::filesystem::path SceneFile(const std::string& name);

    // A detached copy of the template; null (and an error naming the file and the JSON path) when the
    // template is missing or broken.
    static std::unique_ptr<Node> Instantiate(const std::string& templateName);
    // The copy as the last child of `parent`; every component gets Awake after the whole copy exists.
    static Node* Instantiate(const std::string& templateName, Node& parent);

    // The parsed file, from the cache when it was read before; null and `error` set when missing or broken.
    static std::shared_ptr<const nlohmann::json> Load(const std::filesystem::path& file,
                                                      std::string* error = nullptr);
    // Drops every cached file no load is using right now.
    static void UnloadUnused();
    static size_t CachedCount();

    // A package's files ("ui/scenes/GameTayDuKy.json" and the like) served as if they lay under the asset
    // folder, ahead of the folder itself, until the package is unmounted. Mounting a name again replaces it.
    static void Mount(const std::string& package, std::map<std::string, std::string> files);
    static void Unmount(const std::string& package);
    static bool Mounted(const std::string& package);
    // The bytes a mounted package holds for `file` (a path under the asset folder), or null: pictures and
    // sounds of a package are read from here ahead of the folder, as its scenes are.
    static const std::string* MountedBytes(const std::filesystem::path& file);
    // Changes whenever a package is mounted or unmounted, so that caches of files can tell.
    static uint64_t MountGeneration();

    // Component entries of unknown type met by every build so far (a test proves the files are clean).
    static int UnknownComponentTypeCount();
    static void CountUnknownTypes(int count);
};

}  // namespace engine
