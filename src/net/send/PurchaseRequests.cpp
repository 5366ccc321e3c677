// The store purchase's confirmation. The receipt is what the server redeems for gold: sealed, never logged.
#include "core/app/InfoMain.h"
#include "core/app/SaveData.h"
#include "core/popups/TopUpResult.h"
#include "net/send/PurchaseDelivery.h"
#include "net/send/Request.h"
#include "net/send/SendToServer.h"
#include "platform/engine/Log.h"
#include "platform/ui/Localization.h"

#ifndef HALL_PACKAGE_NAME
// Used only when the build does not define the name itself. The same text goes out with purchases
// and with XemPiggy, so both name the same package.
#define HALL_PACKAGE_NAME "org.hall.client"
#endif

namespace net {

namespace {
using enum WireType;

// The arguments follow this listing, in which key 7 stands before key 4. Keys 2, 3 and 7 are all
// String, so a swap among item, receipt and package would still compile.
constexpr Request kThanhToanIAP{
    "ThanhToanIAP",
    HanhDong::ThanhToanIAP,
    {Arg(1, Byte), Arg(2, String), Arg(3, String), Arg(7, String), Arg(4, Int32), Arg(8, Int32)},
    Seal::Sealed};

// Raised by SessionStarted and lowered by ConnectionStarted; SendNext does nothing while it is
// false.
bool sessionStands = false;

core::PurchaseQueue& Queue() {
    return core::SaveData::GetInstance().Purchases();
}
}  // namespace

const char* PackageName() {
    return HALL_PACKAGE_NAME;
}

void SendToServer::ThanhToanIAP(const core::PendingPurchase& purchase) {
    const auto& save = core::SaveData::GetInstance();
    Send<kThanhToanIAP>(save.StoreTT, purchase.TenItemIAP, purchase.StringIAP, std::string(PackageName()),
                        static_cast<int32_t>(purchase.IDThanhToan), purchase.Purchared_Type);
}

namespace purchases {

void Purchased(core::PendingPurchase entry) {
    if (!Queue().Add(std::move(entry))) engine::log::Warn("purchases: a purchase already queued or unusable");
    // Runs even when the new entry was refused, since an older one may be waiting.
    SendNext();
}

void SessionStarted() {
    sessionStands = true;
    SendNext();
}

void ConnectionStarted() {
    sessionStands = false;
    // Without this, an entry sent over the lost connection would stay marked as sent, with no
    // answer to come for it.
    Queue().ForgetSent();
}

void SendNext() {
    if (!sessionStands) return;
    const core::PendingPurchase* next = Queue().Next(core::InfoMain::Uid);
    if (!next) return;
    // Marked before sending, so that an answer finds the entry as the one sent. The pointer is
    // read again afterwards, so marking must leave the entry in place.
    Queue().MarkSent(*next);
    SendToServer::ThanhToanIAP(*next);
}

void Answered(int returnCode) {
    // Read before Settle, which may change what counts as sent. An answer with nothing sent, or
    // with code 0, shows no failure notice.
    const bool wasSent = Queue().Sent() != nullptr;
    core::InfoMain::HienInterstitialAd = false;
    if (Queue().Settle(returnCode)) {
        // Credited: only now may the store forget the purchase.
        Queue().ConsumeSettled();
    } else if (wasSent && returnCode != 0) {
        core::ShowPaymentNotice(ui::Localization::Get("thanhtoaniaploi"));
    }
    SendNext();
}

}  // namespace purchases

}  // namespace net
