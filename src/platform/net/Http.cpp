/*
 * Runs HTTP GET transfers on libcurl's multi interface, driven by the caller's Poll. Get checks
 * the address, sets up a Transfer and stores it under its id. Poll lets libcurl push data through
 * OnWrite into memory or a temporary file, then reports progress, and last turns finished
 * transfers into results for onDone. Core holds the shared state, which the client owns and each
 * handle locks for the length of a call. Callbacks may cancel or add requests, so Poll walks a
 * list of ids and keeps removed transfers alive until it ends.
 */
#include "platform/net/Http.h"

#include <curl/curl.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <mutex>
#include <vector>

#include "platform/engine/Log.h"
#include "platform/net/Url.h"

namespace net {
namespace {

HttpClient* gCurrent = nullptr;

// One request from Get until its result is delivered. libcurl holds raw pointers to it and to
// errorText, so it sits behind a unique_ptr, which keeps its address fixed, and it has to outlive
// its easy handle.
struct Transfer {
    uint64_t id = 0;
    HttpRequest request;
    CURL* easy = nullptr;
    std::string body;
    std::filesystem::path temp;
    int fd = -1;
    int64_t received = 0;
    int64_t total = -1;
    // These start at values that differ from the initial received (0) and total (-1), so the first
    // Poll reports progress even before any byte has arrived.
    int64_t reportedReceived = -1;
    int64_t reportedTotal = -2;
    bool done = false;
    CURLcode code = CURLE_OK;
    HttpError forced = HttpError::None;  // set by our own callbacks when they stop the transfer
    std::string forcedMessage;
    bool excess = false;
    char errorText[CURL_ERROR_SIZE] = {};

