/*
 * Runs HTTP requests on one background thread and hands the results back on the thread that asks
 * for them. send queues a job, the worker drives it through a curl multi handle and puts the
 * response in done_, and deliverCompletions runs the callbacks. The queues, inFlight_ and
 * stopping_ are shared under mutex_. callbacks_ and nextId_ have no lock, so send, cancel and
 * deliverCompletions must not run at the same time as each other. The curl handles belong to the
 * worker until it has been joined.
 */
#include "engine/net/HttpClient.h"

#include <curl/curl.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>

#include <algorithm>
#include <cctype>
#include <chrono>

#include "engine/core/ErrorGuard.h"

namespace engine {

// responseOf passes curl's codes on as plain integers, so these constants must keep curl's values
// for callers to compare against.
static_assert(int(kHttpErrorRefusedScheme) == int(CURLE_UNSUPPORTED_PROTOCOL));
static_assert(int(kHttpErrorTimedOut) == int(CURLE_OPERATION_TIMEDOUT));
static_assert(int(kHttpErrorTooManyRedirects) == int(CURLE_TOO_MANY_REDIRECTS));
static_assert(int(kHttpErrorUntrustedPeer) == int(CURLE_PEER_FAILED_VERIFICATION));
static_assert(int(kHttpErrorBodyTooLarge) == int(CURLE_FILESIZE_EXCEEDED));

namespace {

// curl's global setup is shared by the whole process, so the flag is not a member of the client.
std::once_flag gCurlInit;

std::string lowerHead(const std::string& url) {
    std::string head = url.substr(0, 8);
    std::transform(head.begin(), head.end(), head.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    return head;
}

bool isSecureAddress(const std::string& url) { return lowerHead(url).rfind("https://", 0) == 0; }

bool isWebAddress(const std::string& url) {
    return isSecureAddress(url) || lowerHead(url).rfind("http://", 0) == 0;
}

// curl holds raw pointers to this object, its errorText and its postFields, so it must stay at one
// address until the easy handle is cleaned up. Holding it by unique_ptr ensures that even when the
// map rehashes.
struct Transfer {
    HttpClient::RequestId id = 0;
    CURL* easy = nullptr;
    std::string body;
    std::string postFields;
    size_t cap = 0;
    bool overflow = false;
    char errorText[CURL_ERROR_SIZE] = {};
};

size_t onData(char* data, size_t size, size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    size_t len = size * count;
    // body never grows past cap, so the subtraction cannot wrap. With a cap of 10 and 8 bytes
    // held, a chunk of 3 exceeds the 2 left and is refused whole.
    if (len > t->cap - t->body.size()) {
        t->overflow = true;
        return 0;  // aborts the transfer
    }
    t->body.append(data, len);
    return len;
}

// Escaping keeps separators inside a value apart from the real ones: a="1&2" and b="x y" give
// a=1%262&b=x%20y.
std::string encodeForm(CURL* easy, const std::vector<std::pair<std::string, std::string>>& form) {
    std::string out;
    for (const auto& [key, value] : form) {
        char* k = curl_easy_escape(easy, key.data(), int(key.size()));
        char* v = curl_easy_escape(easy, value.data(), int(value.size()));
        if (!out.empty()) out += '&';
        out += std::string(k ? k : "") + "=" + (v ? v : "");
        curl_free(k);
        curl_free(v);
    }
    return out;
}

}  // namespace

struct HttpClient::Worker {
    CURLM* multi = nullptr;
    std::unordered_map<CURL*, std::unique_ptr<Transfer>> transfers;

