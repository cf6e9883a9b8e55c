// The engine's HTTP client against a real server on 127.0.0.1: transfers, failures with their
// error codes, delivery on the main thread inside a frame, and nothing after cancel or teardown.
#include <gtest/gtest.h>
#include <zlib.h>

#include <memory>
#include <optional>
#include <thread>

#include "engine/net/HttpClient.h"
#include "engine/net/Md5.h"
#include "support/Driver.h"
#include "support/LocalHttpServer.h"
#include "support/LocalTlsServer.h"

using engine::HttpRequest;
using engine::HttpResponse;
using testkit::HttpExchange;
using testkit::HttpReply;
using testkit::LocalHttpServer;

namespace {

// Waits (bounded) for every pending request, delivering with zero-length frames.
void settle(testkit::Driver& d) {
    // Each round waits for a transfer to finish and then runs a frame, since only a frame runs
    // callbacks. After 50 rounds it gives up, so a request that never completes fails the caller's
    // checks instead of hanging the test.
    auto& http = d.rt().http();
    for (int i = 0; i < 50 && http.pending() > 0; ++i) {
        http.waitForCompletion(10);
        d.rt().frame(0);
    }
}

// Sends one request and returns what its callback saw.
std::optional<HttpResponse> fetch(testkit::Driver& d, HttpRequest request) {
    // Stays empty if the callback never ran, which is why callers assert on it before reading. The
    // callback writes to this local by reference, so the request is settled before returning.
    std::optional<HttpResponse> got;
    d.rt().http().send(std::move(request), [&](const HttpResponse& r) { got = r; });
    settle(d);
    return got;
}

// Everything but the address keeps its default; callers then change the method, form, timeout or
// trusted certificate.
HttpRequest get(const std::string& url) {
    HttpRequest r;
    r.url = url;
    return r;
}

// Compresses in a single call. That works because the output buffer is sized by deflateBound,
// which is enough for one Z_FINISH to complete the stream.
std::string gzipped(const std::string& text) {
    z_stream z{};
    deflateInit2(&z, 9, Z_DEFLATED, 15 + 16, 9, Z_DEFAULT_STRATEGY);  // +16: gzip framing
    // Has to follow deflateInit2, as the bound depends on the settings chosen there, gzip header
    // included.
    std::string out(deflateBound(&z, uLong(text.size())), '\0');
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(text.data()));
    z.avail_in = uInt(text.size());
    z.next_out = reinterpret_cast<Bytef*>(out.data());
    z.avail_out = uInt(out.size());
    deflate(&z, Z_FINISH);
    // The bound is a worst case; the unused tail must be cut off or it would be sent as part of
    // the body.
    out.resize(z.total_out);
    deflateEnd(&z);
    return out;
}

// The target may be a full address or just a path, which the client resolves against the address
// it asked for.
HttpReply redirect(const std::string& to) {
    HttpReply r = testkit::reply(302, "");
    r.headers = {{"Location", to}};
    return r;
}

}  // namespace

TEST(HttpTransfer, GetAndPostReachTheServerAndCompleteWithStatusAndBody) {
    // The reply repeats the method and body the server received, so the client's result also
    // proves what was sent. A GET without a body therefore answers "GET " with a trailing space.
    LocalHttpServer server([](const HttpExchange& ex) {
        if (ex.path == "/missing") return testkit::reply(404, "not here");
        return testkit::reply(200, ex.method + " " + ex.body);
    });
    struct Case {
        HttpRequest::Method method;
        std::string path;
        std::vector<std::pair<std::string, std::string>> form;
        // Names and values are percent-encoded separately: the pair "a b" and "c&d" becomes
        // a%20b=c%26d. An unescaped & would start a new field.
        std::string sentBody;
        long status;
        std::string replyBody;
    };
    const Case cases[] = {
        {HttpRequest::Method::Get, "/icon.png", {}, "", 200, "GET "},
        {HttpRequest::Method::Post,
         "/goods/goodsinfo?",
         {{"platform", "2"}, {"a b", "c&d"}},
         "platform=2&a%20b=c%26d",
         200,
         "POST platform=2&a%20b=c%26d"},
        // Another status is a completed transfer, not a failure.
        {HttpRequest::Method::Get, "/missing", {}, "", 404, "not here"},
    };
    for (const auto& c : cases) {
        testkit::Driver d;
        HttpRequest r = get(server.url(c.path));
        r.method = c.method;
        r.form = c.form;
        auto got = fetch(d, r);
        ASSERT_TRUE(got) << c.path;
        EXPECT_EQ(got->errorCode, 0) << c.path << " " << got->error;
        EXPECT_EQ(got->status, c.status) << c.path;
        EXPECT_EQ(got->body, c.replyBody) << c.path;
        // The server outlives the cases, and the fetch has finished by now, so the newest exchange
        // belongs to this case.
        auto seen = server.requests().back();
        EXPECT_EQ(seen.method, c.method == HttpRequest::Method::Get ? "GET" : "POST");
        EXPECT_EQ(seen.path, c.path);
        EXPECT_EQ(seen.body, c.sentBody);
    }
}

