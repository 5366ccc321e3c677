#include "devserver/panels/PanelFamilies.h"

namespace devserver {

std::vector<std::unique_ptr<PanelFamily>> MakePanelFamilies(Panels& panels) {
    std::vector<std::unique_ptr<PanelFamily>> families;
    families.push_back(MakeProfilePanels(panels));
    families.push_back(MakeSocialPanels(panels));
    families.push_back(MakeMailPanels(panels));
    families.push_back(MakeRewardPanels(panels));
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

}  // namespace devserver
