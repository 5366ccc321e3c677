// The phone store's purchase service: the products on sale, a purchase with its receipt, and the consume
// that tells the store a purchase has been delivered. Until it is consumed a purchase is the player's
// and comes back at every initialisation.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Settings;
}

namespace services {

class CallQueue;

enum class StoreStatus { Success = 0, Fail = 1 };

struct StoreProduct {
    std::string name;     // the game's product name ("Consumable10")
    int type = 0;         // 0 consumable, 1 non-consumable, 2 subscription
    std::string storeId;  // the store's identifier of the product
    int64_t price = 0;
    std::string receipt;  // filled for a bought product
    std::string description;
    bool active = false;
};

class Store {
  public:
    using InitDone =
        std::function<void(StoreStatus, const std::string& message, const std::vector<StoreProduct>&)>;
    using BuyDone = std::function<void(StoreStatus, const std::string& message, const StoreProduct&)>;

    virtual ~Store() = default;
    // The answer comes later on the main thread, with the products of the store in the store's order.
    virtual void Initialize(InitDone done) = 0;
    virtual bool Initialized() const = 0;
    // Buys the product of that name; the answer carries the product with its receipt on success.
    virtual void Buy(const std::string& productName, BuyDone done) = 0;
    // The purchases bought and not yet consumed (also those of earlier runs), oldest first.
    virtual std::vector<StoreProduct> Unconsumed() const = 0;
    // Tells the store that the purchase of this receipt was delivered. False when it knows no such one.
    virtual bool Consume(const std::string& receipt) = 0;
};

// How the local stand-in answers a purchase.
enum class StoreOutcome { Complete, Fail, Cancel, Pending };
// "complete", "fail", "cancel", "pending"; false for any other text.
bool ParseStoreOutcome(const std::string& text, StoreOutcome& outcome);

// This machine has no store: the products are those of "store_products.json" in the data folder (an array
// of {"name", "type", "storeId", "price", "description"}; when the file is missing, the seven consumables
// at 1 to 100), and a purchase ends as the setting "store.outcome" (or the automation command
// `store-outcome`) says: complete with a random receipt, fail, cancelled, or pending until the next start,
// when it completes. Bought purchases live in "store_purchases.json" until consumed.
class LocalStore final : public Store {
  public:
    LocalStore(CallQueue& calls, std::filesystem::path dataDir, engine::Settings* settings);

    void Initialize(InitDone done) override;
    bool Initialized() const override { return initialized_; }
    void Buy(const std::string& productName, BuyDone done) override;
    std::vector<StoreProduct> Unconsumed() const override;
    bool Consume(const std::string& receipt) override;

    void SetOutcome(StoreOutcome outcome) { outcome_ = outcome; }
    StoreOutcome Outcome() const { return outcome_; }

  private:
    std::vector<StoreProduct> LoadProducts() const;
    std::vector<StoreProduct> LoadPurchases() const;
    bool SavePurchases(const std::vector<StoreProduct>& purchases) const;

    CallQueue& calls_;
    std::filesystem::path productsFile_;
    std::filesystem::path purchasesFile_;
    StoreOutcome outcome_ = StoreOutcome::Complete;
    bool initialized_ = false;
    std::vector<StoreProduct> products_;
    std::shared_ptr<const void> life_ = std::make_shared<char>();
};

}  // namespace services
