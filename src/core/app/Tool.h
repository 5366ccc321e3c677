// Object and list tools every screen uses: copies of templates, clearing, sorting, the toast, log and
// analytics.
#pragma once

#include <algorithm>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "core/format/ToolFormat.h"
#include "platform/engine/Math.h"

namespace engine {
class Node;
}

namespace core {

class Tool {
  public:
    enum class Dir : int32_t { ASCENDING = 0, DECENDING = 1, ACCENDINGValue = 2 };

    // A copy of the template under the parent at a local position; a zero scale means unit scale.
    static engine::Node* Clone(const engine::Node& templ, engine::Node& parent, engine::Vec3 scale,
                               engine::Vec3 position);
    // Sets a copy's local position and scale the way Clone does.
    static void Place(engine::Node& copy, engine::Vec3 scale, engine::Vec3 position);
    // Destroys every direct child (at the end of the frame) and frees resources nothing uses.
    static void DestroyAllChild(engine::Node& parent);

    // Stable: equal keys keep their order. Every direction but ASCENDING sorts descending.
    template <class T, class KeyFn>
    static void Sort(std::vector<T>& list, KeyFn key, Dir dir) {
        std::vector<T> sorted(list);
        if (dir == Dir::ASCENDING)
            std::stable_sort(sorted.begin(), sorted.end(),
                             [&](const T& a, const T& b) { return key(a) < key(b); });
        else
            std::stable_sort(sorted.begin(), sorted.end(),
                             [&](const T& a, const T& b) { return key(b) < key(a); });
        list = std::move(sorted);
    }

    // The toast for `seconds`, at its parent's origin; an empty text shows nothing.
    static void SetMessage(const std::string& text, float seconds);
    // A form check's outcome as the player meets it: a refusal shows its localized key as a toast for the
    // check's time. True when the check accepted.
    static bool Accepted(const CheckResult& check);
    static void ShowLog(const std::string& text);
    static void LogEvent(const std::string& name);
    static void LogEventWithParame(const std::string& name, const std::string& parameter,
                                   const std::string& value);
    // The same with any number of parameters.
    static void LogEventWithParams(const std::string& name,
                                   const std::map<std::string, std::string>& parameters);

    // From min (included) to max (excluded); min when the range is empty.
    static int RandomNumber(int min, int max);

    static bool Contains(const std::vector<int32_t>* values, int32_t value) {
        return values && std::find(values->begin(), values->end(), value) != values->end();
    }
    static bool ActiveInScene(const engine::Node* node);
};

}  // namespace core