    // Can be called again after the descriptor is closed: it then only deletes the temporary file,
    // if `keep` is false. Memory downloads have an empty `temp`, so nothing is deleted for them.
    void CloseFile(bool keep) {
        if (fd >= 0) {
            ::close(fd);
            fd = -1;
        }
        if (!keep && !temp.empty()) {
            std::error_code ec;
            std::filesystem::remove(temp, ec);
        }
    }
    // The first reason wins; a later one never replaces it.
    void Force(HttpError error, std::string message) {
        if (forced != HttpError::None) return;
        forced = error;
        forcedMessage = std::move(message);
    }
};

bool StatusOk(long status) {
    return status >= 200 && status < 300;
}

// Returning anything other than `n` makes libcurl abort the transfer with a write error. Each
// early return therefore calls Force first, so that Finish can report the real cause.
size_t OnWrite(char* data, size_t size, size_t count, void* user) {
    auto& t = *static_cast<Transfer*>(user);
    const size_t n = size * count;
    long status = 0;
    curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &status);
    // An error page is no body of ours: stop at once rather than store it.
    if (!StatusOk(status)) {
        t.Force(HttpError::HttpStatus, "HTTP status " + std::to_string(status));
        return 0;
    }
    // Checked before anything of the chunk is stored: with a limit of 100 and 90 bytes received, a
    // chunk of 20 stops the transfer and the count stays at 90.
    if (t.received + static_cast<int64_t>(n) > t.request.maxBytes) {
        t.Force(HttpError::BadBody,
                "body larger than the limit of " + std::to_string(t.request.maxBytes) + " bytes");
        return 0;
    }
    if (t.request.toFile.empty()) {
        t.body.append(data, n);
    } else {
        // The temporary file is opened on the first accepted chunk, so a request that fails
        // earlier leaves no file behind.
        if (t.fd < 0) {
            std::error_code ec;
            if (t.temp.has_parent_path()) std::filesystem::create_directories(t.temp.parent_path(), ec);
            t.fd = ::open(t.temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
            if (t.fd < 0) {
                t.Force(HttpError::File, "cannot write " + t.temp.string() + ": " + std::strerror(errno));
                return 0;
            }
        }
        size_t written = 0;
        // One write call may take only part of the chunk, so the loop goes on from where the last
        // one stopped.
        while (written < n) {
            ssize_t w = ::write(t.fd, data + written, n - written);
            if (w <= 0) {
                t.Force(HttpError::File, "cannot write " + t.temp.string() + ": " + std::strerror(errno));
                return 0;
            }
            written += static_cast<size_t>(w);
        }
    }
    t.received += static_cast<int64_t>(n);
    return n;
}

int OnProgress(void* user, curl_off_t dltotal, curl_off_t, curl_off_t, curl_off_t) {
    auto& t = *static_cast<Transfer*>(user);
    // libcurl passes 0 while the length is unknown; `total` then stays -1, which Finish and
    // Fraction read as "not announced".
    if (dltotal > 0) t.total = dltotal;
    return 0;
}

// libcurl reads exactly the announced length and only mentions, in its verbose text, bytes that came
// beyond it; those mean the server and we disagree about the body, so the body is not trusted.
int OnDebug(CURL*, curl_infotype type, char* data, size_t size, void* user) {
    if (type == CURLINFO_TEXT) {
        std::string_view text(data, size);
        if (text.find("Excess found") != std::string_view::npos) static_cast<Transfer*>(user)->excess = true;
    }
    return 0;
}

HttpError Classify(CURLcode code) {
    switch (code) {
        case CURLE_OK:
            return HttpError::None;
        case CURLE_UNSUPPORTED_PROTOCOL:
        case CURLE_URL_MALFORMAT:
            return HttpError::InvalidUrl;
        case CURLE_OPERATION_TIMEDOUT:
            return HttpError::Timeout;
        case CURLE_PARTIAL_FILE:
        case CURLE_FILESIZE_EXCEEDED:
        case CURLE_BAD_CONTENT_ENCODING:
            return HttpError::BadBody;
        case CURLE_WRITE_ERROR:
            return HttpError::File;
        case CURLE_COULDNT_RESOLVE_HOST:
        case CURLE_COULDNT_RESOLVE_PROXY:
        case CURLE_COULDNT_CONNECT:
        case CURLE_GOT_NOTHING:
        case CURLE_RECV_ERROR:
        case CURLE_SEND_ERROR:
        case CURLE_SSL_CONNECT_ERROR:
        case CURLE_PEER_FAILED_VERIFICATION:
        case CURLE_SSL_CACERT_BADFILE:
        case CURLE_TOO_MANY_REDIRECTS:
            return HttpError::Connect;
        default:
            return HttpError::Other;
    }
}

}  // namespace

const char* ToString(HttpError error) {
    switch (error) {
        case HttpError::None:
            return "none";
        case HttpError::InvalidUrl:
            return "invalid address";
        case HttpError::Connect:
            return "connection failed";
        case HttpError::Timeout:
            return "timed out";
        case HttpError::HttpStatus:
            return "HTTP error";
        case HttpError::BadBody:
            return "bad body";
        case HttpError::File:
            return "file error";
        case HttpError::Cancelled:
            return "cancelled";
        case HttpError::Other:
            return "failed";
    }
    return "failed";
}

// An unknown total gives 0 and an empty body counts as complete. Otherwise 50 of 200 gives 0.25,
// and the clamp keeps the result at 1 when more arrives than was announced.
double HttpProgress::Fraction() const {
    if (total < 0) return 0.0;
    if (total == 0) return 1.0;
    return std::clamp(static_cast<double>(received) / static_cast<double>(total), 0.0, 1.0);
}

struct HttpHandle::Core {
    CURLM* multi = nullptr;
    std::map<uint64_t, std::unique_ptr<Transfer>> transfers;
    std::vector<std::unique_ptr<Transfer>> graveyard;  // cancelled while a callback of theirs may be running
    uint64_t nextId = 1;
    bool polling = false;

    // An easy handle must leave the multi handle before it is cleaned up. Clearing the pointer
    // makes a second call do nothing.
    void Detach(Transfer& t) {
        if (t.easy) {
            curl_multi_remove_handle(multi, t.easy);
            curl_easy_cleanup(t.easy);
            t.easy = nullptr;
        }
    }

    // Removes the transfer from the map and from libcurl and hands ownership to the caller; null
    // when the id is unknown, for instance already finished or cancelled.
    std::unique_ptr<Transfer> Take(uint64_t id) {
        auto it = transfers.find(id);
        if (it == transfers.end()) return nullptr;
        auto t = std::move(it->second);
        transfers.erase(it);
        Detach(*t);
        return t;
    }

    // Outside Poll the transfer is destroyed on return. During Poll it is kept, because Poll may
    // still hold a reference to it.
    void Bury(std::unique_ptr<Transfer> t) {
        if (polling) graveyard.push_back(std::move(t));
    }

    void Cancel(uint64_t id) {
        auto t = Take(id);
        if (!t) return;
        t->CloseFile(false);
        Bury(std::move(t));
    }

