// The store purchase's confirmation.
#include "core/app/SaveData.h"
#include "net/link/NetworkConnection.h"
#include "net/send/SendToServer.h"
#include "platform/ui/Localization.h"

namespace net {

void SendToServer::ThanhToanIAP(const std::string& productName, const std::string& receipt) {
    const auto& save = core::SaveData::GetInstance();
    linklib::Params t;
    t.Set(1, static_cast<uint8_t>(save.StoreTT));
    t.Set(2, productName);
    t.Set(3, receipt);
    t.Set(7, ui::Localization::Get("PackageName"));
    t.Set(4, static_cast<int32_t>(save.Purchase().IDThanhToan));
    t.Set(8, static_cast<int32_t>(save.Purchase().Purchared_Type));
    NetworkConnection::SendMsg(HanhDong::ThanhToanIAP, std::move(t));
}

}  // namespace net
