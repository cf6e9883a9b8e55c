#include "app/more/BRHttpClient.h"

#include <cstdlib>

#include "app/HostCall.h"
#include "app/more/ProductList.h"
#include "engine/assets/FileUtils.h"
#include "engine/core/Console.h"
#include "engine/core/Runtime.h"
#include "engine/net/HttpClient.h"
#include "engine/net/Md5.h"
#include "engine/store/KeyValueStore.h"

namespace {

bool gLoaded = false;
std::string gServiceOverride;
// Replies to requests of an earlier run (before `reset`) are ignored.
unsigned gGeneration = 0;

std::string trimmed(const std::string& s) {
    const char* ws = " \t\r\n\f\v";
    size_t b = s.find_first_not_of(ws);
    if (b == std::string::npos) return {};
    return s.substr(b, s.find_last_not_of(ws) - b + 1);
}

std::string joined(const std::vector<std::string>& names) {
    std::string out;
    for (size_t i = 0; i < names.size(); ++i) out += (i ? "#" : "") + names[i];
    return out;
}

std::string reusePath() {
    return engine::files().getWritablePath() + BRHttpClient::kReuseFolder + "/";
}

// A cache folder that is a link would have the client read, write and remove wherever it
// points: it is refused and treated as absent.
bool refusedLink(const std::string& folderPath, const char* folder) {
    if (!engine::files().isLink(folderPath)) return false;
    engine::log(std::string(folder) + " is a link; not used");
    return true;
}

}  // namespace

void BRHttpClient::load() {
    if (gLoaded) return;
    gLoaded = true;
    engine::log("require HTTP");
}

void BRHttpClient::reset() {
    gLoaded = false;
    gServiceOverride.clear();
    ++gGeneration;
    state = STATE_IDLE;
    currentImage = 1;
    table_more.clear();
    table_icon.clear();
}

std::string BRHttpClient::serviceAddress() {
    std::string base = gServiceOverride;
    if (base.empty())
        if (const char* env = std::getenv(kServiceVariable)) base = env;
    if (base.empty()) base = kDefaultService;
    while (!base.empty() && base.back() == '/') base.pop_back();
    return base;
}

void BRHttpClient::setServiceAddress(std::string base) { gServiceOverride = std::move(base); }

std::optional<bool> BRHttpClient::getNetworkState() {
    if (engine::isAndroid()) return HostCall::isNetworkConnected();
    return engine::http().isInternetConnectionAvailable();
}

std::string BRHttpClient::cachePath() {
    return engine::files().getWritablePath() + kCacheFolder + "/";
}

std::string BRHttpClient::getIconPath(const std::string& filename) {
    return cachePath() + filename;
}

BRHttpClient::FileCheck BRHttpClient::isFileExist(const std::string& filename) {
    std::string path = getIconPath(filename);
    if (engine::files().isLink(cachePath()) || !engine::files().isFileExist(path)) return {};
    return {true, path};
}

std::string BRHttpClient::iconFileName(const std::string& address) {
    return engine::md5Hex(address) + ".png";
}

void BRHttpClient::requestServerData() {
    if (getNetworkState() == false && state == STATE_REQUESTING) return;
    auto& files = engine::files();
    if (!refusedLink(cachePath(), kCacheFolder) && !files.isDirectoryExist(cachePath()))
        files.createDirectory(cachePath());
    state = STATE_REQUESTING;

    engine::HttpRequest request;
    request.method = engine::HttpRequest::Method::Post;
    request.url = serviceAddress() + kListPath;
    request.form = {{"platform", "2"}};
    request.timeoutSeconds = kTimeoutSeconds;
    const unsigned generation = gGeneration;
    engine::http().send(std::move(request), [generation](const engine::HttpResponse& r) {
        if (generation != gGeneration) return;
        if (r.errorCode != 0) {
            requestFaile();
            return;
        }
        engine::log("code:" + std::to_string(r.status));
        if (r.status == 200) {
            requestSuccess(trimmed(r.body));
        } else {
            engine::log("code " + std::to_string(r.status));
            requestFaile();
        }
    });
}

void BRHttpClient::requestSuccess(const std::string& responseStr) {
    auto addresses = more::readProductList(responseStr);
    if (!addresses) return;  // not a product list: ignored, the request stays "in flight"
    auto& files = engine::files();
    const std::string reuse = reusePath();
    const bool reuseFolder = !refusedLink(reuse, kReuseFolder);
    for (const auto& address : *addresses) {
        const std::string name = iconFileName(address);
        // An icon there that is a link is not taken over: it goes with the folder.
        if (reuseFolder && !files.isLink(reuse + name) && files.isFileExist(reuse + name) &&
            files.renameFile(reuse + name, getIconPath(name))) {
            engine::log("is Exist:" + name);
            table_icon.push_back(name);
        } else {
            table_more.push_back(address);
        }
    }
    if (reuseFolder && files.isDirectoryExist(reuse)) files.removeDirectory(reuse);
    state = STATE_RECEIVED;
    downloadTheIcons();
}

void BRHttpClient::requestFaile() {
    engine::log("request faile");
    state = STATE_FAILED;
}

void BRHttpClient::downloadTheIcons() {
    if (!table_more.empty()) {
        downloadingTheIcon(table_more.front());
        return;
    }
    auto& store = engine::store();
    store.setString(kCacheKey, joined(table_icon));
    store.flush();
}

void BRHttpClient::downloadingTheIcon(const std::string& fileUrl) {
    engine::HttpRequest request;
    request.url = fileUrl;
    request.timeoutSeconds = kTimeoutSeconds;
    const unsigned generation = gGeneration;
    engine::http().send(std::move(request), [generation, fileUrl](const engine::HttpResponse& r) {
        if (generation != gGeneration) return;
        if (r.errorCode != 0) {
            requestFaile();
            return;
        }
        if (r.status != 200) {
            engine::log("code " + std::to_string(r.status));
            requestFaile();
            return;
        }
        const std::string name = iconFileName(fileUrl);
        // A cache folder that is a link was reported when the list was asked for.
        if (engine::files().isLink(cachePath()) ||
            !engine::files().writeFileAtomically(getIconPath(name), r.body)) {
            // Never list an icon whose file is not there.
            engine::log("cannot save icon " + name);
            requestFaile();
            return;
        }
        table_icon.push_back(name);
        if (!table_more.empty()) table_more.pop_front();
        downloadTheIcons();
    });
}
