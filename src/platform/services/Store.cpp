/*
 * Keeps products and purchases as JSON lists on disk and answers initialisation and buying through
 * the call queue. Initialize must have run before a Buy can succeed, because Buy searches the
 * product list that Initialize loads. An entry with an empty receipt is a pending purchase:
 * Initialize gives it a receipt, after which Unconsumed reports it and Consume can remove it.
 * Purchases are not cached in memory; each operation on them reads the file again, and a change
 * writes the whole list back.
 */
#include "platform/services/Store.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <random>
#include <sstream>

#include "platform/engine/Log.h"
#include "platform/engine/Settings.h"
#include "platform/engine/StoredFile.h"
#include "platform/services/CallQueue.h"

namespace services {

// Each field is stored under its own name as the JSON key. A key left out takes the default of
// StoreProduct, so a product list need not give a receipt, while a value of the wrong type throws
// and ends up in the catch of ReadProducts. The macro has to stand in the namespace of
// StoreProduct for the JSON library to find the conversions.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(StoreProduct, name, type, storeId, price, receipt,
                                                description, active)

bool ParseStoreOutcome(const std::string& text, StoreOutcome& outcome) {
    static const std::pair<const char*, StoreOutcome> kNames[] = {{"complete", StoreOutcome::Complete},
                                                                  {"fail", StoreOutcome::Fail},
                                                                  {"cancel", StoreOutcome::Cancel},
                                                                  {"pending", StoreOutcome::Pending}};
    // The match is exact and case-sensitive. Without one, `outcome` keeps the caller's value,
    // which is how the constructor stays at Complete after an unknown setting.
    for (const auto& [name, value] : kNames)
        if (text == name) {
            outcome = value;
            return true;
        }
    return false;
}

namespace {
std::vector<StoreProduct> DefaultProducts() {
    std::vector<StoreProduct> products;
    // A price of 10 gives the name "Consumable10", the store id "local.Consumable10" and the
    // description "10 USD of gold".
    for (int price : {1, 2, 5, 10, 20, 50, 100}) {
        const std::string name = "Consumable" + std::to_string(price);
        products.push_back(
            {name, 0, "local." + name, price, "", std::to_string(price) + " USD of gold", true});
    }
    return products;
}

std::string NewReceipt() {
    // One generator serves the whole run, seeded when the first receipt is made.
    static std::mt19937_64 random{std::random_device{}()};
    std::ostringstream out;
    out << "local-" << std::hex << random() << random();
    return out.str();
}

// A file of products, read whole; nullopt when it is missing or unreadable (what is wrong is logged).
std::optional<std::vector<StoreProduct>> ReadProducts(const std::filesystem::path& file) {
    std::ifstream in(file);
    // A file that cannot be opened is an ordinary case and is not logged; only content that does
    // not parse or convert is.
    if (!in) return std::nullopt;
    try {
        return nlohmann::json::parse(in).get<std::vector<StoreProduct>>();
    } catch (const std::exception& e) {
        engine::log::Error("store: {} is not a list of products: {}", file.string(), e.what());
        return std::nullopt;
    }
}
}  // namespace

LocalStore::LocalStore(CallQueue& calls, std::filesystem::path dataDir, engine::Settings* settings)
    : calls_(calls),
      productsFile_(dataDir / "store_products.json"),
      purchasesFile_(dataDir / "store_purchases.json") {
    if (settings) {
        const std::string text = settings->GetString("store.outcome", "complete");
        if (!ParseStoreOutcome(text, outcome_)) engine::log::Warn("store: unknown outcome '{}'", text);
    }
}

std::vector<StoreProduct> LocalStore::LoadProducts() const {
    // A readable file wins even when its array is empty: nothing is on sale then, and the defaults
    // stay out.
    if (auto products = ReadProducts(productsFile_)) return *products;
    return DefaultProducts();
}