TEST(HttpTransfer, RequestsNameTheAppAsTheirSender) {
    LocalHttpServer server([](const HttpExchange&) { return testkit::reply(200, "ok"); });
    testkit::Driver d({.appName = "engine-test"});
    ASSERT_TRUE(fetch(d, get(server.url("/who"))));
    // Line breaks on both sides make this match a complete header line, so a longer agent name
    // that merely starts with the app's name fails.
    EXPECT_NE(server.requests().back().head.find("\r\nUser-Agent: engine-test\r\n"),
              std::string::npos)
        << server.requests().back().head;
}

TEST(HttpTransfer, FailuresReportANonZeroErrorCodeAndNoReply) {
    // Taken from a default request so the server's bodies follow the client's limit. The next line
    // pins it to 8 MiB, 8388608 bytes.
    const size_t kCap = HttpRequest{}.maxBodyBytes;
    ASSERT_EQ(kCap, size_t(8) << 20);
    LocalHttpServer server([&](const HttpExchange& ex) {
        HttpReply r;
        if (ex.path == "/hang") r.hang = true;
        if (ex.path == "/huge") r.body.assign(kCap + 1, 'x');
        // The same oversized body without an announced length, so the client can notice the excess
        // only by counting what arrives.
        if (ex.path == "/huge-unsized") r.body.assign(kCap + 1, 'x'), r.sendLength = false;
        if (ex.path == "/to-file") r.status = 302, r.headers = {{"Location", "file:///etc/passwd"}};
        return r;
    });
    // A connection that cannot be made. Its exact code is left open, and the table marks that with
    // -1.
    const std::string closed = "http://127.0.0.1:" + std::to_string(LocalHttpServer::closedPort());
    struct Case {
        std::string url;
        double timeout;
        int code;  // -1: any non-zero code
    };
    const Case cases[] = {
        {"file:///etc/passwd", 10, engine::kHttpErrorRefusedScheme},
        {"ftp://127.0.0.1/x", 10, engine::kHttpErrorRefusedScheme},
        {"", 10, engine::kHttpErrorRefusedScheme},
        {server.url("/to-file"), 10, engine::kHttpErrorRefusedScheme},  // no redirect out of http
        {server.url("/hang"), 0.2, engine::kHttpErrorTimedOut},
        {server.url("/huge"), 10, engine::kHttpErrorBodyTooLarge},
        {server.url("/huge-unsized"), 10, engine::kHttpErrorBodyTooLarge},
        {closed + "/x", 10, -1},
    };
    for (const auto& c : cases) {
        testkit::Driver d;
        HttpRequest r = get(c.url);
        // Only the hanging request gets a short limit, 0.2 seconds, because that case always waits
        // it out.
        r.timeoutSeconds = c.timeout;
        auto got = fetch(d, r);
        ASSERT_TRUE(got) << c.url;
        if (c.code < 0)
            EXPECT_NE(got->errorCode, 0) << c.url;
        else
            EXPECT_EQ(got->errorCode, c.code) << c.url << " " << got->error;
        // Holds even where the server did answer, as with the redirect and the oversized bodies: a
        // failed transfer hands over no status and no partial data.
        EXPECT_EQ(got->status, 0) << c.url;
        EXPECT_TRUE(got->body.empty()) << c.url;
    }
    for (const auto& ex : server.requests()) EXPECT_NE(ex.path, "/x");  // refused ones never left

    // A body of exactly the cap is accepted.
    LocalHttpServer full(
        [&](const HttpExchange&) { return testkit::reply(200, std::string(kCap, 'y')); });
    testkit::Driver d;
    auto got = fetch(d, get(full.url("/full")));
    ASSERT_TRUE(got);
    EXPECT_EQ(got->errorCode, 0) << got->error;
    EXPECT_EQ(got->body.size(), kCap);
}

