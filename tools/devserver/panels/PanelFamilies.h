// The panel families of the local server, one file each.
#pragma once

#include <memory>

#include "devserver/panels/Panels.h"

namespace devserver {

std::unique_ptr<PanelFamily> MakeProfilePanels(Panels& panels);
std::unique_ptr<PanelFamily> MakeSocialPanels(Panels& panels);
std::unique_ptr<PanelFamily> MakeMailPanels(Panels& panels);
std::unique_ptr<PanelFamily> MakeRewardPanels(Panels& panels);
std::unique_ptr<PanelFamily> MakeWheelPanels(Panels& panels);
std::unique_ptr<PanelFamily> MakeMiniGamePanels(Panels& panels);
std::unique_ptr<PanelFamily> MakeShopPanels(Panels& panels);

// The first message of `messages` that is the answer `code`, or null.
ScriptedMessage* AnswerIn(std::vector<ScriptedMessage>& messages, int32_t code);

}  // namespace devserver
