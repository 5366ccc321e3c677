// The prize exchange panel (the game screen's panelDoiThuong): gold exchanged for a prize paid out through
// an outside channel, in three steps (a denomination, a channel, the account), and the player's history of
// exchanges, paged by the server. The server decides every result; the panel only shows it.
#pragma once

#include <cstdint>
#include <string>

#include "core/ports/HallPanels.h"
#include "platform/engine/Component.h"

namespace engine {
class Node;
}
namespace ui {
class Input;
class Label;
class Toggle;
}  // namespace ui

namespace shop {

class ExchangeMoneyController : public engine::Component, public core::ExchangeMoneyControllerPort {
  public:
    engine::Node* Step1 = nullptr;
    engine::Node* Step2 = nullptr;
    engine::Node* Step3 = nullptr;
    // Nodes that carry a ui::Grid.
    engine::Node* GridMenhGia = nullptr;
    engine::Node* GridThanhToan = nullptr;
    engine::Node* GridLichSuDoi = nullptr;
    engine::Node* accountRow = nullptr;
    engine::Node* phoneRow = nullptr;
    ui::Input* InputPhone = nullptr;
    ui::Input* InputAccount = nullptr;
    ui::Label* LabelThongBao = nullptr;
    // The chosen denomination and channel; empty when none.
    std::string IdMenhGia;
    std::string IdBank;
    // The chosen channel asks for a phone number.
    bool YCNhapSDT = true;
    engine::Node* ContentDoiThuong = nullptr;
    engine::Node* PopupThongBao = nullptr;
    ui::Toggle* ToggleDoiThuong = nullptr;
    ui::Toggle* ToggleDanhSachDoi = nullptr;
    // The page each tab shows while it is on.
    engine::Node* TabDoiThuong = nullptr;
    engine::Node* TabLichSuDoi = nullptr;
    engine::Node* ChuaCoLichSuDoi = nullptr;
    ui::Label* lblTrangNhanThuong = nullptr;
    engine::Node* BtnNextBuoc1 = nullptr;
    // The history page shown, from 0, and the number of pages; only a history answer changes them.
    int32_t tranghientai = 0;
    int32_t soluongtrang = 0;

    static void Register();
    // The lobby bar's exchange button: the loading indicator, then the panel, which asks for its lists.
    // Does nothing off the game screen, and shows no indicator when the panel is open already.
    static void Open();

    void OnValueChangeDoi(bool on);
    void OnValueChangeDanhSachDoi(bool on);
    void NextStep1();
    void BackStep2();
    void NextStep2();
    void BackStep3();
    // Sends the exchange when the inputs pass; then no other is sent until its answer arrives.
    void Send();
    void Close();
    void ClosePopup();
    void ClickTrangTiep();
    void ClickTrangSau();
    // True when the exchange may go; the first failing check shows its toast.
    bool ValidateInput();
    // An exchange was sent and its answer has not arrived.
    bool WaitingForAnswer() const { return waitingForAnswer_; }

    // Step 1's next button: enabled (collider on, sprite white) or disabled (collider off, sprite grey).
    void SetNextStep1(bool enabled);

    void ResponseLayPhuongThucDoiTien(const core::Response& response) override;
    void ResponseDoiTien(const core::Response& response) override;
    void ListExchangeResponse(const core::Response& response) override;
    void ThietLapChiTietDoiThuong(const core::Response& response) override;

  protected:
    void Awake() override;
    void OnEnable() override;

  private:
    // Answers may come while the panel is hidden, before the engine woke it: the parts are found on first
    // use then.
    void Bind();
    void ShowTabPages();
    void ShowStep1Only();
    void FillDenominations(const core::Response& response);
    void FillChannels(const core::Response& response);
    void KeepChoicesShown();
    void LayoutGridsLater();
    void AskHistoryPage(int64_t page);
    bool bound_ = false;
    bool waitingForAnswer_ = false;
};

}  // namespace shop
