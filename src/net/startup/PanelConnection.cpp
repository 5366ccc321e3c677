/*
 * Brings the client from its first screen to the login scene with a language table loaded. A
 * routine asks the service which file to use, takes the stored copy or downloads it, then decrypts
 * and checks it before handing it to the font and localization code. Failures along the way lead
 * to the built-in table, and the login scene starts loading only once a table is in. The HTTP
 * callbacks and the routine meet in a shared Request state, which the routine polls frame by
 * frame.
 */
#include "net/startup/PanelConnection.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>

#include "core/app/Tool.h"
#include "core/identity/AesTool.h"
#include "core/identity/BundleCachePath.h"
#include "core/records/SharedRecords.h"
#include "core/widgets/ToolReplaceFont.h"
#include "net/startup/LanguageService.h"
#include "platform/engine/ComponentFactory.h"
#include "platform/engine/Log.h"
#include "platform/engine/Node.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneLoader.h"
#include "platform/engine/Settings.h"
#include "platform/net/WallTime.h"
#include "platform/ui/Label.h"
#include "platform/ui/Localization.h"
#include "platform/ui/ProgressBar.h"

namespace net::startup {

namespace {

// The service's answer is a few short texts; anything much larger is not its answer.
constexpr int64_t kAnswerMaxBytes = 64 * 1024;
// A localization table is a few hundred kilobytes at most.
constexpr int64_t kTableMaxBytes = 16LL * 1024 * 1024;
// The download loop wakes at this interval, so the bar moves about ten times a second and the end
// of a download is noticed up to 0.1 s late.
constexpr double kProgressSeconds = 0.1;

// An empty file counts as read, with `out` empty; whether the content is usable is for OpenTable
// to decide.
bool ReadAll(const std::filesystem::path& file, std::string& out) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return false;
    out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}

}  // namespace

// Shared by the waiting routine, which owns it, and the HTTP callbacks, which hold it weakly.
// `result` has meaning only once `done` is true.
struct PanelConnection::Request {
    HttpHandle handle;
    HttpProgress progress;
    bool done = false;
    HttpResult result;
};

void PanelConnection::Register() {
    engine::ComponentFactory::Register<PanelConnection>("PanelConnection");
}

// Cancels the request last started, so that it does not run on for a screen that no longer exists.
PanelConnection::~PanelConnection() {
    if (current_) current_->handle.Cancel();
}

std::filesystem::path PanelConnection::CacheFolder() {
    return engine::DataDir() / core::BundleCachePath::MD5Hash(kCacheFolderSeed);
}

// The name comes from the service's answer and is joined to the cache folder, so it must not lead
// out of it: "a/b" and ".." are refused, and so is "a..b", since any double dot counts.
bool PanelConnection::PlainFileName(const std::string& name) {
    if (name.empty() || name == ".") return false;
    // The length 3 is given because the set includes a NUL; without it the string would end at the
    // NUL and that character would go unchecked.
    return name.find_first_of(std::string("/\\\0", 3)) == std::string::npos &&
           name.find("..") == std::string::npos;
}

std::optional<std::string> PanelConnection::OpenTable(const std::string& sealed, std::string& why) {
    auto plain = core::AesTool::Decrypt(sealed);
    if (!plain.ok()) {
        why = "it does not decrypt (" + plain.error + ")";
        return std::nullopt;
    }
    std::string csv(core::AesTool::StripTrailingZeros(plain.bytes));
    const auto languages = ui::Localization::ReadLanguages(csv);
    if (!languages) {
        why = "it is not a localization table (a wrong key or a damaged file)";
        return std::nullopt;
    }
    // Both columns are required: a table with only "English" is refused with the reason that it
    // has no "Myanmar" column.
    for (const char* needed : {"English", "Myanmar"}) {
        if (std::find(languages->begin(), languages->end(), needed) == languages->end()) {
            why = fmt::format("it has no \"{}\" column", needed);
            return std::nullopt;
        }
    }
    return csv;
}

