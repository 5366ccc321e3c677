#include "platform/automation/LayoutCheck.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>

#include "platform/automation/Driver.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Node.h"
#include "platform/render/DesignSpace.h"
#include "platform/ui/Button.h"
#include "platform/ui/DrawOrder.h"
#include "platform/ui/InputSystem.h"
#include "platform/ui/Label.h"
#include "platform/ui/Localization.h"
#include "platform/ui/Panel.h"
#include "platform/ui/PointerTarget.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Texture.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/Widget.h"

namespace automation {

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(LayoutAllowances::Entry, kind, path, other, reason)

namespace {

// Rounding of the fonts' metrics and of the layouts' half pixels is not a fault a person sees.
constexpr float kSlack = 2.0f;

LayoutRect RectAround(float cx, float cy, float w, float h) {
    return {cx - w / 2, cy - h / 2, cx + w / 2, cy + h / 2};
}

// The node's own rectangle in the world (rotation ignored: the screens' texts and buttons stand upright).
LayoutRect NodeRect(const engine::Node& node) {
    const engine::Vec3 c = node.WorldPosition();
    const engine::Vec3 s = node.WorldScale();
    return RectAround(c.x, c.y, node.size.x * std::fabs(s.x), node.size.y * std::fabs(s.y));
}

// Where the text prints, as the renderer places it: the box hangs from the node's position by the pivot,
// the printed block sits in it by the alignment and the pivot's row.
LayoutRect TextRect(const engine::Node& node, const ui::Label& label) {
    engine::Vec2 box = node.size;
    const engine::Vec2 printed = label.PrintedSize();
    if (box.x <= 0) box.x = printed.x;
    if (box.y <= 0) box.y = printed.y;
    const float k = label.ContentScale();
    const float w = std::min(printed.x * k, box.x);
    const float h = std::min(printed.y * k, box.y);
    const engine::Vec2 offset = ui::PivotOffset(label.Pivot(), box);
    const engine::Vec3 centre = node.LocalToWorld({-offset.x, -offset.y, 0});
    const engine::Vec3 s = node.WorldScale();
    const float sx = std::fabs(s.x), sy = std::fabs(s.y);
    float x = 0;
    if (label.Alignment() == ui::TextAlignment::Left) x = -(box.x - w) / 2;
    if (label.Alignment() == ui::TextAlignment::Right) x = (box.x - w) / 2;
    const int row = static_cast<int>(label.Pivot()) / 3;  // 0 top, 1 middle, 2 bottom
    float y = 0;
    if (row == 0) y = (box.y - h) / 2;
    if (row == 2) y = -(box.y - h) / 2;
    return RectAround(centre.x + x * sx, centre.y + y * sy, w * sx, h * sy);
}

bool Overlap(const LayoutRect& a, const LayoutRect& b) {
    return std::min(a.right, b.right) - std::max(a.left, b.left) > kSlack &&
           std::min(a.top, b.top) - std::max(a.bottom, b.bottom) > kSlack;
}

bool Contains(const LayoutRect& outer, const LayoutRect& inner) {
    return inner.left >= outer.left - kSlack && inner.right <= outer.right + kSlack &&
           inner.bottom >= outer.bottom - kSlack && inner.top <= outer.top + kSlack;
}

bool Within(const engine::Node* n, const engine::Node& root) {
    for (; n; n = n->Parent())
        if (n == &root) return true;
    return false;
}

bool Drawn(const ui::Widget* widget) {
    return widget && widget->Enabled() && widget->GetColor().a > 0;
}

// The text a person reads on the node, empty when it shows none.
std::string ShownText(const engine::Node& node) {
    const auto* label = node.GetComponent<ui::Label>();
    if (!Drawn(label)) return {};
    std::string text = label->PlainText();
    const auto first = text.find_first_not_of(" \t\n");
    if (first == std::string::npos) return {};
    return text;
}

bool ShowsPicture(const engine::Node& node) {
    const auto* sprite = node.GetComponent<ui::Sprite>();
    return (Drawn(sprite) && !sprite->SpriteName().empty()) || Drawn(node.GetComponent<ui::Texture>());
}

bool DrawsAnything(const engine::Node& node) {
    if (node.size.x <= 0 || node.size.y <= 0) return false;
    for (const auto& c : node.Components())
        if (Drawn(dynamic_cast<const ui::Widget*>(c.get()))) return true;
    return false;
}

bool IsKeyChar(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

bool IsHex(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

bool LooksLikeKey(const std::string& text) {
    // A row of the table shown by its key ("HUYBO" for "Cancel"), or a key the table lacks ("TXT_DKTC":
    // capitals and digits around an underscore).
    if (ui::Localization::Exists(text) && ui::Localization::Get(text) != text &&
        !ui::Localization::HoldsText(text))
        return true;
    const size_t underscore = text.find('_');
    return !text.empty() && text[0] >= 'A' && text[0] <= 'Z' && underscore != std::string::npos &&
           underscore + 1 < text.size() && std::all_of(text.begin(), text.end(), IsKeyChar);
}

bool LooksLikeMarkup(const std::string& text) {
    // Colour codes left in the text ("[ff0000]", "[-]"), tags of other toolkits ("<color=red>", "[b]"),
    // and format places nobody filled ("{0}").
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        const size_t close = text.find(c == '[' ? ']' : c == '<' ? '>' : '}', i + 1);
        if ((c != '[' && c != '<' && c != '{') || close == std::string::npos) continue;
        std::string inner = text.substr(i + 1, close - i - 1);
        if (c == '{') {
            if (!inner.empty() &&
                std::all_of(inner.begin(), inner.end(), [](char d) { return d >= '0' && d <= '9'; }))
                return true;
            continue;
        }
        if (!inner.empty() && inner[0] == '/') inner.erase(0, 1);
        if (c == '[') {
            if ((inner.size() == 6 || inner.size() == 8) && std::all_of(inner.begin(), inner.end(), IsHex))
                return true;
            if (inner == "-" || inner == "b" || inner == "i" || inner == "u" || inner == "s" ||
                inner.starts_with("url"))
                return true;
        } else if (inner == "b" || inner == "i" || inner.starts_with("color") || inner.starts_with("size")) {
            return true;
        }
    }
    return false;
}

// A button or a switch: what a player taps.
bool IsControl(const engine::Node& node) {
    return node.GetComponent<ui::Button>() || node.GetComponent<ui::Toggle>();
}

bool InScrollView(const engine::Node& node) {
    for (const engine::Node* n = node.Parent(); n; n = n->Parent())
        if (n->GetComponent<ui::ScrollView>()) return true;
    return false;
}

struct Seen {
    engine::Node* node;
    LayoutRect rect;
    std::string text;
    bool isButton;
    size_t order;  // place in the draw order
};

// A window over the screen that takes the taps on its body (a mini game's, with a collider on its main
// view): what lies under the body is out of the player's reach and sight on purpose.
struct WindowBody {
    const engine::Node* node;
    LayoutRect rect;
    size_t order;
};

bool TakesTaps(const engine::Node& node) {
    const auto* collider = node.GetComponent<ui::Collider>();
    return collider && collider->IsActiveAndEnabled() && collider->ColliderEnabled() && node.size.x > 0 &&
           node.size.y > 0;
}

// A collider alone is only a click catcher; the body is a window when a picture of it (its own or its
// window's frame) is drawn over the whole of it, so that the player sees the window there.
bool DrawnAsWindow(const engine::Node& node, const LayoutRect& body) {
    for (const engine::Node* n = &node; n; n = n->Parent())
        if (ShowsPicture(*n) && Contains(NodeRect(*n), body)) return true;
    return false;
}

std::vector<WindowBody> WindowBodies(const std::vector<engine::Node*>& order, size_t from) {
    std::vector<WindowBody> bodies;
    for (size_t i = from; i < order.size(); ++i) {
        const engine::Node& n = *order[i];
        if (!IsVisible(n) || !TakesTaps(n)) continue;
        const LayoutRect rect = NodeRect(n);
        if (DrawnAsWindow(n, rect)) bodies.push_back({&n, rect, i});
    }
    return bodies;
}

// True when `area` lies under the body of a window drawn after the node at `order` that is not the
// node's own window.
bool UnderWindow(const std::vector<WindowBody>& bodies, const Seen& s, const LayoutRect& area) {
    return std::any_of(bodies.begin(), bodies.end(), [&](const WindowBody& b) {
        return b.order > s.order && !Within(s.node, *b.node) && Contains(b.rect, area);
    });
}

LayoutRect Centre(const LayoutRect& r) {
    return RectAround((r.left + r.right) / 2, (r.bottom + r.top) / 2, 0, 0);
}

LayoutRect Intersection(const LayoutRect& a, const LayoutRect& b) {
    return {std::max(a.left, b.left), std::max(a.bottom, b.bottom), std::min(a.right, b.right),
            std::min(a.top, b.top)};
}

// The topmost node drawn over the point `at` of what a person looks at. A text alone drawn over it counts
// only where it prints over a control's centre: texts over texts are the overlap check's.
const engine::Node* TopCoverAt(engine::Engine& engine, const Seen& s, engine::Vec2 at) {
    const auto covers = ui::NodesCovering(engine, *s.node, at);
    const engine::Vec3 c = s.node->WorldPosition();
    for (auto it = covers.rbegin(); it != covers.rend(); ++it) {
        const engine::Node& n = **it;
        const auto* label = n.GetComponent<ui::Label>();
        const bool onlyText =
            label && std::none_of(n.Components().begin(), n.Components().end(), [&](const auto& comp) {
                const auto* w = dynamic_cast<const ui::Widget*>(comp.get());
                return w && w != label && Drawn(w);
            });
        if (!onlyText) return &n;
        if (s.isButton && Contains(TextRect(n, *label), RectAround(c.x, c.y, 0, 0))) return &n;
    }
    return nullptr;
}

// What covers the node where a person looks: a control at its centre; a text where it prints, at its
// middle and a quarter of its width in from either end, so that a picture over half a word is seen. A point
// under the body of a window drawn after it (`bodies`) is covered on purpose.
const engine::Node* TopCover(engine::Engine& engine, const Seen& s, const std::vector<WindowBody>& bodies) {
    if (s.isButton) {
        const engine::Vec3 c = s.node->WorldPosition();
        const engine::Node* cover = TopCoverAt(engine, s, {c.x, c.y});
        return cover && !UnderWindow(bodies, s, Centre(s.rect)) ? cover : nullptr;
    }
    const float mid = (s.rect.bottom + s.rect.top) / 2, quarter = (s.rect.right - s.rect.left) / 4;
    const engine::Vec2 points[] = {
        {(s.rect.left + s.rect.right) / 2, mid}, {s.rect.left + quarter, mid}, {s.rect.right - quarter, mid}};
    for (const engine::Vec2 at : points) {
        const engine::Node* cover = TopCoverAt(engine, s, at);
        if (cover && !UnderWindow(bodies, s, RectAround(at.x, at.y, 0, 0))) return cover;
    }
    return nullptr;
}

}  // namespace

const char* KindName(LayoutFault::Kind kind) {
    switch (kind) {
        case LayoutFault::Kind::Overlap:
            return "overlap";
        case LayoutFault::Kind::Cut:
            return "cut";
        case LayoutFault::Kind::Covered:
            return "covered";
        case LayoutFault::Kind::Unlabelled:
            return "unlabelled";
        case LayoutFault::Kind::KeyShown:
            return "key";
        case LayoutFault::Kind::MarkupShown:
            return "markup";
    }
    return "?";
}

std::string Describe(const LayoutFault& f) {
    auto rect = [](const LayoutRect& r) {
        return fmt::format("[{:.0f},{:.0f} .. {:.0f},{:.0f}]", r.left, r.bottom, r.right, r.top);
    };
    std::string line = fmt::format("{} {}", KindName(f.kind), f.path);
    if (!f.text.empty()) line += fmt::format(" \"{}\"", f.text);
    line += " " + rect(f.rect);
    if (!f.other.empty()) line += fmt::format(" with {} {}", f.other, rect(f.otherRect));
    if (f.kind == LayoutFault::Kind::Cut) line += " past the screen's edge";
    return line;
}

std::vector<LayoutFault> CheckLayout(engine::Engine& engine) {
    const auto order = ui::NodesInDrawOrder(engine);
    const LayoutRect screen = RectAround(0, 0, render::kDesignWidth, render::kDesignHeight);
    // A full-screen picture hides everything drawn before it from the person at the screen.
    size_t from = 0;
    for (size_t i = 0; i < order.size(); ++i) {
        const engine::Node& n = *order[i];
        if (IsVisible(n) && DrawsAnything(n) && Contains(NodeRect(n), screen)) from = i;
    }
    std::vector<Seen> seen;
    for (size_t i = from; i < order.size(); ++i) {
        engine::Node* n = order[i];
        if (!IsVisible(*n)) continue;
        const engine::Vec3 c = n->WorldPosition();
        if (!ui::Panel::VisibleThroughClipping(*n, {c.x, c.y})) continue;
        const bool isButton = IsControl(*n);
        std::string text = ShownText(*n);
        Seen s{n, {}, std::move(text), false, i};
        if (!s.text.empty()) {
            s.rect = TextRect(*n, *n->GetComponent<ui::Label>());
        } else if (isButton && n->size.x > 0 && n->size.y > 0) {
            s.rect = NodeRect(*n);
            s.isButton = true;
        } else {
            continue;
        }
        // Wholly off the screen is not seen at all (a list's far items, a panel parked aside).
        if (Overlap(s.rect, screen)) seen.push_back(std::move(s));
    }

    const std::vector<WindowBody> bodies = WindowBodies(order, from);

    std::vector<LayoutFault> faults;
    auto add = [&](LayoutFault::Kind kind, const Seen& s, const engine::Node* other, LayoutRect otherRect) {
        faults.push_back(
            {kind, s.node->Path(), other ? other->Path() : std::string(), s.text, s.rect, otherRect});
    };
    // What the full-screen picture hides is out of sight, but a control under it that a tap at its centre
    // still reaches (the picture takes no taps) is pressed unseen: covered.
    if (from > 0) {
        const engine::Node& picture = *order[from];
        const ui::InputSystem& input = ui::InputSystem::For(engine);
        for (size_t i = 0; i < from; ++i) {
            engine::Node* n = order[i];
            if (!IsVisible(*n) || !IsControl(*n) || n->size.x <= 0 || n->size.y <= 0) continue;
            const engine::Vec3 c = n->WorldPosition();
            const engine::Node* hit = input.HitTest({c.x, c.y});
            if (hit && Within(hit, *n))
                faults.push_back({LayoutFault::Kind::Covered, n->Path(), picture.Path(), ShownText(*n),
                                  NodeRect(*n), NodeRect(picture)});
        }
    }
    for (size_t i = 0; i < seen.size(); ++i) {
        const Seen& s = seen[i];
        if (!s.isButton) {
            if (LooksLikeKey(s.text)) add(LayoutFault::Kind::KeyShown, s, nullptr, {});
            if (LooksLikeMarkup(s.text)) add(LayoutFault::Kind::MarkupShown, s, nullptr, {});
            for (size_t j = i + 1; j < seen.size(); ++j) {
                // Where the two meet under a window the lower one is hidden: the player reads the window's.
                if (!seen[j].isButton && Overlap(s.rect, seen[j].rect) &&
                    !UnderWindow(bodies, s, Intersection(s.rect, seen[j].rect)))
                    add(LayoutFault::Kind::Overlap, s, seen[j].node, seen[j].rect);
            }
        } else {
            // What a person reads or recognises on it: a text or a picture (its own art counts: the tree
            // cannot tell a frame from an icon), drawn by the button or its children.
            bool marked = false, drawn = false;
            for (const engine::Node* d : order) {
                if (!Within(d, *s.node) || !IsVisible(*d)) continue;
                drawn = drawn || DrawsAnything(*d);
                marked = marked || !ShownText(*d).empty() || ShowsPicture(*d);
            }
            // A button that draws nothing is a click catcher (a popup's backdrop), not a control.
            if (drawn && !marked) add(LayoutFault::Kind::Unlabelled, s, nullptr, {});
        }
        // A list's item at the screen's edge is scrolled into view, not cut off for good.
        if (!Contains(screen, s.rect) && !InScrollView(*s.node))
            add(LayoutFault::Kind::Cut, s, nullptr, screen);
        if (const engine::Node* cover = TopCover(engine, s, bodies))
            add(LayoutFault::Kind::Covered, s, cover, NodeRect(*cover));
    }
    return faults;
}

bool MatchesPattern(const std::string& pattern, const std::string& text) {
    // Greedy-free wildcard walk: remembers the last '*' and retries from one character further.
    size_t p = 0, t = 0, star = std::string::npos, mark = 0;
    while (t < text.size()) {
        if (p < pattern.size() && pattern[p] == '*') {
            star = p++;
            mark = t;
        } else if (p < pattern.size() && pattern[p] == text[t]) {
            ++p;
            ++t;
        } else if (star != std::string::npos) {
            p = star + 1;
            t = ++mark;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*') ++p;
    return p == pattern.size();
}

bool LayoutAllowances::LoadFile(const std::string& file, std::string& error) {
    std::ifstream in(file);
    if (!in) {
        error = "cannot read " + file;
        return false;
    }
    std::stringstream text;
    text << in.rdbuf();
    if (!LoadJson(text.str(), error)) {
        error = file + ": " + error;
        return false;
    }
    return true;
}

bool LayoutAllowances::LoadJson(const std::string& text, std::string& error) {
    const nlohmann::json doc = nlohmann::json::parse(text, nullptr, false, true);
    if (doc.is_discarded() || !doc.is_object() || !doc.contains("shots") || !doc["shots"].is_object()) {
        error = "expected {\"shots\": {NAME: [entries]}}";
        return false;
    }
    std::vector<Shot> shots;
    for (const auto& [name, list] : doc["shots"].items()) {
        if (!list.is_array()) {
            error = "shot " + name + ": expected a list of entries";
            return false;
        }
        Shot shot{name, {}};
        for (const auto& item : list) {
            Entry entry;
            try {
                entry = item.get<Entry>();
            } catch (const nlohmann::json::exception& e) {
                error = "shot " + name + ": " + e.what();
                return false;
            }
            if (entry.reason.empty() || entry.path.empty() || entry.kind.empty()) {
                error = "shot " + name + ": every entry needs a kind, a path and a reason";
                return false;
            }
            shot.entries.push_back(std::move(entry));
        }
        shots.push_back(std::move(shot));
    }
    shots_ = std::move(shots);
    return true;
}

bool LayoutAllowances::Accepts(const std::string& shot, const LayoutFault& fault) const {
    for (const Shot& s : shots_) {
        if (s.name != "*" && !MatchesPattern(s.name, shot)) continue;
        for (const Entry& e : s.entries) {
            if (e.kind != KindName(fault.kind) || !MatchesPattern(e.path, fault.path)) continue;
            if (e.other.empty() || MatchesPattern(e.other, fault.other)) return true;
        }
    }
    return false;
}

}  // namespace automation
