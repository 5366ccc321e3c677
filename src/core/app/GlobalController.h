// The global controller: what every scene shares (popup, toast, loading panel, scene-change overlay,
// website labels, panels loaded on demand), scene changes, and the jackpot and slot-entry messages.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/setup/EnumGameId.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace engine {
class Node;
}
namespace linklib {
class Params;
}
namespace ui {
class Label;
class ProgressBar;
}  // namespace ui

namespace core {

class PopupController;
class PopupMessageCenter;
class SlotMachinePort;
struct SceneLoadWatch;

class GlobalController : public engine::Component {
  public:
    inline static GlobalController* instance = nullptr;

    PopupController* panelPopup = nullptr;
    PopupMessageCenter* panelPopupToast = nullptr;
    engine::Node* panelLoading = nullptr;
    engine::Ref<engine::Node> Panel_JackpotList;  // made when the first list arrives
    engine::Node* loadingChangeScene = nullptr;
    ui::ProgressBar* progressChangeScene = nullptr;
    ui::Label* lblwebsitemankhoidong = nullptr;  // only on the start screen
    ui::Label* lblwebsite = nullptr;
    ui::Label* lblphantram = nullptr;
    SlotMachinePort* slotMachine = nullptr;  // set by a slot scene while it is open
    engine::Node* cameraParent = nullptr;
    engine::Node* panelShop = nullptr;
    engine::Ref<engine::Node> panelInfomation;
    engine::Ref<engine::Node> popupOtp;
    engine::Ref<engine::Node> panelSetting;
    engine::Ref<engine::Node> panelDoiGiftCode;
    // Each slot theme's scene-change panel, made at its first entry and kept for later ones.
    std::map<EnumGameId, engine::Ref<engine::Node>> panelLoadSlot;
    float loadProgress = 0;
    bool ischanging = false;
    int64_t sogoldnc = 0;

    // Casino jackpots that arrived before the lobby existed, applied when its icons are built.
    bool firstLoadJackpot = false;
    std::vector<EnumGameId> GameIdFirst;
    std::vector<int64_t> TienJackpotFirst;
    std::vector<bool> ShowFirst;

    GlobalController();
    ~GlobalController() override;

    void ChangeScene(const std::string& name);
    void ActiveLoading(bool show);
    // The indicator with its reconnect label showing the text of `key`.
    void ActiveLoadingWithText(const char* key);
    void DeactiveAllPanel();
    // Closes a settings popup through its own close (which keeps and saves the switches), or hides it.
    static void CloseSettingPanel(engine::Node* panel);
    void ActivePanelShop(bool show);
    void LoadPopupInfomation();
    void LoadPopupOtp();
    void LoadPopupGift();
    // The jackpot-winner list, made from its template "Panel_JackpotList" when there is none.
    engine::Node* LoadPanelJackpotList();
    void ActivePanelSetting();
    void ResetConfig();
    void SetNhanThuongVinhDanh(int64_t amount);
    static std::string EnumToStringGame(EnumGameId gameId);

    // Server messages handed here by the dispatch.
    void VaoGameSlotResponse(const linklib::Params& response);
    void CapNhatJackPotEvent(const linklib::Params& event);
    void CapNhatJackpotCasinoEvent(const linklib::Params& event);
    void TrungJackpotEvent(const linklib::Params& event);
    void TrungJackpotCasinoEvent(const linklib::Params& event);
    void SetLobbyIconJackpot(EnumGameId gameId, bool show, int64_t amount);

    bool LoadingShown() const;
    bool PopupShown() const;

  protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnDestroy() override;

  private:
    engine::Routine LoadSceneRoutine(std::string name);
    engine::Routine FinishSceneChangeRoutine();
    // Makes a panel from its template under the camera object once; a self-destroyed one is made again.
    engine::Node* LoadOnDemand(engine::Ref<engine::Node>& slot, const char* resource);
    void ApplyWebsite();

    std::unique_ptr<SceneLoadWatch> loads_;
    bool finishing_ = false;
    engine::RoutineHandle finishRoutine_;
    bool duplicate_ = false;
};

}  // namespace core
