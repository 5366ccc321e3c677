/*
 * Turns a parsed JSON document into a detached tree of nodes, in slices that can be spread over
 * frames. ForTemplate and ForScene check the outer shape and queue the first entries; each Step
 * takes entries from the front of the queue, and BuildOne makes one node, attaches it to its
 * parent and queues its children at the back. Parents therefore exist before their children, and
 * siblings keep the file's order. The first error drops the partial tree and the queue, and Take
 * then gives null.
 */
#include "platform/engine/SceneFormat.h"

#include <nlohmann/json.hpp>

#include <exception>
#include <set>

#include "platform/engine/ComponentFactory.h"
#include "platform/engine/Log.h"
#include "platform/engine/Node.h"

namespace engine {
namespace {
using Json = nlohmann::json;

// Keys that BuildOne accepts without a warning. A new node key belongs here as well as in
// BuildOne's checks.
const std::set<std::string>& NodeKeys() {
    static const std::set<std::string> keys{"name", "active", "position", "scale",      "rotation",
                                            "size", "depth",  "kept",     "components", "children"};
    return keys;
}

// [x, y] or [x, y, z]; `z` fills a missing third value.
bool ReadVector(const Json& value, size_t minCount, size_t maxCount, float z, Vec3& out) {
    // Callers pass a minCount of at least 2, since the first two values are read without a further
    // check.
    if (!value.is_array() || value.size() < minCount || value.size() > maxCount) return false;
    for (const Json& v : value) {
        if (!v.is_number()) return false;
    }
    // Written only after each value has passed, so a refused array leaves `out` as it was. With z
    // = 1, [2, 3] gives (2, 3, 1).
    out = {value[0].get<float>(), value[1].get<float>(), value.size() > 2 ? value[2].get<float>() : z};
    return true;
}

size_t CountNodes(const Json& first) {
    size_t count = 0;
    // An explicit stack, because the count runs before the kMaxDepth check and a deeply nested
    // file would otherwise recurse as deep.
    std::vector<const Json*> stack{&first};
    while (!stack.empty()) {
        const Json* j = stack.back();
        stack.pop_back();
        // Entries that are not objects are not counted; BuildOne fails when it reaches one.
        if (!j->is_object()) continue;
        ++count;
        auto it = j->find("children");
        if (it != j->end() && it->is_array()) {
            for (const Json& c : *it) stack.push_back(&c);
        }
    }
    return count;
}
}  // namespace

// The queue points into the document, so the builder shares its ownership until it is gone itself.
TreeBuilder::TreeBuilder(std::shared_ptr<const Json> document, std::string file)
    : document_(std::move(document)), file_(std::move(file)) {}

// Defined here because the header only declares Node, and destroying the root needs the full type.
TreeBuilder::TreeBuilder(TreeBuilder&&) noexcept = default;
TreeBuilder& TreeBuilder::operator=(TreeBuilder&&) noexcept = default;
TreeBuilder::~TreeBuilder() = default;

TreeBuilder TreeBuilder::ForTemplate(std::shared_ptr<const Json> document, std::string file) {
    TreeBuilder b(std::move(document), std::move(file));
    if (!b.document_ || !b.document_->is_object()) {
        b.Fail("", "a template file holds one node object");
        return b;
    }
    b.total_ = CountNodes(*b.document_);
    b.trails_.push_back({kNoTrail, 0});
    // A null parent makes this node the root. Its trail spells an empty path, as the template is
    // the document itself.
    b.work_.push_back({b.document_.get(), nullptr, 0, 1, false});
    return b;
}

TreeBuilder TreeBuilder::ForScene(std::shared_ptr<const Json> document, std::string file) {
    TreeBuilder b(std::move(document), std::move(file));
    b.scene_ = true;
    const Json* doc = b.document_.get();
    if (!doc || !doc->is_object()) {
        b.Fail("", "a scene file holds an object {\"scene\": name, \"nodes\": [...]}");
        return b;
    }
    if (auto it = doc->find("scene"); it != doc->end() && !it->is_string()) {
        b.Fail("/scene", "expected a text");
        return b;
    }
    // Holds the top-level nodes so that the scene can be handed over as one tree. It is not in the
    // file and counts in neither Total nor Built.
    b.root_ = std::make_unique<Node>("<scene>");
    auto nodes = doc->find("nodes");
    // A scene without "nodes" is valid and empty; it is finished after the first Step, which sets
    // started_.
    if (nodes == doc->end()) return b;
    if (!nodes->is_array()) {
        b.Fail("/nodes", "expected an array of nodes");
        return b;
    }
    for (size_t i = 0; i < nodes->size(); ++i) {
        b.total_ += CountNodes((*nodes)[i]);
        b.trails_.push_back({kNoTrail, i});
        // The trail is an index, not a pointer, because trails_ may move its entries as it grows.
        b.work_.push_back({&(*nodes)[i], b.root_.get(), b.trails_.size() - 1, 1, true});
    }
    return b;
}

// Ends the build for good. It returns false so that BuildOne can report and leave in one
// statement.
bool TreeBuilder::Fail(const std::string& path, const std::string& what) {
    failed_ = true;
    error_ = "'" + file_ + "' at " + (path.empty() ? "/" : path) + ": " + what;
    log::Error("scene file: {}", error_);
    work_.clear();
    // These point into the tree freed on the next line.
    kept_.clear();
    root_.reset();
    return false;
}

std::string TreeBuilder::PathOf(size_t trail) const {
    std::vector<size_t> up;
    for (size_t t = trail; t != kNoTrail; t = trails_[t].parent) up.push_back(t);
    std::string path;
    // The links run from the node upward, so they are read back in reverse: the third child of a
    // scene's first node gives /nodes/0/children/2.
    for (size_t k = up.size(); k-- > 0;) {
        const Trail& step = trails_[up[k]];
        if (step.parent != kNoTrail) {
            path += "/children/" + std::to_string(step.index);
        } else if (scene_) {
            path += "/nodes/" + std::to_string(step.index);
        }  // else the template's root: the document itself
    }
    return path;
}

bool TreeBuilder::Step(size_t budget) {
    started_ = true;
    while (!failed_ && !work_.empty() && budget-- > 0) {
        // Taken out of the queue first, because Fail clears the queue while BuildOne still uses
        // this entry.
        Work w = std::move(work_.front());
        work_.pop_front();
        // A node that failed is not counted as built, and Fail has set failed_, so Finished()
        // below is true.
        if (!BuildOne(w)) break;
        ++built_;
    }
    return Finished();
}

bool TreeBuilder::BuildOne(const Work& w) {
    const Json& j = *w.json;
    // The path is spelled out only when a message needs it.
    auto at = [&](std::string_view below = {}) { return PathOf(w.trail) + std::string(below); };
    if (!j.is_object()) return Fail(at(), "expected a node object");
    if (w.depth > kMaxDepth)
        return Fail(at(), "nodes nest deeper than " + std::to_string(kMaxDepth) + " levels; refused");
    auto name = j.find("name");
    if (name == j.end() || !name->is_string()) return Fail(at("/name"), "every node needs a text \"name\"");

    auto node = std::make_unique<Node>(name->get<std::string>());
    for (auto it = j.begin(); it != j.end(); ++it) {
        const std::string& key = it.key();
        const Json& v = it.value();
        auto here = [&] { return at("/" + key); };
        if (key == "active") {
            if (!v.is_boolean()) return Fail(here(), "expected true or false");
            node->SetActive(v.get<bool>());
        } else if (key == "position") {
            if (!ReadVector(v, 2, 3, 0, node->localPosition))
                return Fail(here(), "expected [x, y] or [x, y, z]");
        } else if (key == "scale") {
            if (!ReadVector(v, 2, 3, 1, node->localScale))
                return Fail(here(), "expected [sx, sy] or [sx, sy, sz]");
        } else if (key == "rotation") {
            if (!v.is_number()) return Fail(here(), "expected a number of degrees");
            node->localRotation = v.get<float>();
        } else if (key == "size") {
            Vec3 s;
            if (!ReadVector(v, 2, 2, 0, s)) return Fail(here(), "expected [width, height]");
            node->size = {s.x, s.y};
        } else if (key == "depth") {
            if (!v.is_number_integer()) return Fail(here(), "expected a whole number");
            node->depth = v.get<int>();
        } else if (key == "kept") {
            if (!v.is_boolean()) return Fail(here(), "expected true or false");
        } else if (key == "components") {
            // Only the type is checked here. Components are read after this loop, when size and
            // the other fields are set whatever the order of the keys.
            if (!v.is_array()) return Fail(here(), "expected an array of components");
        } else if (key == "children") {
            if (!v.is_array()) return Fail(here(), "expected an array of nodes");
        } else if (!NodeKeys().count(key)) {
            log::Warn("scene file '{}' at {}: unknown node key, ignored", file_, here());
        }
    }

    if (auto comps = j.find("components"); comps != j.end()) {
        for (size_t i = 0; i < comps->size(); ++i) {
            const Json& entry = (*comps)[i];
            auto here = [&] { return at("/components/" + std::to_string(i)); };
            if (!entry.is_object()) return Fail(here(), "expected a component object");
            auto type = entry.find("type");
            if (type == entry.end() || !type->is_string())
                return Fail(here() + "/type", "expected a text type name");
            std::unique_ptr<Component> c = ComponentFactory::Make(type->get<std::string>());
            if (!c) {
                // An unknown type does not fail the build; the count is passed on through
                // UnknownTypes().
                ++unknownTypes_;
                log::Error("scene file '{}' at {}: unknown component type '{}'; node '{}' is made without it",
                           file_, here(), type->get<std::string>(), node->Name());
                continue;
            }
            // Attached first: a component may read its node (its size) while it reads its properties.
            Component& added = node->AddComponent(std::move(c));
            try {
                added.ReadProperties(entry);
            } catch (const std::exception& e) {
                // A component reading a property of the wrong type throws: the file is broken there.
                return Fail(here(), std::string("bad property: ") + e.what());
            }
        }
    }

    // Kept as a plain pointer, since ownership moves to the parent or to root_ while the kept list
    // and the children still need the node.
    Node* made = node.get();
    if (w.parent) {
        w.parent->AddChild(std::move(node));
    } else {
        root_ = std::move(node);
    }
    // The loop above has already refused a value that is not a boolean, so get<bool>() cannot
    // throw.
    if (auto k = j.find("kept"); k != j.end() && k->get<bool>()) {
        if (w.topLevel) {
            kept_.push_back(made);
        } else {
            log::Warn("scene file '{}' at {}/kept: only top-level scene nodes can be kept; ignored", file_,
                      at());
        }
    }
    if (auto kids = j.find("children"); kids != j.end()) {
        for (size_t i = 0; i < kids->size(); ++i) {
            trails_.push_back({w.trail, i});
            // The root or a top-level node has depth 1, so an entry at depth 257 is refused when
            // its turn comes.
            work_.push_back({&(*kids)[i], made, trails_.size() - 1, w.depth + 1, false});
        }
    }
    return true;
}

std::unique_ptr<Node> TreeBuilder::Take() {
    // A failed build also counts as finished, hence both tests. After a successful call the
    // builder no longer owns the tree, and a second call gives null.
    if (!Finished() || failed_) return nullptr;
    return std::move(root_);
}

}  // namespace engine
