// Node trees from scene and template files: reads the JSON shape, a few nodes at a time, and names the file
// and the JSON path in every error. The tree stays detached until its owner attaches it whole.
#pragma once

#include <nlohmann/json_fwd.hpp>

#include <cstddef>
#include <deque>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Node;

class TreeBuilder {
  public:
    // Deeper trees are refused: nothing the interface needs nests so far, and the tree's recursive walks
    // must stay within the stack.
    static constexpr int kMaxDepth = 256;

    // A template file: one node object.
    static TreeBuilder ForTemplate(std::shared_ptr<const nlohmann::json> document, std::string file);
    // A scene file: {"scene": name, "nodes": [...]}; the top-level nodes go under one unnamed root.
    static TreeBuilder ForScene(std::shared_ptr<const nlohmann::json> document, std::string file);

    TreeBuilder(TreeBuilder&&) noexcept;
    TreeBuilder& operator=(TreeBuilder&&) noexcept;
    ~TreeBuilder();

    // Builds up to `budget` more nodes; true once the whole tree is built or the build failed.
    bool Step(size_t budget);
    bool Finished() const { return failed_ || (started_ && work_.empty()); }
    bool Failed() const { return failed_; }
    const std::string& Error() const { return error_; }
    size_t Built() const { return built_; }
    size_t Total() const { return total_; }
    // Component entries whose type no maker knows (the nodes are made without them).
    int UnknownTypes() const { return unknownTypes_; }

    // The finished tree, or null when the build failed or is not over.
    std::unique_ptr<Node> Take();
    // The top-level nodes of a scene marked "kept" (valid until the tree is freed).
    const std::vector<Node*>& Kept() const { return kept_; }

  private:
    // Where a node sits in the document, as a link to its parent's entry: a JSON path is spelled out only
    // for a message, so that building stays linear in the depth of the tree.
    struct Trail {
        size_t parent;  // kNoTrail for the template's root and a scene's top-level nodes
        size_t index;   // in the parent's "children", or in the scene's "nodes"
    };
    static constexpr size_t kNoTrail = static_cast<size_t>(-1);
    struct Work {
        const nlohmann::json* json;
        Node* parent;  // null: this entry is the root
        size_t trail;
        int depth;  // 1 for the root or a top-level node
        bool topLevel;
    };
    TreeBuilder(std::shared_ptr<const nlohmann::json> document, std::string file);
    bool Fail(const std::string& path, const std::string& what);
    bool BuildOne(const Work& work);
    std::string PathOf(size_t trail) const;

    std::shared_ptr<const nlohmann::json> document_;
    std::string file_;
    std::unique_ptr<Node> root_;
    std::deque<Work> work_;
    std::vector<Trail> trails_;
    std::vector<Node*> kept_;
    std::string error_;
    size_t built_ = 0;
    size_t total_ = 0;
    int unknownTypes_ = 0;
    bool scene_ = false;
    bool failed_ = false;
    bool started_ = false;
};

}  // namespace engine
