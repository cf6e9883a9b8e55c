#pragma once
// Shared pieces of the more-apps tests: a product service on 127.0.0.1 with settable replies,
// delivery of finished transfers without moving simulated time, and icon files.
#include <gtest/gtest.h>

#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/GameDriver.h"
#include "app/more/BRHttpClient.h"
#include "app/more/ProductList.h"
#include "engine/assets/FileUtils.h"
#include "engine/net/HttpClient.h"
#include "engine/runtime/Runtime.h"
#include "game/RunState.h"
#include "support/Fixtures.h"
#include "support/LocalHttpServer.h"

// Puts the run's product lists as an earlier part of the run would have left them: the one
// place besides the client that writes them.
struct ProductListsSeed {
    static void icons(std::vector<std::string> names) { lists().table_icon = std::move(names); }
    static void addIcon(std::string name) { lists().table_icon.push_back(std::move(name)); }
    static void currentImage(int position) { lists().currentImage = position; }
    static void state(int state) { lists().state = state; }

private:
    static ProductLists& lists() { return runState().products; }
};

namespace morekit {

using testkit::HttpExchange;
using testkit::HttpReply;

// The list reply naming these icon addresses.
inline std::string listReply(const std::vector<std::string>& addresses) {
    nlohmann::json products = nlohmann::json::array();
    for (const auto& a : addresses) products.push_back({{"image_path", a}, {"name", "app"}});
    return nlohmann::json{{"code", 0}, {"obj", {{more::kProductListKey, products}}}}.dump();
}

class ProductService {
public:
    ProductService() : server_([this](const HttpExchange& ex) { return route(ex); }) {}

    void setList(HttpReply reply) {
        std::lock_guard lock(mutex_);
        list_ = std::move(reply);
    }
    void setList(const std::vector<std::string>& addresses) {
        setList(testkit::reply(200, listReply(addresses)));
    }
    // Unknown icon paths answer 404.
    void setIcon(const std::string& path, HttpReply reply) {
        std::lock_guard lock(mutex_);
        icons_[path] = std::move(reply);
    }
    std::string url(const std::string& path = "") const { return server_.url(path); }
    testkit::LocalHttpServer& server() { return server_; }
    // The requests received, as "POST /goods/goodsinfo?" or "GET /a.png", in order.
    std::vector<std::string> log() const {
        std::vector<std::string> out;
        for (const auto& ex : server_.requests()) out.push_back(ex.method + " " + ex.path);
        return out;
    }

private:
    HttpReply route(const HttpExchange& ex) {
        std::lock_guard lock(mutex_);
        if (ex.method == "POST" && ex.path == BRHttpClient::kListPath) return list_;
        auto it = icons_.find(ex.path);
        return it != icons_.end() ? it->second : testkit::reply(404, "");
    }

    std::mutex mutex_;
    HttpReply list_ = testkit::reply(200, listReply({}));
    std::map<std::string, HttpReply> icons_;
    testkit::LocalHttpServer server_;  // last: it stops before the replies go
};

// Waits for the next finished transfer and delivers it in a frame of zero length.
inline bool deliverNext(testkit::Driver& d) {
    auto& http = d.rt().http();
    if (http.pending() == 0 || !http.waitForCompletion(10)) return false;
    d.rt().frame(0);
    return true;
}

// Delivers until no transfer is pending (bounded).
inline void settle(testkit::Driver& d) {
    for (int i = 0; i < 100 && deliverNext(d); ++i) {
    }
}

inline std::string resBytes(const std::string& resPath) {
    std::string bytes;
    engine::files().readFile(engine::files().fullPathForFilename(resPath), bytes);
    return bytes;
}

// A PNG of w x h pixels of one colour, as bytes.
inline std::string pngBytes(int w, int h, unsigned rgba = 0x3366ccffu) {
    const std::string path = engine::files().getWritablePath() + "fixture.png";
    testkit::writePng(path, w, h, rgba);
    std::string bytes = testkit::readBytes(path);
    engine::files().removeFile(path);
    return bytes;
}

// Puts a file into the icon cache folder.
inline void putIcon(const std::string& name, const std::string& bytes) {
    engine::files().createDirectory(BRHttpClient::cachePath());
    ASSERT_TRUE(engine::files().writeFileAtomically(BRHttpClient::getIconPath(name), bytes));
}

// A fresh client per test, talking to the test's own service, the network reported up.
class MoreTest : public ::testing::Test {
protected:
    explicit MoreTest(testkit::DriverOptions options = {}) : d(options) {
        BRHttpClient::reset();
        BRHttpClient::setServiceAddress(service.url());
        engine::http().setConnectivityOverride(true);
    }
    ~MoreTest() override { BRHttpClient::reset(); }

    ProductService service;
    testkit::GameDriver d;
};

}  // namespace morekit
