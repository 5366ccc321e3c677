// The picks of the table's chat panel: one quick-chat item per phrase (localization keys) and one emoticon
// button per code, made from the templates "ItemQuickChat" and "ItemEmo" the first time the panel wakes.
#pragma once

#include <string>
#include <vector>

#include "platform/engine/Component.h"

namespace table {

class ChatPanelPicks : public engine::Component {
  public:
    // The client's own phrases, in the built-in localization table.
    static const std::vector<std::string>& PhraseKeys();

    // Child paths of the two lists ("" is this node); a Grid or Table on a list lays the items out.
    std::string quickList = "QuickChat";
    std::string emoList = "Emo";

    std::unique_ptr<engine::Component> Clone() const override;
    // Properties: "quickList", "emoList".
    void ReadProperties(const nlohmann::json& properties) override;

    // Makes the items once; later calls do nothing.
    void Fill();

  protected:
    void Awake() override { Fill(); }

  private:
    bool filled_ = false;
};

}  // namespace table
