/*
 * Fetches queued files in batches and answers whether a stored package can be used. Download fills
 * the queue and starts the Batches routine, which moves files from the queue into `transfers_`,
 * polls them once a frame for the bar, and reports the result through the virtual
 * OnDownloadFinished. HTTP callbacks write only into their Transfer, and the routine reads it from
 * there. The static helpers work on the package folder alone and keep each package beside its
 * ".manifest" file.
 */
#include "lobby/packages/MultiFileDownloader.h"

#include <cmath>
#include <map>
#include <system_error>

#include "platform/engine/Log.h"
#include "platform/engine/Node.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Settings.h"
#include "platform/net/FileBytes.h"
#include "platform/net/Package.h"
#include "platform/ui/Label.h"
#include "platform/ui/Localization.h"
#include "platform/ui/ProgressBar.h"

namespace lobby {

namespace fs = std::filesystem;
using G = core::EnumGameId;

// State of one running file, shared between the HTTP callbacks that write it and the routine that
// polls it. `transfers_` holds the lasting strong reference, so clearing that list ends the
// transfer's life and turns late callbacks into no-ops.
struct MultiFileDownloader::Transfer {
    std::string url;
    fs::path path;
    net::HttpHandle handle;
    double progress = 0;
    bool done = false;
    std::string error;  // empty when stored
};

MultiFileDownloader::~MultiFileDownloader() {
    CancelTransfers();
}

void MultiFileDownloader::Awake() {
    engine::Node& n = node();
    MaskTaiGame = engine::RequireNode(n, "MaskTaiGame");
    btnTai = engine::RequireNode(n, "btnTai");
    progressChangescene = engine::RequireChild<ui::ProgressBar>(n, "progressChangescene", "ProgressBar");
    lblphantram = engine::RequireChild<ui::Label>(n, "lblphantram", "Label");
}

void MultiFileDownloader::OnDisable() {
    // The batch routine stops with the component; its transfers must not write on behind it.
    CancelTransfers();
}

// Cancel comes before the clear because the handles live inside the transfers.
void MultiFileDownloader::CancelTransfers() {
    for (auto& t : transfers_) t->handle.Cancel();
    transfers_.clear();
}

void MultiFileDownloader::ShowDownloadPanel(bool show) {
    for (engine::Node* part : {MaskTaiGame, btnTai})
        if (part) part->SetActive(show);
    if (progressChangescene) progressChangescene->node().SetActive(show);
    // While a download runs the label belongs to the percentage, so the caption is set only when
    // none is running.
    if (show && !isDownloading && lblphantram) lblphantram->SetKey("taingay");
}

// One name serves as the file name in the store, the last part of the URL and the name of the
// mount, so a change here affects all three.
std::string MultiFileDownloader::PackageName(core::EnumGameId id) {
    switch (id) {
        case G::GSlotBauCua:
            return "gamebaucua";
        case G::GSlotThanTai:
            return "gamethantai";
        case G::GSlotHoaQua:
            return "gamehoaqua";
        case G::GSlotTamQuoc:
            return "gametamquoc";
        case G::GSlotTayDuKy:
            return "gametayduky";
        default:
            return "common";
    }
}

fs::path MultiFileDownloader::StoreFolder() {
    return engine::DataDir() / kFolder;
}

// Reads both files completely into memory and verifies them on each call; nothing is cached, so it
// does not belong in per-frame code. An empty file counts as missing and gives false without a log
// line.
bool MultiFileDownloader::IsGameFileDownloaded(core::EnumGameId id) {
    const fs::path folder = StoreFolder();
    const std::string name = PackageName(id);
    const auto package = net::ReadFileBytes(folder / name);
    const auto manifest = net::ReadFileBytes(folder / (name + ".manifest"));
    if (!package || !manifest || package->empty() || manifest->empty()) return false;
    std::string why;
    if (net::VerifyPackage(*package, *manifest, &why)) return true;
    engine::log::Warn("packages: the stored {} does not match its manifest: {}", name, why);
    return false;
}

bool MultiFileDownloader::MountStored(const std::string& name) {
    const fs::path folder = StoreFolder();
    const auto package = net::ReadFileBytes(folder / name);
    const auto manifest = net::ReadFileBytes(folder / (name + ".manifest"));
    // This is the reason logged when either file cannot be read, as the verification that could
    // give another is then skipped.
    std::string why = "missing";
    if (package && manifest && net::VerifyPackage(*package, *manifest, &why)) {
        if (auto files = net::ReadPackage(*package, &why)) {
            std::map<std::string, std::string> mounted;
            // emplace keeps the first of two entries with the same path.
            for (auto& f : *files) mounted.emplace(std::move(f.path), std::move(f.bytes));
            engine::Resources::Mount(name, std::move(mounted));
            return true;
        }
    }
    engine::log::Warn("packages: {} cannot be loaded: {}", name, why);
    return false;
}

void MultiFileDownloader::DeleteStoredPackage(const std::string& name) {
    std::error_code ec;
    // The error code keeps remove from throwing; a file that is already gone is no error, so a
    // half-stored package can be deleted too.
    fs::remove(StoreFolder() / name, ec);
    fs::remove(StoreFolder() / (name + ".manifest"), ec);
}

void MultiFileDownloader::Download(std::vector<FileToFetch> files, const std::string& folder) {
    urlsToDownload.emplace(files.begin(), files.end());
    // The old routine is stopped before its transfers go. Left running, it would find `transfers_`
    // empty, take its batch for finished and start drawing from the new queue.
    StopRoutine(batches_);
    CancelTransfers();
    batches_ = StartRoutine(Batches(folder));
}

// The folder is taken by value because the coroutine outlives the call that started it; a
// reference could dangle after the first wait.
engine::Routine MultiFileDownloader::Batches(std::string folder) {
    auto* http = net::HttpClient::Current();
    bool ok = true;
    // A batch with an error ends the loop, and files not yet started stay in the queue. A queue
    // that is empty from the start finishes with `ok` true.
    while (ok && urlsToDownload && !urlsToDownload->empty()) {
        const fs::path dir = engine::DataDir() / folder;
        std::error_code ec;
        fs::create_directories(dir, ec);
        transfers_.clear();
        // Six queued files with a limit of 4 run as a batch of four, then one of two; the second
        // starts only when the whole first batch is done.
        for (int i = 0; i < maxConcurrentDownloads && !urlsToDownload->empty(); ++i) {
            FileToFetch next = std::move(urlsToDownload->front());
            urlsToDownload->pop_front();
            auto t = std::make_shared<Transfer>();
            t->url = next.url;
            // The file takes the name asked for, never a part of the server's address.
            t->path = dir / next.name;
            transfers_.push_back(t);
            // Marking the transfer done with an error lets the wait loop below end at once and
            // sends this case through the same failure path as a failed request.
            if (!http) {
                t->done = true;
                t->error = "no HTTP client";
                continue;
            }
            net::HttpRequest request;
            request.url = next.url;
            request.toFile = t->path;
            // The callbacks hold weak references, so a request that outlives the cancelled batch
            // cannot keep its Transfer alive or write to it.
            std::weak_ptr<Transfer> weak = t;
            request.onProgress = [weak](const net::HttpProgress& p) {
                if (auto s = weak.lock()) s->progress = p.Fraction();
            };
            request.onDone = [weak](const net::HttpResult& r) {
                auto s = weak.lock();
                if (!s) return;
                s->done = true;
                // Full progress means finished, not stored; only an empty `error` tells success.
                s->progress = 1;
                if (!r.Ok()) {
                    s->error = r.message.empty() ? net::ToString(r.error) : r.message;
                    return;
                }
                std::error_code sizeError;
                // On failure file_size returns the largest value, not 0, so the second test is
                // what catches a file that cannot be read.
                if (fs::file_size(r.file, sizeError) == 0 || sizeError) {
                    // An empty answer is no file: it must not stand for the package.
                    fs::remove(r.file, sizeError);
                    s->error = "empty body";
                }
            };
            t->handle = http->Get(std::move(request));
        }
        // The scan stops at the first unfinished transfer, whose values are then the last written.
        // With progress 1, 0.5 and 0.9 the bar ends at 0.5 and the label at "50%", although the
        // third file is further on.
        for (;;) {
            bool all = true;
            for (const auto& t : transfers_) {
                if (progressChangescene) progressChangescene->SetValue(static_cast<float>(t->progress));
                if (lblphantram)
                    lblphantram->SetText(std::to_string(static_cast<int>(std::floor(t->progress * 100))) +
                                         "%");
                if (!t->done) {
                    all = false;
                    break;
                }
            }
            if (all) break;
            co_await engine::NextFrame();
        }
        isDownloading = false;
        // Errors are judged after the whole batch has ended, so each failed file gets its own log
        // line.
        for (const auto& t : transfers_) {
            if (!t->error.empty()) {
                engine::log::Warn("{} | {}", t->url, t->error);
                ok = false;
            } else {
                engine::log::Info("Downloaded Successful | Saved to: {}", t->path.string());
            }
        }
        transfers_.clear();
    }
    OnDownloadFinished(ok);
}

void MultiFileDownloader::OnDownloadFinished(bool ok) {
    // A failed batch offers the download again rather than leaving the icon with nothing to tap.
    ShowDownloadPanel(!ok);
}

}  // namespace lobby
