/*
 * Accepts connections on a background thread, parses one request from each, records it and sends
 * back what the handler returns. The test's thread looks at the recorded requests through a mutex
 * and can sleep on a condition variable until the ones it expects are there. Each wait for a
 * socket to become readable also watches a pipe, which lets the destructor interrupt it. Socket
 * descriptors belong to the server, not to the streams that use them, and a stream is destroyed
 * before its descriptor is closed.
 */
#pragma once
// A small HTTP/1.1 server for tests: 127.0.0.1 on an ephemeral port, one thread, one request
// per connection. It is bounded (request size, number of requests, lifetime) and stops by
// itself; the destructor stops it at once. Connections are plain unless a stream factory wraps
// them (LocalTlsServer.h serves https).
#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace testkit {

struct HttpExchange {
    // The path is the request target as sent, with any query string still on it.
    std::string method, path, body;
    std::string head;  // the request line and headers as sent, without the final blank line
};

struct HttpReply {
    int status = 200;
    std::string body;
    std::vector<std::pair<std::string, std::string>> headers;
    bool sendLength = true;  // false: no Content-Length, the body ends when the connection does
    // The connection then stays open until the server is destroyed.
    bool hang = false;       // read the request, never answer
};

inline HttpReply reply(int status, std::string body) {
    HttpReply r;
    r.status = status;
    r.body = std::move(body);
    return r;
}

// How one connection's bytes travel. The plain one is the socket itself.
class Stream {
public:
    // The descriptor is borrowed: the server closes it after destroying the stream.
    explicit Stream(int fd) : fd_(fd) {}
    virtual ~Stream() = default;
    virtual bool accept() { return true; }
    // Bytes already received and waiting, beyond what the socket shows.
    virtual bool buffered() const { return false; }
    // Zero means the peer closed and a negative value an error or timeout; readSome treats both as
    // the end.
    virtual long receive(char* buf, size_t n) { return long(::recv(fd_, buf, n, 0)); }
    virtual long transmit(const char* buf, size_t n) {
        // MSG_NOSIGNAL turns a write to a client that hung up into an error instead of a SIGPIPE
        // that would end the test program.
        return long(::send(fd_, buf, n, MSG_NOSIGNAL));
    }

protected:
    int fd_;
};

class LocalHttpServer {
public:
    using Handler = std::function<HttpReply(const HttpExchange&)>;
    using StreamFactory = std::function<std::unique_ptr<Stream>(int fd)>;

