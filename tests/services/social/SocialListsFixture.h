// The friends, rankings, mail and VIP popups as a player meets them: the game screen, the real dispatch on
// a loopback game link that records what it is sent, the manual clock, and a loopback web server for the
// avatars.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/app/GlobalController.h"
#include "core/popups/PopupMessageCenter.h"
#include "platform/services/Doubles.h"
#include "platform/services/Services.h"
#include "platform/ui/InputSystem.h"
#include "platform/ui/Label.h"
#include "platform/ui/Localization.h"
#include "services/social/InstallSocial.h"
#include "table/TablePopupsFixture.h"

namespace social_test {

using linklib::Params;
using linklib::Value;
using Strings = std::vector<std::string>;

inline std::string L(const char* key) {
    return ui::Localization::Get(key);
}
inline std::string Text(const ui::Label* label) {
    return label ? label->Text() : "<no label>";
}

class SocialListsFixture : public table_test::TablePopupsFixture {
  protected:
    void SetUp() override {
        TablePopupsFixture::SetUp();
        social::InstallSocial();
        global().ActiveLoading(false);
        game.requests.clear();
    }

    void FeedStatus(int32_t code, int16_t status, Params p) {
        net::ReciveFromServer::parse(Response(code, status, std::move(p)));
    }
    // What the game server heard of `code`, once the link had time to carry anything in flight.
    std::vector<linklib::ServerRequest> Heard(int32_t code) {
        PumpFor(0.3);
        return game.WithCode(code);
    }
    static Params Request(int32_t code, Params rest = {}) {
        rest.Set(0, code);
        return rest;
    }
    // The toast's text while it shows; empty otherwise.
    static std::string Toast() {
        auto* toast = core::GlobalController::instance->panelPopupToast;
        return toast && toast->Showing() ? toast->Text() : std::string();
    }
    std::string BannerText() { return TextOf("Global/PopupOnTop/panelThongBao/lblContent"); }
    static Strings Events() {
        auto& analytics = dynamic_cast<services::RecordingAnalytics&>(services::Registry::Get().analytics());
        Strings names;
        for (const auto& e : analytics.events) names.push_back(e.name);
        return names;
    }
    static void ClearEvents() {
        dynamic_cast<services::RecordingAnalytics&>(services::Registry::Get().analytics()).events.clear();
    }
    // A player's drag from `at` straight up by `dy`.
    void DragUp(engine::Vec3 at, float dy) {
        auto& input = ui::InputSystem::For(engine);
        input.PointerDown({at.x, at.y});
        for (int i = 1; i <= 5; ++i) input.PointerMove({at.x, at.y + dy * static_cast<float>(i) / 5});
        input.PointerUp({at.x, at.y + dy});
    }
    // The live children of `parent`, in order.
    static std::vector<engine::Node*> LiveChildren(const engine::Node* parent) {
        std::vector<engine::Node*> live;
        if (parent)
            for (const auto& child : parent->Children())
                if (!child->PendingDestroy()) live.push_back(child.get());
        return live;
    }
    // The component on a popup the game screen holds in `field`, while the popup lives.
    template <class T>
    static T* On(const engine::Ref<engine::Node>& field) {
        engine::Node* n = field.Get();
        return n && !n->PendingDestroy() ? n->GetComponent<T>() : nullptr;
    }
};

}  // namespace social_test