std::vector<StoreProduct> LocalStore::LoadPurchases() const {
    return ReadProducts(purchasesFile_).value_or(std::vector<StoreProduct>{});
}

bool LocalStore::SavePurchases(const std::vector<StoreProduct>& purchases) const {
    if (engine::WriteFileAtomically(purchasesFile_, nlohmann::json(purchases).dump(1))) return true;
    engine::log::Error("store: the purchases could not be written to {}", purchasesFile_.string());
    return false;
}

void LocalStore::Initialize(InitDone done) {
    calls_.Post(life_, [this, done = std::move(done)] {
        products_ = LoadProducts();
        // A purchase left waiting in an earlier run has gone through meanwhile.
        auto purchases = LoadPurchases();
        bool changed = false;
        for (StoreProduct& p : purchases)
            if (p.receipt.empty()) {
                p.receipt = NewReceipt();
                changed = true;
            }
        // Written before the answer, because a callback that asks Unconsumed gets what the file
        // holds, not this local list.
        if (changed) SavePurchases(purchases);
        initialized_ = true;
        engine::log::Info("store: {} products, {} purchases not consumed", products_.size(),
                          purchases.size());
        if (done) done(StoreStatus::Success, "", products_);
    });
}

void LocalStore::Buy(const std::string& productName, BuyDone done) {
    calls_.Post(life_, [this, productName, done = std::move(done)] {
        StoreProduct product;
        bool known = false;
        // The search goes on after a hit, so of two products with the same name the last one is
        // sold.
        for (const StoreProduct& p : products_)
            if (p.name == productName) {
                product = p;
                known = true;
            }
        // Checked when the queued call runs, not when Buy is called, so initialisation has to be
        // complete only by then. The same goes for the outcome below.
        if (!initialized_ || !known) {
            engine::log::Warn("store: no product '{}' on sale", productName);
            if (done) done(StoreStatus::Fail, "unknown product", product);
            return;
        }
        switch (outcome_) {
            case StoreOutcome::Fail:
                if (done) done(StoreStatus::Fail, "the purchase failed", product);
                return;
            case StoreOutcome::Cancel:
                if (done) done(StoreStatus::Fail, "the purchase was cancelled", product);
                return;
            case StoreOutcome::Pending: {
                // Charged but not confirmed: no answer in this run, the purchase completes at the next start.
                auto purchases = LoadPurchases();
                // Stored without a new receipt, since an empty one is what Initialize looks for at
                // the next start.
                purchases.push_back(product);
                SavePurchases(purchases);
                engine::log::Info("store: the purchase of '{}' is pending", productName);
                return;
            }
            case StoreOutcome::Complete:
                break;
        }
        product.receipt = NewReceipt();
        auto purchases = LoadPurchases();
        purchases.push_back(product);
        // The purchase is on disk before success is reported, so the callback can already consume
        // it, and it is still listed if the program ends before delivery.
        if (!SavePurchases(purchases)) {
            if (done) done(StoreStatus::Fail, "the purchase could not be kept", product);
            return;
        }
        engine::log::Info("store: '{}' bought", productName);
        if (done) done(StoreStatus::Success, "", product);
    });
}

std::vector<StoreProduct> LocalStore::Unconsumed() const {
    std::vector<StoreProduct> out;
    // Pending purchases are left out: until they have a receipt there is nothing to pass to
    // Consume.
    for (StoreProduct& p : LoadPurchases())
        if (!p.receipt.empty()) out.push_back(std::move(p));
    return out;
}

bool LocalStore::Consume(const std::string& receipt) {
    auto purchases = LoadPurchases();
    const auto before = purchases.size();
    // An empty receipt is ruled out because it would match, and so erase, every pending purchase.
    std::erase_if(purchases, [&](const StoreProduct& p) { return !receipt.empty() && p.receipt == receipt; });
    if (purchases.size() == before) return false;
    // A failed write also gives false, so true means that the purchase was found and the shorter
    // list was written.
    return SavePurchases(purchases);
}

}  // namespace services
