/*
 * Loads scenes by name, either in one call or spread over frames through an engine hook. Both ways
 * open the file into a TreeBuilder, build the whole tree detached, and only then let Install swap
 * it in, so a failed load leaves the current scene in place. An asynchronous load keeps its
 * builder and hook in a shared Work until Finish releases them and runs the callbacks.
 */
#include "platform/engine/SceneLoader.h"

#include <nlohmann/json.hpp>

#include <optional>

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneFormat.h"

namespace engine {
namespace {
// Reads the file into a builder; null (and `error`) when it is missing or not a scene.
std::optional<TreeBuilder> Open(const std::string& name, std::string& error) {
    const std::filesystem::path file = Resources::SceneFile(name);
    if (file.empty()) {
        error = "'" + name + "' is not a plain scene name";
        return std::nullopt;
    }
    auto doc = Resources::Load(file, &error);
    if (!doc) return std::nullopt;
    // A different name only earns a warning; a "scene" value that is not a text is left to
    // ForScene, which refuses it.
    if (auto it = doc->find("scene"); it != doc->end() && it->is_string() && it->get<std::string>() != name)
        log::Warn("scene file '{}' names itself '{}'", file.string(), it->get<std::string>());
    // A document of the wrong shape still yields a builder, but a failed one, so callers must also
    // test Failed().
    return TreeBuilder::ForScene(std::move(doc), file.string());
}

void Install(Engine& engine, TreeBuilder& builder, const std::string& name) {
    // The builder must have finished without failure, or Take gives null here.
    const std::vector<Node*> kept = builder.Kept();
    std::unique_ptr<Node> root = builder.Take();
    Resources::CountUnknownTypes(builder.UnknownTypes());
    std::vector<Ref<Node>> keep;
    for (Node* n : kept) {
        // A scene loaded again must not make a second copy of what the first load kept.
        if (engine.KeptRoot().Find(n->Name())) {
            log::Debug("scene '{}': kept node '{}' is there already; the file's copy is dropped", name,
                       n->Name());
            // Done before ReplaceScene, so the duplicate does not enter the engine with the new
            // tree.
            n->Detach();
            continue;
        }
        keep.emplace_back(n);
    }
    engine.ReplaceScene(std::move(root), name);
    for (auto& ref : keep) {
        // The Ref is tested first because the swap runs in between and the node may be gone by
        // then.
        if (ref) engine.KeepAcrossScenes(*ref);
    }
    log::Debug("scene '{}' loaded", name);
}
}  // namespace

struct SceneLoad::Work {
    Engine* engine = nullptr;
    int hook = 0;
    size_t nodesPerFrame = 256;
    // Empty until the hook's first run opens the file.
    std::optional<TreeBuilder> builder;
};

void SceneLoad::OnDone(std::function<void(bool ok)> callback) {
    if (!callback) return;
    // A callback added after the end is called at once with the stored result.
    if (done_) {
        callback(!failed_);
        return;
    }
    callbacks_.push_back(std::move(callback));
}

void SceneLoad::Finish(bool ok, std::string error) {
    // The result is set before the callbacks run, so they can read it, and an OnDone made from
    // inside one answers at once.
    done_ = true;
    failed_ = !ok;
    error_ = std::move(error);
    if (ok) progress_ = 1;
    if (work_) {
        work_->engine->RemoveHook(work_->hook);
        work_.reset();
    }
    // Moved to a local list so that the loop does not depend on the member.
    auto callbacks = std::move(callbacks_);
    callbacks_.clear();
    for (auto& cb : callbacks) cb(ok);
}

bool SceneLoader::Load(Engine& engine, const std::string& name) {
    std::string error;
    std::optional<TreeBuilder> builder = Open(name, error);
    // The largest size_t as budget builds the whole tree in this one call.
    if (builder) builder->Step(static_cast<size_t>(-1));
    if (!builder || builder->Failed()) {
        log::Error("scene '{}' not loaded; the current scene stays: {}", name,
                   builder ? builder->Error() : error);
        return false;
    }
    Install(engine, *builder, name);
    return true;
}

std::shared_ptr<SceneLoad> SceneLoader::LoadAsync(Engine& engine, const std::string& name,
                                                  std::function<void(bool ok)> done, size_t nodesPerFrame) {
    auto load = std::make_shared<SceneLoad>();
    load->name_ = name;
    load->OnDone(std::move(done));
    load->work_ = std::make_shared<SceneLoad::Work>();
    load->work_->engine = &engine;
    // A budget of 0 would build nothing on each run and the load would never end.
    load->work_->nodesPerFrame = nodesPerFrame > 0 ? nodesPerFrame : 1;
    // The hook holds `load`, so loading goes on even when the caller drops the returned pointer.
    load->work_->hook = engine.AddHook(FramePhase::Services, [&engine, load] {
        // A local share keeps the builder alive through Finish, which resets load->work_.
        auto work = load->work_;
        if (!work) return;
        if (!work->builder) {
            std::string error;
            work->builder = Open(load->name_, error);
            if (!work->builder) {
                log::Error("scene '{}' not loaded; the current scene stays: {}", load->name_, error);
                load->Finish(false, error);
                return;
            }
            load->progress_ = 0.1f;
            // Building starts in the same frame: a frame spent only on reading the file is a frame the
            // player waits for nothing.
        }
        TreeBuilder& b = *work->builder;
        if (!b.Step(work->nodesPerFrame)) {
            if (b.Total() > 0)
                load->progress_ =
                    0.1f + 0.85f * static_cast<float>(b.Built()) / static_cast<float>(b.Total());
            return;
        }
        if (b.Failed()) {
            log::Error("scene '{}' not loaded; the current scene stays: {}", load->name_, b.Error());
            load->Finish(false, b.Error());
            return;
        }
        Install(engine, b, load->name_);
        load->Finish(true, {});
    });
    return load;
}

}  // namespace engine