    // Configures one transfer; false when the transport refused an option.
    static bool configure(Transfer& t, const HttpRequest& r, const std::string& userAgent) {
        CURL* e = t.easy;
        bool ok = true;
        // One refused option makes the result false for good, even if later options are accepted.
        auto set = [&](CURLcode c) { ok = ok && c == CURLE_OK; };
        set(curl_easy_setopt(e, CURLOPT_URL, r.url.c_str()));
        set(curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https"));
        // What came over https never continues in plain text.
        set(curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR,
                             isSecureAddress(r.url) ? "https" : "http,https"));
        set(curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L));
        set(curl_easy_setopt(e, CURLOPT_MAXREDIRS, 3L));
        set(curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L));
        // The local machine is never reached through a proxy.
        set(curl_easy_setopt(e, CURLOPT_NOPROXY, "localhost,127.0.0.1,::1"));
        set(curl_easy_setopt(e, CURLOPT_USERAGENT, userAgent.c_str()));
        // Compressed replies are inflated by curl; the cap in onData counts the inflated bytes.
        set(curl_easy_setopt(e, CURLOPT_ACCEPT_ENCODING, ""));
        set(curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, onData));
        set(curl_easy_setopt(e, CURLOPT_WRITEDATA, &t));
        set(curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t.errorText));
        set(curl_easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, curl_off_t(t.cap)));
        if (!r.extraTrustedPem.empty()) {
            // curl makes its own copy, since the request is destroyed with its batch of jobs while
            // the transfer runs on.
            curl_blob pem{const_cast<char*>(r.extraTrustedPem.data()), r.extraTrustedPem.size(),
                          CURL_BLOB_COPY};
            set(curl_easy_setopt(e, CURLOPT_CAINFO_BLOB, &pem));
        }
        if (r.timeoutSeconds > 0) {
            // At least 1 ms, because a part of a millisecond would truncate to 0, which curl reads
            // as no time limit.
            long ms = std::max(1L, long(r.timeoutSeconds * 1000));
            set(curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, ms));
            set(curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, ms));
        }
        if (r.method == HttpRequest::Method::Post) {
            // Kept in the Transfer because curl does not copy POSTFIELDS and reads it while
            // sending.
            t.postFields = encodeForm(e, r.form);
            set(curl_easy_setopt(e, CURLOPT_POST, 1L));
            set(curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE, long(t.postFields.size())));
            set(curl_easy_setopt(e, CURLOPT_POSTFIELDS, t.postFields.c_str()));
        } else {
            set(curl_easy_setopt(e, CURLOPT_HTTPGET, 1L));
        }
        return ok;
    }

    static HttpResponse responseOf(Transfer& t, CURLcode code) {
        HttpResponse r;
        // The abort in onData reaches curl as a write error; the flag turns it back into the real
        // cause.
        if (t.overflow) code = CURLE_FILESIZE_EXCEEDED;
        // CURLE_OK means only that a reply arrived: a 404 comes through here too, with its status
        // and body.
        if (code == CURLE_OK) {
            curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &r.status);
            r.body = std::move(t.body);
            return r;
        }
        r.errorCode = int(code);
        r.error = t.errorText[0] ? t.errorText : curl_easy_strerror(code);
        if (t.overflow) r.error = "reply body larger than " + std::to_string(t.cap) + " bytes";
        return r;
    }

    // Takes the handle out of the multi before freeing it, and frees the Transfer last because
    // curl points into it. Runs on the worker, or in the destructor after the join.
    void drop(CURL* easy) {
        curl_multi_remove_handle(multi, easy);
        curl_easy_cleanup(easy);
        transfers.erase(easy);
    }
};

HttpClient::HttpClient(std::string userAgent) : userAgent_(std::move(userAgent)) {}

HttpClient::~HttpClient() {
    if (worker_) {
        {
            std::lock_guard lock(mutex_);
            // The wakeup spares the join a poll of up to a second. Only after the join may this
            // thread touch the transfers. Requests still open end without their callbacks being
            // run.
            stopping_ = true;
        }
        curl_multi_wakeup(worker_->multi);
        thread_.join();
        while (!worker_->transfers.empty()) worker_->drop(worker_->transfers.begin()->first);
        curl_multi_cleanup(worker_->multi);
    }
    // Callbacks may hold game objects: release them while the rest of the engine still stands.
    callbacks_.clear();
}

HttpClient::RequestId HttpClient::send(HttpRequest request, HttpCallback callback) {
    RequestId id = nextId_++;
    callbacks_[id] = std::move(callback);
    if (!isWebAddress(request.url)) {
        // The refusal goes through done_ like any other response, so the callback never runs
        // inside send. inFlight_ was not raised for it, which is why finish, which lowers it, is
        // not used.
        HttpResponse refused;
        refused.errorCode = kHttpErrorRefusedScheme;
        refused.error = "only http and https addresses are fetched";
        std::lock_guard lock(mutex_);
        done_.push_back({id, std::move(refused)});
        doneChanged_.notify_all();
        return id;
    }
    if (!worker_) startWorker();
    {
        std::lock_guard lock(mutex_);
        incoming_.push_back({id, std::move(request)});
        // Counted under the same lock as the push, so the worker cannot finish the job before it
        // is counted.
        ++inFlight_;
    }
    curl_multi_wakeup(worker_->multi);
    return id;
}

void HttpClient::cancel(RequestId id) {
    // Erasing the callback is enough to silence the request, even if its response is already in
    // done_. The worker is told only so that it can stop the transfer. An unknown or already
    // delivered id does nothing.
    if (!callbacks_.erase(id) || !worker_) return;
    {
        std::lock_guard lock(mutex_);
        cancelled_.push_back(id);
    }
    curl_multi_wakeup(worker_->multi);
}