TEST(HttpTransfer, RedirectLoopsStopAndCompressedBodiesAreCappedInflated) {
    const size_t kCap = HttpRequest{}.maxBodyBytes;
    // A long run of zeros packs extremely well, so the compressed size says nothing about the 8
    // MiB and one byte that come out. A cap applied to the bytes on the wire would let it through.
    const std::string bomb = gzipped(std::string(kCap + 1, '\0'));
    ASSERT_LT(bomb.size(), 64u * 1024);  // small on the wire, past the cap once inflated
    LocalHttpServer server([&](const HttpExchange& ex) {
        if (ex.path == "/loop") return redirect("/loop");
        HttpReply r = testkit::reply(200, ex.path == "/bomb" ? bomb : gzipped("small and packed"));
        // Without this header the client would treat the packed bytes as the body and inflate
        // nothing.
        r.headers = {{"Content-Encoding", "gzip"}};
        return r;
    });
    struct Case {
        std::string path;
        int code;
        std::string body;
    };
    const Case cases[] = {
        {"/loop", engine::kHttpErrorTooManyRedirects, ""},
        {"/bomb", engine::kHttpErrorBodyTooLarge, ""},
        {"/packed", engine::kHttpOk, "small and packed"},  // inflation is on
    };
    for (const auto& c : cases) {
        testkit::Driver d;
        auto got = fetch(d, get(server.url(c.path)));
        ASSERT_TRUE(got) << c.path;
        EXPECT_EQ(got->errorCode, c.code) << c.path << " " << got->error;
        EXPECT_EQ(got->body, c.body) << c.path;
    }
    size_t loops = 0;
    // Adds one for each match, as true counts as 1. Only the first case asks for /loop, so the
    // total is the length of one redirect chain.
    for (const auto& ex : server.requests()) loops += ex.path == "/loop";
    EXPECT_EQ(loops, 4u) << "the first request and three redirects";
}

TEST(HttpTransfer, HttpsTrustsOnlyKnownCertificatesAndNeverFallsBackToHttp) {
    // Declared before the secure server, which is given its streams, and so destroyed after it.
    testkit::SelfSignedTls tls;
    LocalHttpServer plain([](const HttpExchange&) { return testkit::reply(200, "plain"); });
    LocalHttpServer secure(
        [&](const HttpExchange& ex) {
            // A full address on the plain server, so following it would mean leaving https. The
            // next redirect is a bare path and stays on this server.
            if (ex.path == "/to-http") return redirect(plain.url("/leak"));
            if (ex.path == "/to-https") return redirect("/ok");
            return testkit::reply(200, "secret " + ex.path);
        },
        30, 200, tls.streams());
    // Confirms the server really offers https; otherwise the cases below would prove nothing about
    // certificates.
    ASSERT_EQ(secure.url().rfind("https://", 0), 0u);
    struct Case {
        std::string path;
        bool trusted;  // the client is told to trust the test certificate
        int code;
        std::string body;
    };
    const Case cases[] = {
        {"/ok", false, engine::kHttpErrorUntrustedPeer, ""},  // self-signed: refused
        {"/ok", true, engine::kHttpOk, "secret /ok"},
        {"/to-https", true, engine::kHttpOk, "secret /ok"},
        {"/to-http", true, engine::kHttpErrorRefusedScheme, ""},
    };
    for (const auto& c : cases) {
        testkit::Driver d;
        HttpRequest r = get(secure.url(c.path));
        // Trust is given per request. The first two cases differ in this alone, so the refusal can
        // only come from the certificate.
        if (c.trusted) r.extraTrustedPem = tls.certificatePem();
        auto got = fetch(d, r);
        ASSERT_TRUE(got) << c.path;
        EXPECT_EQ(got->errorCode, c.code) << c.path << " " << got->error;
        EXPECT_EQ(got->body, c.body) << c.path;
    }
    // Read from the plain server's own log, so it shows the redirect was never followed, not just
    // that its reply was thrown away.
    EXPECT_TRUE(plain.requests().empty()) << "nothing left https for plain http";
    for (const auto& ex : secure.requests()) EXPECT_NE(ex.path, "/leak");
}

