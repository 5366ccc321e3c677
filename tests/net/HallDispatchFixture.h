// The real dispatch with the recording game screen and board of DispatchFixture, plus the recording
// panels of the profile, social, shop, mini-game and slot answers, all noting into one list of calls.
#pragma once

#include <string>
#include <vector>

#include "core/ports/RecordingHallPanels.h"
#include "net/DispatchFixture.h"

namespace dispatch_test {

class HallDispatchFixture : public DispatchFixture {
  protected:
    std::vector<std::string> calls;
    core::RecordingHallScreen hall{calls};
    core::RecordingGlobalPanels panels{calls};

    void SetUp() override {
        DispatchFixture::SetUp();
        core::HallScreenPort::Install(&hall);
        core::GlobalPanelsPort::Install(&panels);
        EnterScene("Scene_MainGame");
    }
    void TearDown() override {
        core::GlobalPanelsPort::Install(nullptr);
        core::HallScreenPort::Install(nullptr);
        DispatchFixture::TearDown();
    }
    void Feed(int32_t code, int16_t returnCode = 0, Params p = {}) {
        net::ReciveFromServer::parse(Response(code, returnCode, std::move(p)));
    }
    // The game screen's banners, in order.
    std::vector<std::string> Banners() const {
        std::vector<std::string> texts;
        for (const auto& call : screen.calls)
            if (call.rfind("Banner ", 0) == 0) texts.push_back(call.substr(7));
        return texts;
    }
    // The toast's text while it shows; empty otherwise. Lets the last one run out first.
    std::string TakeToast() {
        const std::string text = ToastShown() ? ToastText() : std::string();
        Run(1.5);
        return text;
    }
};

}  // namespace dispatch_test
