// The application object: engine-wide settings, start-up steps, the back key's quit question, pause and
// resume.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace engine {
class Node;
}
namespace services {
class CallQueue;
}
namespace ui {
class InputSystem;
}

namespace core {

class MainApp : public engine::Component {
  public:
    inline static MainApp* instance = nullptr;
    static MainApp* GetInstance() { return instance; }

    // When set, pause and resume are not reported to the server; the scene gives it (false).
    bool pauseInitiative = false;
    bool startgame = true;
    engine::Node* camera = nullptr;
    std::map<std::string, bool> remoteDefaults;

    // Drawing and input choices of this object (the frame rate, background running and screen sleep it
    // chooses go to the engine, whose frame loop honours them).
    inline static int antiAliasing = -1;
    inline static bool multiTouch = true;

    MainApp();
    ~MainApp() override;

    void OnTokenReceived(const std::string& token);
    void OnMessageReceived() {}

    void ReadProperties(const nlohmann::json& properties) override;

  protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;

  private:
    void SubscribeTopics();
    void AskRemoteConfig();

    std::shared_ptr<services::CallQueue> mainThread_;
    engine::Ref<ui::InputSystem> input_;
    int backListener_ = 0;
    bool backPressed_ = false;
};

}  // namespace core
