/*
 * Builds the panel families and gives them shared help for reading sample answers. The order of
 * the list is the order in which Panels registers them, so it decides whose handler sees a shared
 * code first. AnswerIn and AnswerOrNew pick the answer out of a sample's messages for a handler to
 * change before it is sent.
 */
#include "devserver/panels/PanelFamilies.h"

namespace devserver {

std::vector<std::unique_ptr<PanelFamily>> MakePanelFamilies(Panels& panels) {
    std::vector<std::unique_ptr<PanelFamily>> families;
    families.push_back(MakeProfilePanels(panels));
    families.push_back(MakeSocialPanels(panels));
    // The rewards' arrival sample comes before the mailbox's own count: an older data folder's sample still
    // sends a fixed mail badge, which the live count then replaces.
    families.push_back(MakeRewardPanels(panels));
    families.push_back(MakeMailPanels(panels));
    families.push_back(MakeWheelPanels(panels));
    families.push_back(MakeMiniGamePanels(panels));
    families.push_back(MakeShopPanels(panels));
    return families;
}

ScriptedMessage* AnswerIn(std::vector<ScriptedMessage>& messages, int32_t code) {
    for (ScriptedMessage& m : messages) {
        if (!m.event && m.code == code) return &m;
    }
    return nullptr;
}

ScriptedMessage& AnswerOrNew(std::vector<ScriptedMessage>& messages, int32_t code) {
    if (ScriptedMessage* found = AnswerIn(messages, code)) return *found;
    // Growing the vector may move its messages, so pointers and references taken from it earlier
    // must not be used after this call.
    ScriptedMessage& made = messages.emplace_back();
    made.code = static_cast<uint8_t>(code);
    made.params.Set(0, code);
    return made;
}

void SampledFamily::AddFromSample(Panels& panels, std::initializer_list<net::HanhDong> codes) {
    for (const net::HanhDong code : codes)
        panels.Add(static_cast<int32_t>(code),
                   [this](const PanelRequest& r) { return panels_.AnswerFromSample(*this, r); });
}

std::optional<linklib::Params> SampledFamily::SampleAnswerOf(const PanelRequest& request, int32_t code) {
    PanelRequest other = request;
    const linklib::Params none;
    other.code = code;
    // `none` lives only in this call, so `other` must not be kept; the found params are copied out
    // because `messages` ends here too.
    other.params = &none;
    auto messages = panels_.SampleMessages(*this, other);
    const ScriptedMessage* answer = messages ? AnswerIn(*messages, code) : nullptr;
    if (!answer) return std::nullopt;
    return answer->params;
}

}  // namespace devserver