    // Picks the outcome in order of precision: our own forced reason, then libcurl's code, then
    // the HTTP status, then the body length. A forced stop also shows up in libcurl as a write
    // error, so testing the code first would hide the cause.
    HttpResult Finish(Transfer& t) {
        HttpResult r;
        if (t.easy) curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &r.status);
        if (t.forced != HttpError::None) {
            r.error = t.forced;
            r.message = t.forcedMessage;
        } else if (t.code != CURLE_OK) {
            r.error = Classify(t.code);
            r.message = t.errorText[0] ? t.errorText : curl_easy_strerror(t.code);
        } else if (!StatusOk(r.status)) {
            // An error response without a body never reaches OnWrite, so its status is caught
            // here.
            r.error = HttpError::HttpStatus;
            r.message = "HTTP status " + std::to_string(r.status);
        } else if (t.excess || (t.total >= 0 && t.received != t.total)) {
            r.error = HttpError::BadBody;
            r.message = "body length differs from the announced " + std::to_string(t.total) + " bytes";
        }
        if (!r.Ok()) {
            t.CloseFile(false);
            return r;
        }
        if (!t.request.toFile.empty()) {
            // An empty body never calls OnWrite, so the file is created here to give the rename
            // something to move.
            if (t.fd < 0) t.fd = ::open(t.temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
            // The data is flushed to disk before the rename, so the final name is not given to a
            // file whose contents are still unwritten.
            const bool synced = t.fd >= 0 && ::fsync(t.fd) == 0;
            t.CloseFile(true);
            std::error_code ec;
            if (synced) std::filesystem::rename(t.temp, t.request.toFile, ec);
            if (!synced || ec) {
                // The descriptor is already closed here; this call only deletes the temporary
                // file.
                t.CloseFile(false);
                r.error = HttpError::File;
                r.message = "cannot store " + t.request.toFile.string();
                return r;
            }
            r.file = t.request.toFile;
        } else {
            r.body = std::move(t.body);
        }
        return r;
    }
};

HttpClient::HttpClient() : core_(std::make_shared<HttpHandle::Core>()) {
    static std::once_flag once;
    // libcurl's global setup runs once per process, however many clients are created.
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    core_->multi = curl_multi_init();
    previous_ = gCurrent;
    gCurrent = this;
}

// Open requests are dropped without calling onDone, and their temporary files are deleted. Every
// easy handle is detached before the multi handle is cleaned up, as libcurl requires.
HttpClient::~HttpClient() {
    for (auto& [id, t] : core_->transfers) {
        core_->Detach(*t);
        t->CloseFile(false);
    }
    core_->transfers.clear();
    curl_multi_cleanup(core_->multi);
    // Clients nest: destroying the current one makes the one before it current again.
    if (gCurrent == this) gCurrent = previous_;
}

HttpClient* HttpClient::Current() {
    return gCurrent;
}

HttpHandle HttpClient::Get(HttpRequest request) {
    auto t = std::make_unique<Transfer>();
    t->id = core_->nextId++;
    t->request = std::move(request);
    auto normalized = NormalizeWebUrl(t->request.url);
    if (!normalized) {
        // A rejected address gets no easy handle and is marked done at once. The next Poll
        // delivers the error, so onDone never runs inside Get.
        t->done = true;
        t->Force(HttpError::InvalidUrl, "not an http(s) address: " + t->request.url);
    } else {
        if (!t->request.toFile.empty()) {
            // The id in the suffix keeps two requests of this client for the same target apart:
            // the third request writes to the target name plus ".part3".
            t->temp = t->request.toFile;
            t->temp += ".part" + std::to_string(t->id);
        }
        CURL* e = curl_easy_init();
        t->easy = e;
        curl_easy_setopt(e, CURLOPT_URL, normalized->c_str());
        curl_easy_setopt(e, CURLOPT_PRIVATE, t.get());
        curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(e, CURLOPT_MAXREDIRS, 5L);
        curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
        curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
        // Loopback never goes through a proxy, whatever the environment says.
        curl_easy_setopt(e, CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
        curl_easy_setopt(e, CURLOPT_USERAGENT, "hall/0.1");
        curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS,
                         static_cast<long>(t->request.connectTimeoutSeconds * 1000));
        curl_easy_setopt(e, CURLOPT_LOW_SPEED_LIMIT, t->request.lowSpeedBytes);
        // Rounded to whole seconds with a minimum of 1, since 0 would turn libcurl's low-speed
        // check off: 2.6 becomes 3 and 0.2 becomes 1.
        curl_easy_setopt(e, CURLOPT_LOW_SPEED_TIME,
                         std::max(1L, static_cast<long>(t->request.lowSpeedSeconds + 0.5)));
        if (t->request.totalTimeoutSeconds > 0)
            curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, static_cast<long>(t->request.totalTimeoutSeconds * 1000));
        // Lets libcurl refuse a body whose announced length is over the limit; OnWrite covers
        // bodies that announce none.
        curl_easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(t->request.maxBytes));
        curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &OnWrite);
        curl_easy_setopt(e, CURLOPT_WRITEDATA, t.get());
        // libcurl calls OnProgress only when this is set to 0.
        curl_easy_setopt(e, CURLOPT_NOPROGRESS, 0L);
        curl_easy_setopt(e, CURLOPT_XFERINFOFUNCTION, &OnProgress);
        curl_easy_setopt(e, CURLOPT_XFERINFODATA, t.get());
        // OnDebug is called only in verbose mode, and Finish needs the excess flag it sets.
        // OnDebug also takes the place of libcurl's default output to stderr.
        curl_easy_setopt(e, CURLOPT_VERBOSE, 1L);
        curl_easy_setopt(e, CURLOPT_DEBUGFUNCTION, &OnDebug);
        curl_easy_setopt(e, CURLOPT_DEBUGDATA, t.get());
        curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t->errorText);
        curl_multi_add_handle(core_->multi, e);
    }
    const uint64_t id = t->id;
    core_->transfers.emplace(id, std::move(t));
    return HttpHandle(core_, id);
}

