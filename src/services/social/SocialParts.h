// What the friends, rankings, mail and VIP popups share: the loading indicator, parts a template may lack,
// the rows made from a template, the companion arrays of a list answer, and the life of a popup that
// exists only while shown.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Log.h"
#include "platform/engine/Math.h"
#include "platform/engine/Node.h"
#include "platform/engine/Ref.h"
#include "platform/link/Params.h"

namespace ui {
class Label;
}

namespace social {

std::string L(const char* key);
void ShowLoading(bool show);
// The indicator with its label telling that the data is on its way ("dangtaidulieu").
void ShowLoadingData();
void Show(engine::Node* node, bool shown);
void SetText(ui::Label* label, const std::string& text);
// Text of players or of the server: printed as sent, never read as colour markup.
void SetPlayerText(ui::Label* label, std::string_view text);

// From OnDisable of a popup that lives only while shown: a hide of the popup itself destroys it (the game
// screen's reference to it goes with it) and frees what nothing uses any more. A popup taken down with its
// scene is already on its way out.
void DestroyWhenHidden(engine::Node& popup);

// A copy of `resource` under `parent` at `position`; null (logged) when it cannot be made.
engine::Node* AddRow(engine::Node& parent, const char* resource, engine::Vec3 position);
// The same for a row that must carry the component T: a copy without it is dropped.
template <class T>
T* AddRow(engine::Node& parent, const char* resource, engine::Vec3 position) {
    engine::Node* row = AddRow(parent, resource, position);
    if (!row) return nullptr;
    if (auto* item = row->GetComponent<T>()) return item;
    engine::log::Error("{} carries no row component", resource);
    row->Destroy();
    return nullptr;
}

// The rows of `rows` that still live and carry T, in order.
template <class T>
std::vector<T*> LiveRows(const std::vector<engine::Ref<engine::Node>>& rows) {
    std::vector<T*> items;
    for (const auto& ref : rows)
        if (engine::Node* row = ref.Get(); row && !row->PendingDestroy())
            if (auto* item = row->GetComponent<T>()) items.push_back(item);
    return items;
}

// Array `key` of a list answer whose rows are counted by another array: a missing or mistyped array is
// logged by the checked accessor, a shorter one here, and the entries it lacks read "" or 0.
template <class T>
std::vector<T> Companion(const linklib::Params& p, uint8_t key, size_t rows, std::string_view list) {
    std::vector<T> entries = p.GetArray<T>(key);
    if (entries.size() < rows) {
        if (p.Has(key))
            engine::log::Warn("{}: key {} holds {} entries for {} rows", list, key, entries.size(), rows);
        entries.resize(rows);
    }
    return entries;
}

}  // namespace social