    // When binding or listening fails, port() stays 0 and no thread starts. The handler runs on
    // the server's thread, so state it shares with the test needs its own protection.
    explicit LocalHttpServer(Handler handler, double lifetimeSeconds = 30, int maxRequests = 200,
                             StreamFactory streams = {})
        : handler_(std::move(handler)), maxRequests_(maxRequests), streams_(std::move(streams)) {
        listen_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        int one = 1;
        ::setsockopt(listen_, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // Port 0 lets the kernel choose a free one; getsockname then tells which.
        addr.sin_port = 0;
        socklen_t len = sizeof addr;
        if (::bind(listen_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 ||
            ::listen(listen_, 16) != 0 ||
            ::getsockname(listen_, reinterpret_cast<sockaddr*>(&addr), &len) != 0)
            return;
        port_ = ntohs(addr.sin_port);
        if (::pipe2(wake_, O_CLOEXEC) != 0) return;
        deadline_ = Clock::now() + std::chrono::duration_cast<Clock::duration>(
                                       std::chrono::duration<double>(lifetimeSeconds));
        // Started last, because run() reads the listening socket, the pipe and the deadline
        // without a lock.
        thread_ = std::thread([this] { run(); });
    }

    // The flag is set before the byte is written, so the woken thread finds it. Nothing reads that
    // byte back, so the pipe stays readable and later polls return at once too. The join must come
    // before held_ and heldFds_ are touched, as no lock guards them. Held streams go before their
    // descriptors because a stream's destructor may still write, as a TLS shutdown does.
    ~LocalHttpServer() {
        stop_ = true;
        if (wake_[1] >= 0) (void)!::write(wake_[1], "x", 1);
        if (thread_.joinable()) thread_.join();
        held_.clear();
        for (int fd : heldFds_) ::close(fd);
        for (int fd : {listen_, wake_[0], wake_[1]})
            if (fd >= 0) ::close(fd);
    }

    int port() const { return port_; }
    std::string url(const std::string& path = "") const {
        return std::string(streams_ ? "https" : "http") + "://127.0.0.1:" + std::to_string(port_) +
               path;
    }
    // Returns a copy, so the caller can walk it while the server keeps adding.
    std::vector<HttpExchange> requests() const {
        std::lock_guard lock(mutex_);
        return requests_;
    }
    // Blocks until the requests received so far satisfy `ready`, at most `maxSeconds`.
    bool waitFor(const std::function<bool(const std::vector<HttpExchange>&)>& ready,
                 double maxSeconds = 10) {
        std::unique_lock lock(mutex_);
        // The predicate is tested before the first wait, so requests that came earlier count. It
        // runs with mutex_ held and must not call requests(), which would lock it again. The
        // result is false if the time runs out first.
        return arrived_.wait_for(lock, std::chrono::duration<double>(maxSeconds),
                                 [&] { return ready(requests_); });
    }
    bool waitForPath(const std::string& path, double maxSeconds = 10) {
        return waitFor(
            [&](const auto& list) {
                // The match is exact: "/a" does not match "/a?x=1".
                return std::any_of(list.begin(), list.end(),
                                   [&](const HttpExchange& e) { return e.path == path; });
            },
            maxSeconds);
    }

    // A port on which nothing listens (bound and released at once).
    static int closedPort() {
        int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t len = sizeof addr;
        ::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
        ::close(fd);
        return ntohs(addr.sin_port);
    }

private:
    using Clock = std::chrono::steady_clock;
    static constexpr size_t kMaxHead = 64 * 1024, kMaxBody = 1 << 20;

    int msLeft() const {
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline_ - Clock::now());
        // Clamped at zero because poll takes a negative timeout as waiting without end.
        return int(std::max<int64_t>(0, left.count()));
    }

    // Waits for `fd` to be readable; false on stop, the lifetime's end or `maxMs`.
    bool readable(int fd, int maxMs) {
        pollfd fds[2] = {{fd, POLLIN, 0}, {wake_[0], POLLIN, 0}};
        // The lifetime caps each wait: with 500 ms left, a limit of 2000 waits 500.
        int n = ::poll(fds, 2, std::min(maxMs, msLeft()));
        // The wake pipe wins over a ready socket. A hangup counts as readable, so that the next
        // receive sees the end of the connection.
        return n > 0 && !(fds[1].revents & POLLIN) && (fds[0].revents & (POLLIN | POLLHUP));
    }

    void run() {
        for (int served = 0; served < maxRequests_ && !stop_ && msLeft() > 0;) {
            // A false result goes back to the loop's conditions, which end the thread after a stop
            // or at the deadline.
            if (!readable(listen_, msLeft())) continue;
            int client = ::accept4(listen_, nullptr, nullptr, SOCK_CLOEXEC);
            if (client < 0) continue;
            // Counts accepted connections, including those that fail before a full request is
            // read.
            ++served;
            // Two seconds for each blocking send or receive. These calls don't watch the wake
            // pipe, so without a limit a stalled client could hold up the destructor's join.
            timeval limit{2, 0};
            ::setsockopt(client, SOL_SOCKET, SO_SNDTIMEO, &limit, sizeof limit);
            ::setsockopt(client, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
            std::unique_ptr<Stream> stream =
                streams_ ? streams_(client) : std::make_unique<Stream>(client);
            HttpExchange ex;
            if (!stream->accept() || !readRequest(client, *stream, ex)) {
                stream.reset();
                ::close(client);
                continue;
            }
            {
                // Recorded before the handler runs, so waitFor can return before the reply is
                // sent. The lock is released first, which lets the handler call requests().
                std::lock_guard lock(mutex_);
                requests_.push_back(ex);
            }
            arrived_.notify_all();
            HttpReply reply = handler_(ex);
            if (reply.hang) {
                // Keeping both the stream and its descriptor leaves the client waiting on an open
                // connection while the loop serves others.
                held_.push_back(std::move(stream));
                heldFds_.push_back(client);
                continue;
            }
            writeAll(*stream, head(reply) + reply.body);
            stream.reset();
            ::close(client);
        }
    }

    bool readRequest(int fd, Stream& stream, HttpExchange& ex) {
        std::string data;
        size_t headEnd;
        while ((headEnd = data.find("\r\n\r\n")) == std::string::npos) {
            // The size is checked before each read, so the head can pass kMaxHead by at most one
            // read of 4096 bytes.
            if (data.size() > kMaxHead || !readSome(fd, stream, data)) return false;
        }
        std::string head = data.substr(0, headEnd);
        ex.head = head;
        size_t sp1 = head.find(' '), sp2 = head.find(' ', sp1 + 1);
        if (sp1 == std::string::npos || sp2 == std::string::npos) return false;
        ex.method = head.substr(0, sp1);
        // For "POST /a HTTP/1.1" the spaces are at 4 and 7, which gives "POST" and "/a".
        ex.path = head.substr(sp1 + 1, sp2 - sp1 - 1);
        // Header names are case-insensitive, so the search uses a lowered copy; its positions hold
        // for the original too.
        std::string lower = head;
        std::transform(lower.begin(), lower.end(), lower.begin(),
                       [](unsigned char c) { return char(std::tolower(c)); });
        // The leading line break ties the match to the start of a header line. The pattern is 17
        // characters long, and stoul skips the space after the colon. Without this header the body
        // is taken as empty.
        size_t length = 0, at = lower.find("\r\ncontent-length:");
        if (at != std::string::npos) length = std::stoul(head.substr(at + 17));
        if (length > kMaxBody) return false;
        // What remains after the blank line is the part of the body that came along with the head.
        data.erase(0, headEnd + 4);
        while (data.size() < length)
            if (!readSome(fd, stream, data)) return false;
        ex.body = data.substr(0, length);
        return true;
    }

    bool readSome(int fd, Stream& stream, std::string& data) {
        // Buffered bytes are checked first: a TLS layer may already hold data for which the socket
        // would never become readable again.
        if (!stream.buffered() && !readable(fd, 2000)) return false;
        char buf[4096];
        long n = stream.receive(buf, sizeof buf);
        if (n <= 0) return false;
        data.append(buf, size_t(n));
        return true;
    }

    static std::string head(const HttpReply& r) {
        std::string h = "HTTP/1.1 " + std::to_string(r.status) + " Test\r\nConnection: close\r\n";
        // Without a length the client reads the body until the connection closes.
        if (r.sendLength) h += "Content-Length: " + std::to_string(r.body.size()) + "\r\n";
        for (const auto& [k, v] : r.headers) h += k + ": " + v + "\r\n";
        return h + "\r\n";
    }

    static void writeAll(Stream& stream, const std::string& data) {
        for (size_t sent = 0; sent < data.size();) {
            // One call may take only part of the data, so the loop continues from what was sent.
            long n = stream.transmit(data.data() + sent, data.size() - sent);
            if (n <= 0) return;  // the client went away (e.g. it refused a large body)
            sent += size_t(n);
        }
    }

    Handler handler_;
    int maxRequests_;
    int listen_ = -1, port_ = 0;
    int wake_[2] = {-1, -1};
    Clock::time_point deadline_;
    std::atomic<bool> stop_{false};
    std::thread thread_;
    StreamFactory streams_;
    // Filled by the server's thread and emptied by the destructor after the join.
    std::vector<std::unique_ptr<Stream>> held_;
    std::vector<int> heldFds_;
    // Guards requests_; mutable so that the const requests() can lock it.
    mutable std::mutex mutex_;
    std::condition_variable arrived_;
    std::vector<HttpExchange> requests_;
};

}  // namespace testkit
