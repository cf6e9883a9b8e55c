#pragma once
// Asynchronous HTTP: transfers run on a worker thread (libcurl multi); their completions wait
// in a queue until the main thread delivers them at the start of a frame, so callbacks never
// race game code. Only http and https addresses are fetched (an https request follows
// redirects to https only), and a reply body is capped, also after decompression.
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <unordered_map>
#include <utility>
#include <vector>

namespace engine {

// Error codes of failed transfers (0: the transfer completed, whatever its status).
enum HttpError : int {
    kHttpOk = 0,
    kHttpErrorRefusedScheme = 1,  // not an http or https address
    kHttpErrorTimedOut = 28,
    kHttpErrorTooManyRedirects = 47,
    kHttpErrorUntrustedPeer = 60,  // https: the server's certificate is not trusted
    kHttpErrorBodyTooLarge = 63,   // also a compressed body that inflates past the cap
    // Any other non-zero value is the transport's own code (connection refused, DNS, TLS...).
};

struct HttpRequest {
    enum class Method { Get, Post };
    Method method = Method::Get;
    std::string url;
    // POST only: sent url-encoded as application/x-www-form-urlencoded.
    std::vector<std::pair<std::string, std::string>> form;
    double timeoutSeconds = 10;
    size_t maxBodyBytes = 8u << 20;
    // Tests only: also trust these PEM certificates (a local TLS server's own). The game never
    // sets it: https is checked against the system's certificates.
    std::string extraTrustedPem;
};

struct HttpResponse {
    long status = 0;    // the HTTP status; 0 when no reply arrived
    std::string body;   // the whole reply body, kept in memory
    int errorCode = 0;  // non-zero: the transfer failed (see HttpError)
    std::string error;  // what went wrong, for console lines
};

using HttpCallback = std::function<void(const HttpResponse&)>;

class HttpClient {
public:
    using RequestId = uint64_t;

    // Every request names `userAgent` (the app) as its sender.
    explicit HttpClient(std::string userAgent);
    // Stops the worker and drops every pending callback: none runs after this.
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    // Queues a transfer; the callback runs later on the main thread, from deliverCompletions.
    // A refused address also reports through the callback, never from inside send.
    RequestId send(HttpRequest request, HttpCallback callback);
    // The callback of a cancelled request never runs.
    void cancel(RequestId id);
    // Runs the callbacks of finished transfers, each through the error guard.
    void deliverCompletions();
    // Requests whose callback has not run yet.
    size_t pending() const { return callbacks_.size(); }

    // Blocks until a finished transfer waits for delivery or nothing is pending, at most
    // `maxSeconds`. For tests and tools: the game never blocks on the network.
    bool waitForCompletion(double maxSeconds);

    // Whether an internet connection looks available: a network interface other than
    // loopback is up. Cheap (no traffic), so it can be asked from a frame.
    bool isInternetConnectionAvailable() const;
    // Fixes the answer above (tests, the offline switch); nullopt asks the system again.
    void setConnectivityOverride(std::optional<bool> online) { online_ = online; }

private:
    struct Job {
        RequestId id;
        HttpRequest request;
    };
    struct Done {
        RequestId id;
        HttpResponse response;
    };
    struct Worker;

    void startWorker();
    void finish(RequestId id, HttpResponse response);  // worker thread

    // Main thread only.
    std::unordered_map<RequestId, HttpCallback> callbacks_;
    RequestId nextId_ = 1;
    std::optional<bool> online_;

    // Shared with the worker, under mutex_.
    mutable std::mutex mutex_;
    std::condition_variable doneChanged_;
    std::deque<Job> incoming_;
    std::vector<RequestId> cancelled_;
    std::deque<Done> done_;
    size_t inFlight_ = 0;  // sent and not yet finished by the worker
    bool stopping_ = false;

    const std::string userAgent_;
    std::unique_ptr<Worker> worker_;
    std::thread thread_;
};

}  // namespace engine