void PanelConnection::Awake() {
    progresbar = engine::RequireChild<ui::ProgressBar>(node(), "progresbar", "ProgressBar");
    lblphantram = engine::RequireChild<ui::Label>(node(), "lblphantram", "Label");
}

void PanelConnection::Start() {
    StartRoutine(StartLanguageDownload());
}

void PanelConnection::OnDisable() {
    engine::Resources::UnloadUnused();
}

// Without a client the state comes back already done and failed, so the caller's wait loop ends at
// once and its usual error branch runs.
std::shared_ptr<PanelConnection::Request> PanelConnection::Get(HttpRequest request) {
    auto state = std::make_shared<Request>();
    HttpClient* http = HttpClient::Current();
    if (!http) {
        engine::log::Error("language service: no HTTP client in this program");
        state->done = true;
        state->result.error = HttpError::Other;
        state->result.message = "no HTTP client";
        return state;
    }
    // Weak: the client may deliver after this screen is gone (it is cancelled then, but never trusted).
    std::weak_ptr<Request> weak = state;
    request.onProgress = [weak](const HttpProgress& p) {
        if (auto s = weak.lock()) s->progress = p;
    };
    request.onDone = [weak](const HttpResult& r) {
        if (auto s = weak.lock()) {
            // The result is stored before `done` is set, because the routine reads it as soon as
            // it sees the flag.
            s->result = r;
            s->done = true;
        }
    };
    state->handle = http->Get(std::move(request));
    current_ = state;
    return state;
}

// Each path that gives up calls LoadBuiltInLanguage and returns at once, so one run of the routine
// makes a single attempt to load a table and never two side by side.
engine::Routine PanelConnection::StartLanguageDownload() {
    const auto endpoint = LanguageService::Endpoint();
    if (!endpoint) {
        LoadBuiltInLanguage();
        co_return;
    }
    urlJson = *endpoint;
    // Whole seconds, the fraction cut off: 1700000000.9 gives "?t=1700000000". The changing value
    // makes the address differ between starts, so a cache keyed by address does not serve an old
    // answer. Both requests use the same query.
    const auto t = static_cast<int32_t>(static_cast<int64_t>(WallTimeSource().NowSeconds()));
    const std::string query = fmt::format("?t={}", t);

    HttpRequest ask;
    ask.url = urlJson + query;
    ask.maxBytes = kAnswerMaxBytes;
    auto answer = Get(std::move(ask));
    // Polled rather than awaited through a predicate: a lambda that owns a shared_ptr, made inside a
    // co_await expression, is destroyed twice by g++ 12 (the address sanitizer caught the early free).
    while (!answer->done) co_await engine::NextFrame();
    if (!answer->result.Ok()) {
        engine::log::Warn("language service: {} ({})", answer->result.message,
                          ToString(answer->result.error));
        LoadBuiltInLanguage();
        co_return;
    }
    const auto info = core::ParseRecord<core::AppUpdateInfo>(answer->result.body);
    if (!info) {
        engine::log::Warn("language service: the answer is not a description of the language file");
        LoadBuiltInLanguage();
        co_return;
    }
    if (!PlainFileName(info->filedownload)) {
        engine::log::Warn("language service: refused the file name '{}' (not a plain name)",
                          info->filedownload);
        LoadBuiltInLanguage();
        co_return;
    }
    const std::filesystem::path folder = CacheFolder();
    const std::filesystem::path path = folder / info->filedownload;
    std::error_code ec;
    // The file name alone decides whether the stored copy is used; its content is not compared
    // with the service's. A changed table therefore reaches clients that hold a usable copy only
    // under a new filedownload. With `ec` an error does not throw but reads as "not there".
    if (std::filesystem::exists(path, ec)) {
        LoadDownloadedLanguage(path);
        co_return;
    }
    std::filesystem::create_directories(folder, ec);

    HttpRequest fetch;
    // Nothing is put between the two parts, so urldownload must bring its own final "/": "x/",
    // "a.bin" and "?t=5" give "x/a.bin?t=5".
    fetch.url = info->urldownload + info->filedownload + query;
    fetch.toFile = path;
    fetch.maxBytes = kTableMaxBytes;
    auto download = Get(std::move(fetch));
    while (!download->done) {
        ShowProgress(static_cast<float>(download->progress.Fraction()));
        co_await engine::Wait(kProgressSeconds);
    }
    // Only the member lets go; the local `download` still keeps the state alive for the checks
    // below.
    current_.reset();
    if (!download->result.Ok()) {
        engine::log::Warn("language service: the download failed: {} ({})", download->result.message,
                          ToString(download->result.error));
        LoadBuiltInLanguage();
        co_return;
    }
    // The loop may have ended before it showed the last step, so the bar is filled here.
    ShowProgress(1);
    LoadDownloadedLanguage(path);
}