void HttpClient::deliverCompletions() {
    std::deque<Done> ready;
    {
        std::lock_guard lock(mutex_);
        // Swapping the queue out lets callbacks run without the lock, so they can call send or
        // cancel themselves. A response that arrives meanwhile waits for the next call.
        ready.swap(done_);
    }
    for (auto& d : ready) {
        auto it = callbacks_.find(d.id);
        if (it == callbacks_.end()) continue;  // cancelled
        HttpCallback callback = std::move(it->second);
        // Erased before the call, so a callback runs at most once and may change callbacks_
        // freely.
        callbacks_.erase(it);
        if (callback) guarded([&] { callback(d.response); });
    }
}

// Also returns early, with false, when nothing is in flight and nothing is done. It runs no
// callbacks; that is left to deliverCompletions.
bool HttpClient::waitForCompletion(double maxSeconds) {
    std::unique_lock lock(mutex_);
    doneChanged_.wait_for(lock, std::chrono::duration<double>(maxSeconds),
                          [&] { return !done_.empty() || inFlight_ == 0; });
    return !done_.empty();
}

// A set online_ overrides the check. Otherwise one running, non-loopback interface with an IPv4 or
// IPv6 address is enough; no host is contacted.
bool HttpClient::isInternetConnectionAvailable() const {
    if (online_) return *online_;
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) return false;
    bool up = false;
    for (ifaddrs* a = list; a && !up; a = a->ifa_next) {
        if (!a->ifa_addr || (a->ifa_flags & IFF_LOOPBACK)) continue;
        if (!(a->ifa_flags & IFF_UP) || !(a->ifa_flags & IFF_RUNNING)) continue;
        up = a->ifa_addr->sa_family == AF_INET || a->ifa_addr->sa_family == AF_INET6;
    }
    freeifaddrs(list);
    return up;
}

// Storing the response and lowering the count under one lock keeps a waiter from seeing zero in
// flight before the response is there.
void HttpClient::finish(RequestId id, HttpResponse response) {
    std::lock_guard lock(mutex_);
    done_.push_back({id, std::move(response)});
    --inFlight_;
    doneChanged_.notify_all();
}

void HttpClient::startWorker() {
    std::call_once(gCurlInit, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    // worker_ must be set before the thread starts, since the thread dereferences it at once.
    worker_ = std::make_unique<Worker>();
    worker_->multi = curl_multi_init();
    thread_ = std::thread([this] {
        Worker& w = *worker_;
        for (;;) {
            std::deque<Job> jobs;
            std::vector<RequestId> cancels;
            {
                std::lock_guard lock(mutex_);
                if (stopping_) return;
                jobs.swap(incoming_);
                cancels.swap(cancelled_);
            }
            // New jobs come before cancellations: a request sent and cancelled between two rounds
            // is in both queues, and its cancellation must find the transfer.
            for (auto& job : jobs) {
                auto t = std::make_unique<Transfer>();
                t->id = job.id;
                t->cap = job.request.maxBodyBytes;
                t->easy = curl_easy_init();
                if (!t->easy || !Worker::configure(*t, job.request, userAgent_) ||
                    curl_multi_add_handle(w.multi, t->easy) != CURLM_OK) {
                    HttpResponse failed;
                    failed.errorCode = CURLE_FAILED_INIT;
                    failed.error = "the transfer could not be set up";
                    // The handle never joined the multi here, so it is cleaned up directly and not
                    // through drop.
                    if (t->easy) curl_easy_cleanup(t->easy);
                    finish(job.id, std::move(failed));
                    continue;
                }
                CURL* easy = t->easy;
                w.transfers[easy] = std::move(t);
            }
            for (RequestId id : cancels) {
                auto it = std::find_if(w.transfers.begin(), w.transfers.end(),
                                       [&](const auto& kv) { return kv.second->id == id; });
                if (it == w.transfers.end()) continue;  // already finished
                w.drop(it->first);
                std::lock_guard lock(mutex_);
                // A request leaves the count once, here or in finish; one that has already
                // finished is skipped above.
                --inFlight_;
                doneChanged_.notify_all();
            }
            int running = 0;
            curl_multi_perform(w.multi, &running);
            int left = 0;
            while (CURLMsg* msg = curl_multi_info_read(w.multi, &left)) {
                if (msg->msg != CURLMSG_DONE) continue;
                CURL* easy = msg->easy_handle;
                CURLcode code = msg->data.result;
                auto it = w.transfers.find(easy);
                if (it == w.transfers.end()) continue;
                RequestId id = it->second->id;
                // The id, code and response are taken out first, because drop destroys the
                // Transfer and removing the handle invalidates msg.
                HttpResponse response = Worker::responseOf(*it->second, code);
                w.drop(easy);
                finish(id, std::move(response));
            }
            // Sleeps until there is socket activity, a wakeup or one second has passed. A wakeup
            // sent before the poll begins makes it return at once, so new work is not left
            // waiting.
            curl_multi_poll(w.multi, nullptr, 0, 1000, nullptr);
        }
    });
}

}  // namespace engine
