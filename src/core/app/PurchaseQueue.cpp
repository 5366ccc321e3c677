/*
 * Keeps three lists of purchases (queued, refused, credited) in memory and mirrors them as JSON in
 * the credential store. The receipt string is the identity throughout: duplicates, the entry in
 * flight and removals are all matched by it. Restore loads the lists, Add appends to the queue,
 * Next and MarkSent pick the entry to send, and Settle moves it to the credited or the refused
 * list. ConsumeSettled then shrinks the credited list as the store lets go of each receipt. One
 * flag, sealable_, stops the writing of all three lists when a stored one could be neither read
 * nor set aside.
 */
#include "core/app/PurchaseQueue.h"

#include <nlohmann/json.hpp>

#include <algorithm>

#include "core/records/JsonRead.h"
#include "platform/engine/Log.h"
#include "platform/services/Services.h"
#include "platform/services/Store.h"

namespace core {

// The product type is stored as its number, so renumbering ProductType would change the meaning of
// records already sealed on devices.
void to_json(nlohmann::json& j, const PendingPurchase& p) {
    j = {{"ThanhToanIAP", p.ThanhToanIAP},
         {"StringIAP", p.StringIAP},
         {"TenItemIAP", p.TenItemIAP},
         {"IDThanhToan", p.IDThanhToan},
         {"Purchared_Type", static_cast<int>(p.Purchared_Type)}};
}

void from_json(const nlohmann::json& j, PendingPurchase& p) {
    CORE_READ_FIELDS(j, p, ThanhToanIAP, StringIAP, TenItemIAP, IDThanhToan, Purchared_Type);
}

namespace {
services::CredentialStore& Credentials() {
    return services::Registry::Get().credentials();
}

bool SameReceipt(const std::vector<PendingPurchase>& list, const std::string& receipt) {
    return std::any_of(list.begin(), list.end(),
                       [&](const PendingPurchase& p) { return p.StringIAP == receipt; });
}

// Checks and repairs in one step, which is why it takes a non-const reference. An entry without a
// receipt is rejected, since nothing could identify it later. A type outside 0 to 2, such as 7,
// becomes Consumable, and the flag is forced to true, so a caller that cares about the stored flag
// must test it before calling.
bool Usable(PendingPurchase& p) {
    if (p.StringIAP.empty()) return false;
    const int type = static_cast<int>(p.Purchared_Type);
    if (type < 0 || type > 2) p.Purchared_Type = ProductType::Consumable;
    p.ThanhToanIAP = true;
    return true;
}

// A sealed list; empty when absent. An unreadable one is kept aside under "<name>.damaged" first (a
// charged purchase must not vanish because its copy is damaged); `readable` turns false when even that
// fails, and nothing is then written over it.
std::vector<PendingPurchase> ReadList(const char* name, bool& readable) {
    auto text = Credentials().Get(name);
    // An absent record is normal and leaves `readable` as it was.
    if (!text) return {};
    auto list = jsonread::ParseText<std::vector<PendingPurchase>>(*text, name);
    if (!list) {
        const std::string aside = std::string(name) + ".damaged";
        // An earlier ".damaged" copy is not overwritten: if one exists, the new damaged text stays
        // under its own name and sealing stops. After a successful copy `readable` is untouched,
        // so a later seal may replace the original.
        if (Credentials().Get(aside) || !Credentials().Set(aside, *text)) {
            readable = false;
            engine::log::Error("purchases: the stored {} is unreadable; left in place", name);
        } else {
            engine::log::Error("purchases: the stored {} is unreadable; kept aside as {}", name, aside);
        }
        return {};
    }
    std::erase_if(*list, [](PendingPurchase& p) { return !Usable(p); });
    return *list;
}
}  // namespace

void PurchaseQueue::Restore() {
    sent_.reset();
    // Shared by the three reads: one failure is enough to turn it false, and then none of the
    // lists is written during this run.
    bool readable = true;
    entries_ = ReadList(kQueueSecret, readable);
    support_ = ReadList(kSupportSecret, readable);
    settled_ = ReadList(kSettledSecret, readable);
    sealable_ = readable;
    // Killed after the credit was recorded and before the queue was rewritten: credited all the same.
    const auto before = entries_.size();
    std::erase_if(entries_, [&](const PendingPurchase& p) { return SameReceipt(settled_, p.StringIAP); });
    if (entries_.size() != before) Seal();
    // The single record of an earlier version joins the queue, then goes.
    if (auto text = Credentials().Get(kLegacySecret)) {
        auto record = jsonread::ParseText<PendingPurchase>(*text, "stored pending purchase");
        if (record && record->ThanhToanIAP && Usable(*record)) {
            // The front of the queue makes Next offer this record before the others of the same
            // buyer. The Contains test covers a run that ended after the queue was written but
            // before the old record was deleted.
            if (!Contains(record->StringIAP)) entries_.insert(entries_.begin(), *record);
            // The old record is deleted only after the queue holding it was written; otherwise it
            // stays and the next Restore reads it again.
            if (sealable_ && Credentials().Set(kQueueSecret, nlohmann::json(entries_).dump()))
                Credentials().Delete(kLegacySecret);
        } else {
            engine::log::Error("purchases: the stored pending purchase is unreadable; left in place");
        }
    }
    if (!entries_.empty())
        engine::log::Info("purchases: {} purchase(s) wait for the server's credit", entries_.size());
    // Has to come last: it may drop receipts from settled_, and the checks above need them to
    // recognise purchases that were already credited.
    ConsumeSettled();
}

bool PurchaseQueue::Contains(const std::string& receipt) const {
    return SameReceipt(entries_, receipt) || SameReceipt(support_, receipt) || SameReceipt(settled_, receipt);
}

// False means that the receipt is empty or already in one of the three lists. A failed write is
// only logged by Seal and still gives true.
bool PurchaseQueue::Add(PendingPurchase entry) {
    if (!Usable(entry) || Contains(entry.StringIAP)) return false;
    entries_.push_back(std::move(entry));
    Seal();
    return true;
}

// Entries of other buyers are passed over and stay queued. The pointer refers into entries_, so it
// must not be kept across Add, Settle or Restore.
const PendingPurchase* PurchaseQueue::Next(int uid) const {
    if (sent_) return nullptr;
    for (const PendingPurchase& p : entries_)
        if (p.IDThanhToan == uid) return &p;
    return nullptr;
}

const PendingPurchase* PurchaseQueue::Sent() const {
    if (!sent_) return nullptr;
    for (const PendingPurchase& p : entries_)
        if (p.StringIAP == *sent_) return &p;
    return nullptr;
}

std::optional<PendingPurchase> PurchaseQueue::Settle(int returnCode) {
    // Looked up before the reset, because Sent finds the entry through sent_. The reset then
    // happens on every path, so Next can offer an entry again whatever the answer was.
    const PendingPurchase* sent = Sent();
    sent_.reset();
    if (!sent) {
        engine::log::Warn("purchases: a purchase answer with no purchase sent; ignored");
        return std::nullopt;
    }
    // A copy, because the erase below invalidates the pointer while the receipt is still being
    // compared.
    PendingPurchase entry = *sent;
    std::erase_if(entries_, [&](const PendingPurchase& p) { return p.StringIAP == entry.StringIAP; });
    if (returnCode != 0) {
        engine::log::Error("purchases: the server refused a purchase of '{}' (code {}); kept for support",
                           entry.TenItemIAP, returnCode);
        support_.push_back(entry);
        Seal();
        return std::nullopt;
    }
    // The credit is on record before the queue forgets the entry: a kill between the two leaves both,
    // and the next start drops the queued copy.
    settled_.push_back(entry);
    SealSettled();
    Seal();
    return entry;
}

void PurchaseQueue::ConsumeSettled() {
    if (settled_.empty()) return;
    auto& store = services::Registry::Get().store();
    const auto before = settled_.size();
    std::erase_if(settled_, [&](const PendingPurchase& p) {
        if (store.Consume(p.StringIAP)) return true;
        // An uninitialised store gives an empty list that proves nothing, so absence counts only
        // when the store is initialised. That case arises when a run ended after the consume but
        // before the settled record was rewritten.
        const auto held = store.Initialized() ? store.Unconsumed() : std::vector<services::StoreProduct>{};
        if (store.Initialized() &&
            std::none_of(held.begin(), held.end(),
                         [&](const services::StoreProduct& h) { return h.receipt == p.StringIAP; })) {
            engine::log::Warn("purchases: the store knew no purchase to consume for '{}'", p.TenItemIAP);
            return true;
        }
        engine::log::Warn("purchases: the store did not consume the credited '{}'; tried again later",
                          p.TenItemIAP);
        return false;
    });
    if (settled_.size() != before) SealSettled();
}

// Seal does not write settled_, so each change to that list needs this call as well.
void PurchaseQueue::SealSettled() {
    if (!sealable_) return;
    if (!Credentials().Set(kSettledSecret, nlohmann::json(settled_).dump()))
        engine::log::Error("purchases: the credited purchases could not be written to the credential store");
}

void PurchaseQueue::Seal() {
    auto& store = Credentials();
    if (!sealable_) {
        engine::log::Error("purchases: a stored record is unreadable; the queue is kept in memory only");
        return;
    }
    // Failing here only loses the copy that a crash would need; the queue in memory is still sent.
    if (!store.Set(kQueueSecret, nlohmann::json(entries_).dump()))
        engine::log::Error("purchases: the queue could not be written to the credential store");
    // Within a run support_ only grows, so an empty list has nothing to write.
    if (!support_.empty() && !store.Set(kSupportSecret, nlohmann::json(support_).dump()))
        engine::log::Error("purchases: the support record could not be written to the credential store");
}

}  // namespace core