void PanelConnection::ShowProgress(float value) {
    if (progresbar) progresbar->SetValue(value);
    // The text is taken from the bar after it is set, so the two agree. Truncating means 0.999
    // shows as 99%, and 100% appears only when the bar is full.
    const float shown = progresbar ? progresbar->Value() : value;
    if (lblphantram) lblphantram->SetText(fmt::format("{}%", static_cast<int>(std::trunc(shown * 100.0f))));
}

void PanelConnection::LoadDownloadedLanguage(const std::filesystem::path& path) {
    std::string sealed;
    std::string why;
    std::optional<std::string> csv;
    if (!ReadAll(path, sealed)) {
        why = "it cannot be read";
    } else {
        csv = OpenTable(sealed, why);
    }
    // ReplaceFontLocalization runs only if the table opened. If it is the one to refuse, `why` is
    // still empty, hence the substitute text in the log line.
    if (!csv || !core::ToolReplaceFont::ReplaceFontLocalization(*csv)) {
        std::error_code ec;
        std::filesystem::remove(path, ec);
        engine::log::Warn("language file {}: {}; deleted, the built-in table serves", path.string(),
                          why.empty() ? "it does not load" : why);
        LoadBuiltInLanguage();
        return;
    }
    StartRoutine(LoadLoginSceneRoutine(kLoginScene));
}

// The call without an argument uses the built-in table. If that fails too, no scene load is
// started and the maintenance message is what the player is left with.
void PanelConnection::LoadBuiltInLanguage() {
    if (core::ToolReplaceFont::ReplaceFontLocalization()) {
        StartRoutine(LoadLoginSceneRoutine(kLoginScene));
        return;
    }
    engine::log::Error("no language table at all: the client cannot start");
    core::Tool::SetMessage(kMaintenance, 1);
}

// The scene name is taken by value: the routine outlives the call that starts it, and a reference
// could dangle after the first wait.
engine::Routine PanelConnection::LoadLoginSceneRoutine(std::string scene) {
    if (progresbar) progresbar->SetValue(loadFloatProgress / 100.0f);
    auto load = engine::SceneLoader::LoadAsync(*engine(), scene);
    while (!load->Done()) {
        const float progress = load->Progress();
        // The field holds whole percent, the bar a fraction from 0 to 1: a progress of 0.437 is
        // kept as 43 and shown as "43%". That is why the first line of the routine divides by 100.
        loadFloatProgress = std::trunc(progress * 100.0f);
        if (progresbar) progresbar->SetValue(progress);
        if (lblphantram) lblphantram->SetText(fmt::format("{}%", static_cast<int>(loadFloatProgress)));
        co_await engine::NextFrame();
    }
    // A failed load also ends the loop; it is only logged, with no retry or fallback scene.
    if (load->Failed()) engine::log::Error("the scene '{}' did not load: {}", scene, load->Error());
}

}  // namespace net::startup
