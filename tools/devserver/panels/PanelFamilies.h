// The panel families of the local server, one file each.
#pragma once

#include <initializer_list>
#include <memory>

#include "devserver/panels/Panels.h"
#include "net/HanhDong.h"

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
// The same, made (empty, at the end) when the messages have none.
ScriptedMessage& AnswerOrNew(std::vector<ScriptedMessage>& messages, int32_t code);

// A family with its name and default sample, and what its handlers share.
class SampledFamily : public PanelFamily {
  public:
    SampledFamily(Panels& panels, const char* name, std::string_view sample)
        : panels_(panels), name_(name), sample_(sample) {}
    const char* Name() const override { return name_; }
    std::string_view DefaultSample() const override { return sample_; }

  protected:
    // Codes answered by the sample as it is.
    void AddFromSample(Panels& panels, std::initializer_list<net::HanhDong> codes);
    // The sample's answer to another request (`code` with no keys) of the same player: data a handler
    // reads, such as the price list an exchange is paid by.
    std::optional<linklib::Params> SampleAnswerOf(const PanelRequest& request, int32_t code);

    Panels& panels_;

  private:
    const char* name_;
    std::string_view sample_;
};

}  // namespace devserver
