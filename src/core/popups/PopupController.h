// The shared popup: one question at a time with OK and cancel, each running its one-shot callback.
#pragma once

#include <functional>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/ui/Widget.h"

namespace ui {
class Button;
class Label;
}  // namespace ui

namespace core {

class PopupController : public engine::Component {
  public:
    using Callback = std::function<void()>;

    ui::Label* labelHeader = nullptr;
    ui::Label* lblContent = nullptr;
    ui::Button* buttonOk = nullptr;
    ui::Button* buttonCancel = nullptr;
    ui::Button* buttonMessenger = nullptr;
    ui::Button* btnX = nullptr;
    ui::Label* labelOk = nullptr;
    ui::Label* labelCancel = nullptr;
    Callback endClickOk;
    Callback endClickCancel;

    // Positions of the two buttons whenever content is set.
    static constexpr engine::Vec3 kOkPosition{170, -190, 0};
    static constexpr engine::Vec3 kCancelPosition{-170, -190, 0};

    // On the global controller's popup.
    static void OnClickOk(Callback callback);
    static void OnClickCancel(Callback callback);
    static void SetContent(const std::string& text, const std::string& title, bool showClose,
                           ui::Pivot pivot = ui::Pivot::Center);
    static void SetTextOk(const std::string& text);
    static void SetTextCancel(const std::string& text);
    static void ActiveMessenger(bool show);

    // A whole question in the one order every caller uses: callbacks, show, content, button texts.
    struct Question {
        std::string content;
        std::string title;
        bool showClose = true;
        std::string textOk;
        std::string textCancel;
        Callback onOk;
        Callback onCancel;
    };
    static void Ask(Question question);

    void SetEventEndClickOk(Callback callback) { endClickOk = std::move(callback); }
    void SetEventEndClickCancel(Callback callback) { endClickCancel = std::move(callback); }
    void SetContentOn(const std::string& text, const std::string& title, bool showClose, ui::Pivot pivot);

    // The buttons.
    void clickOk();
    void clickCancel();
    void ClickTat();
    void Messenger();

    // Whether the prize exchange is open to the player (the lobby answers it); decides the support page.
    inline static std::function<bool()> checkConfig;

    // Finds the popup's parts by child path (once).
    void EnsureBound();

  protected:
    void Awake() override;

  private:
    bool bound_ = false;
};

}  // namespace core
