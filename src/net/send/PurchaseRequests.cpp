// The store purchase's confirmation. The receipt is what the server redeems for gold: sealed, never logged.
#include "core/app/SaveData.h"
#include "net/send/Request.h"
#include "net/send/SendToServer.h"
#include "platform/ui/Localization.h"

namespace net {

namespace {
using enum WireType;

constexpr Request kThanhToanIAP{
    "ThanhToanIAP",
    HanhDong::ThanhToanIAP,
    {Arg(1, Byte), Arg(2, String), Arg(3, String), Arg(7, String), Arg(4, Int32), Arg(8, Int32)},
    Seal::Sealed};
}  // namespace

void SendToServer::ThanhToanIAP(const std::string& productName, const std::string& receipt) {
    const auto& save = core::SaveData::GetInstance();
    Send<kThanhToanIAP>(save.StoreTT, productName, receipt, ui::Localization::Get("PackageName"),
                        static_cast<int32_t>(save.Purchase().IDThanhToan), save.Purchase().Purchared_Type);
}

}  // namespace net
