// The scene loads a scene change started, so the controller knows when none is running any more.
#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/SceneLoader.h"

namespace core {

struct SceneLoads {
    // A load whose end is known to the caller: over when the loader is done with it.
    struct Load {
        std::shared_ptr<engine::SceneLoad> load;
        bool Finished() const { return !load || load->Done(); }
        float Progress() const { return load ? load->Progress() : 1.0f; }
    };

    std::vector<std::shared_ptr<Load>> running;

    std::shared_ptr<Load> Start(engine::Engine& engine, const std::string& name) {
        auto entry = std::make_shared<Load>(Load{engine::SceneLoader::LoadAsync(engine, name)});
        running.push_back(entry);
        return entry;
    }
    bool AnyLoading() {
        running.erase(std::remove_if(running.begin(), running.end(), [](auto& l) { return l->Finished(); }),
                      running.end());
        return !running.empty();
    }
};

}  // namespace core
