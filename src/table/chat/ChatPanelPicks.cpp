/*
 * Fills the chat panel's two lists from templates when the component wakes. Phrases come from the
 * fixed key list and emoticons from the codes in SaveData, so a longer code table yields more
 * buttons without a change here. Each item then handles its own tap.
 */
#include "table/chat/ChatPanelPicks.h"

#include <nlohmann/json.hpp>

#include "core/app/SaveData.h"
#include "platform/engine/Node.h"
#include "platform/engine/Resources.h"
#include "platform/ui/Label.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Props.h"
#include "table/chat/ItemEmo.h"
#include "table/chat/ItemQuickChat.h"

namespace table {

// The order here is the order in which the items are added to the list.
const std::vector<std::string>& ChatPanelPicks::PhraseKeys() {
    static const std::vector<std::string> keys = {
        "chatnhanh1", "chatnhanh2", "chatnhanh3", "chatnhanh4", "chatnhanh5",
        "chatnhanh6", "chatnhanh7", "chatnhanh8", "chatnhanh9", "chatnhanh10",
    };
    return keys;
}

// filled_ is left false in the copy, so the copy makes its own items when it wakes.
std::unique_ptr<engine::Component> ChatPanelPicks::Clone() const {
    auto copy = std::make_unique<ChatPanelPicks>();
    copy->quickList = quickList;
    copy->emoList = emoList;
    return copy;
}

void ChatPanelPicks::ReadProperties(const nlohmann::json& properties) {
    Component::ReadProperties(properties);
    ui::props::Read(properties, "quickList", quickList);
    ui::props::Read(properties, "emoList", emoList);
}

namespace {
engine::Node* ListAt(engine::Node& from, const std::string& path) {
    return path.empty() ? &from : engine::RequireNode(from, path);
}

void LayOut(engine::Node& list) {
    if (auto* layout = list.GetComponent<ui::Layout>()) layout->Reposition();
}
}  // namespace

void ChatPanelPicks::Fill() {
    if (filled_) return;
    // Set before any item is made, so a list that is not found is not tried again later.
    filled_ = true;
    if (engine::Node* list = ListAt(node(), quickList)) {
        for (const std::string& key : PhraseKeys()) {
            engine::Node* copy = engine::Resources::Instantiate("ItemQuickChat", *list);
            auto* item = copy ? copy->GetComponent<ItemQuickChat>() : nullptr;
            if (!item) continue;
            // Fetches the label now, whether or not the item has already woken; a repeated Bind
            // does nothing.
            item->Bind();
            if (item->lblcontent) item->lblcontent->SetKey(key);
        }
        // Once, after the last item, so that the layout sees them all.
        LayOut(*list);
    }
    if (engine::Node* list = ListAt(node(), emoList)) {
        const size_t count = core::SaveData::GetInstance().EMOTICON_SHORTCUT.size();
        for (size_t i = 0; i < count; ++i) {
            engine::Node* copy = engine::Resources::Instantiate("ItemEmo", *list);
            auto* item = copy ? copy->GetComponent<ItemEmo>() : nullptr;
            if (!item) continue;
            // The code index counts from 0 and the icon number from 1: the first button sends
            // entry 0 and shows icon 1.
            item->emoticon_id = static_cast<int32_t>(i);
            item->refParent = &node();
            item->ThietLap(static_cast<int32_t>(i) + 1);
        }
        LayOut(*list);
    }
}

}  // namespace table