TEST(HttpDelivery, CallbacksRunOnTheMainThreadInsideAFrameThroughTheErrorGuard) {
    LocalHttpServer server([](const HttpExchange& ex) { return testkit::reply(200, ex.path); });
    testkit::Driver d;
    auto& http = d.rt().http();
    // Written by callbacks without a lock, which is sound only because they run on this thread.
    std::vector<std::string> order;
    std::thread::id callbackThread;
    http.send(get(server.url("/first")), [&](const HttpResponse&) {
        order.push_back("first");
        // Must stop at the guard around the callback: the other two still have to be delivered,
        // and the message has to reach the console.
        throw std::runtime_error("broken handler");
    });
    http.send(get(server.url("/second")), [&](const HttpResponse& r) {
        order.push_back(r.body);
        callbackThread = std::this_thread::get_id();
    });
    // Refused at once, yet reported later like any other completion.
    http.send(get("file:///x"), [&](const HttpResponse&) { order.push_back("refused"); });
    // Finished transfers wait for a frame.
    ASSERT_TRUE(http.waitForCompletion(10));
    // All three requests are under way or done, yet none has reported: waiting alone delivers
    // nothing.
    EXPECT_TRUE(order.empty());
    settle(d);
    ASSERT_EQ(order.size(), 3u);
    // Looked up by value, not position, because two independent transfers may finish in either
    // order.
    EXPECT_NE(std::find(order.begin(), order.end(), "/second"), order.end());
    EXPECT_EQ(callbackThread, std::this_thread::get_id());
    EXPECT_TRUE(d.consoleHas("APP ERROR: broken handler"));
    EXPECT_EQ(http.pending(), 0u);
}

TEST(HttpDelivery, CancelledOrTornDownRequestsNeverCallBack) {
    LocalHttpServer server([](const HttpExchange& ex) {
        HttpReply r = testkit::reply(200, "late");
        r.hang = ex.path == "/hang";
        return r;
    });
    // Each callback holds its own share of the counter, so it stays valid past the block below,
    // and the share count later tells whether the callbacks were freed.
    auto called = std::make_shared<int>(0);
    {
        testkit::Driver d;
        auto& http = d.rt().http();
        // One real transfer and one refused address, each cancelled as soon as it is sent. The
        // refused one matters because its result is known at once and must still be withdrawn.
        for (const auto& url : {server.url("/ok"), std::string("file:///x")})
            http.cancel(http.send(get(url), [called](const HttpResponse&) { ++*called; }));
        http.send(get(server.url("/hang")), [called](const HttpResponse&) { ++*called; });
        // Only the hanging request counts; the cancelled two are gone from the total.
        EXPECT_EQ(http.pending(), 1u);
        // Makes sure the request has reached the server, so the teardown meets a transfer that is
        // really running.
        ASSERT_TRUE(server.waitForPath("/hang"));
        // Gives a wrongly kept completion of the cancelled requests its chance to be delivered.
        d.rt().frame(0);
        // The runtime goes with the hanging transfer still running.
    }
    EXPECT_EQ(*called, 0);
    EXPECT_EQ(called.use_count(), 1);  // the dropped callbacks are released
}

TEST(HttpConnectivity, TheOfflineSwitchAndTheOverrideDecide) {
    struct Case {
        bool offline;
        std::optional<bool> override_;
        bool expected;
    };
    // An override wins in both directions, as the third row shows by reporting a connection
    // despite the offline switch. Without one, the switch means no connection.
    const Case cases[] = {
        {true, std::nullopt, false},
        {false, true, true},
        {true, true, true},
        {false, false, false},
    };
    for (const auto& c : cases) {
        testkit::DriverOptions o;
        o.offline = c.offline;
        testkit::Driver d(o);
        if (c.override_) d.rt().http().setConnectivityOverride(c.override_);
        EXPECT_EQ(d.rt().http().isInternetConnectionAvailable(), c.expected);
    }
}

TEST(HttpMd5, HexDigestsOfKnownTexts) {
    EXPECT_EQ(engine::md5Hex(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(engine::md5Hex("abc"), "900150983cd24fb0d6963f7d28e17f72");
    // A text with bytes beyond ASCII: the 16-byte digest must still print as two hex digits per
    // byte, leading zeros kept, giving 32.
    EXPECT_EQ(engine::md5Hex("http://x/\xe6\x96\xb0.png").size(), 32u);
}
