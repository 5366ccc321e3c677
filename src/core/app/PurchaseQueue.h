// The store purchases the server has not credited yet, oldest first, sealed in the credential store so
// that a purchase the store charged survives a crash, a kill or a lost answer. One entry is with the
// server at a time; its answer settles it (and only then may the store forget the purchase), or, refused,
// moves it to the support record, which is never sent again. A credited purchase is kept in the settled
// record until the store has forgotten it, so that neither a kill before the consume nor a consume the
// store refused can bring its receipt back into the queue.
//
//   queue.Add({receipt, storeId, uid, type});        // the store's success, before anything is sent
//   if (auto* next = queue.Next(uid)) { send(*next); queue.MarkSent(*next); }
//   queue.Settle(returnCode);                          // the server's answer 5
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/setup/MessageEnums.h"

namespace core {

// One purchase: the store's receipt and product, who bought it and what kind of product it is.
struct PendingPurchase {
    bool ThanhToanIAP = true;
    std::string StringIAP;   // the store receipt
    std::string TenItemIAP;  // the store's product id
    int IDThanhToan = 0;     // the buyer's uid
    ProductType Purchared_Type = ProductType::Consumable;
};

class PurchaseQueue {
  public:
    // Names in the credential store: the queue, the purchases refused by the server, the purchases
    // credited and not yet consumed by the store, and the single record an earlier version kept, read as a
    // queue of one.
    static constexpr const char* kQueueSecret = "PurchaseQueue";
    static constexpr const char* kSupportSecret = "PurchaseSupport";
    static constexpr const char* kSettledSecret = "PurchaseSettled";
    static constexpr const char* kLegacySecret = "PendingPurchase";

    // Reads what an earlier run left; forgets what was in memory (and any entry marked sent). Credited
    // purchases the store still holds are consumed.
    void Restore();
    // False when the entry could not be sealed; it is still kept in memory and sent.
    bool Add(PendingPurchase entry);
    const std::vector<PendingPurchase>& Entries() const { return entries_; }
    const std::vector<PendingPurchase>& Support() const { return support_; }
    const std::vector<PendingPurchase>& Settled() const { return settled_; }
    // Queued, refused or credited: a receipt the store hands back again must not be queued.
    bool Contains(const std::string& receipt) const;

    // The oldest entry of this buyer, unless one is already with the server.
    const PendingPurchase* Next(int uid) const;
    void MarkSent(const PendingPurchase& entry) { sent_ = entry.StringIAP; }
    // The entry with the server, if any.
    const PendingPurchase* Sent() const;
    // A new connection: nothing is with the server any more.
    void ForgetSent() { sent_.reset(); }

    // The server's answer to the entry sent: 0 moves it to the settled record (sealed before the queue
    // loses it) and gives it back, for `ConsumeSettled`; any other code moves it to the support record.
    // Nothing when no entry was sent.
    std::optional<PendingPurchase> Settle(int returnCode);
    // Tells the store to forget every credited purchase. A receipt leaves the settled record once the
    // store consumed it, or once an initialised store no longer holds it; otherwise it is tried again.
    void ConsumeSettled();

  private:
    void Seal();
    void SealSettled();
    std::vector<PendingPurchase> entries_;
    std::vector<PendingPurchase> support_;
    std::vector<PendingPurchase> settled_;
    std::optional<std::string> sent_;  // the receipt of the entry with the server
    bool sealable_ = true;             // false while a stored record could not be read nor kept aside
};

}  // namespace core