void HttpClient::Poll() {
    auto& core = *core_;
    if (core.polling) return;  // a callback that polls again would deliver out of order
    core.polling = true;
    int running = 0;
    curl_multi_perform(core.multi, &running);
    int left = 0;
    while (CURLMsg* msg = curl_multi_info_read(core.multi, &left)) {
        if (msg->msg != CURLMSG_DONE) continue;
        Transfer* t = nullptr;
        curl_easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, reinterpret_cast<char**>(&t));
        if (!t) continue;
        t->done = true;
        // The result is copied now because `msg` does not survive removal of its easy handle,
        // which happens further down.
        t->code = msg->data.result;
    }

    // Callbacks may add or remove map entries, so both loops walk this snapshot and look each id
    // up again. Ids grow with each Get, so delivery follows request order, and a request added by
    // a callback waits for the next Poll.
    std::vector<uint64_t> ids;
    ids.reserve(core.transfers.size());
    for (auto& [id, t] : core.transfers) ids.push_back(id);
    for (uint64_t id : ids) {
        auto it = core.transfers.find(id);
        if (it == core.transfers.end()) continue;
        Transfer& t = *it->second;
        // Finished transfers are skipped here; their last progress is sent just before onDone.
        if (t.done || (t.received == t.reportedReceived && t.total == t.reportedTotal)) continue;
        t.reportedReceived = t.received;
        t.reportedTotal = t.total;
        if (t.request.onProgress) {
            auto progress = t.request.onProgress;  // the callback may cancel its own request
            progress(HttpProgress{t.received, t.total});
        }
    }
    for (uint64_t id : ids) {
        auto it = core.transfers.find(id);
        if (it == core.transfers.end() || !it->second->done) continue;
        Transfer& t = *it->second;
        HttpResult result = core.Finish(t);
        // With no announced length the received count serves as the total: 500 bytes are reported
        // as 500 of 500, so the fraction ends at 1.
        const HttpProgress last{t.received, t.total < 0 ? t.received : t.total};
        auto onProgress = std::move(t.request.onProgress);
        auto onDone = std::move(t.request.onDone);
        // Removed before the callbacks run, so inside onDone the handle is no longer active and
        // cancelling it does nothing. Bury keeps the object alive, which the warning below needs
        // for its url.
        core.Bury(core.Take(id));
        if (!result.Ok()) {
            engine::log::Warn("http: {} failed: {} ({})", t.request.url, result.message,
                              ToString(result.error));
        }
        if (result.Ok() && onProgress &&
            (last.received != t.reportedReceived || last.total != t.reportedTotal))
            onProgress(last);
        if (onDone) onDone(result);
    }
    core.polling = false;
    // Emptied only here, when no callback is running and no reference to a buried transfer is
    // left.
    core.graveyard.clear();
}

size_t HttpClient::ActiveCount() const {
    return core_->transfers.size();
}

void HttpHandle::Cancel() {
    // Does nothing once the client is gone or the request has finished.
    if (auto core = core_.lock()) core->Cancel(id_);
}

bool HttpHandle::Active() const {
    auto core = core_.lock();
    return core && core->transfers.count(id_) > 0;
}

}  // namespace net
