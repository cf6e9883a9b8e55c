#pragma once
// The client of the maker's product service: fetches the product list, keeps each product's
// icon as a PNG in a cache folder of the writable folder and lists the icons that are ready.
// One table of operations (no instances), shared by every more-apps sign; what it knows is the
// run's (ProductLists in RunState), so a fresh run starts a fresh client.
#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <vector>

class BRHttpClient {
public:
    BRHttpClient() = delete;

    // `state`: no list request sent yet / one in flight / list read / a request or download failed.
    enum : int { STATE_IDLE = 0, STATE_REQUESTING = 1, STATE_RECEIVED = 2, STATE_FAILED = 3 };

    // The run's lists (RunState::products), read only: the client alone changes them.
    static int state();
    // Position (from 1) in `table_icon` of the icon the sign shows next.
    static int currentImage();
    // Icon addresses still to download, in list order; the first is being downloaded.
    static const std::deque<std::string>& table_more();
    // File names of the icons in the cache folder, in the order they became available.
    static const std::vector<std::string>& table_icon();

    static constexpr const char* kCacheFolder = "cache_iconImage";
    static constexpr const char* kReuseFolder = "cache_iconImage2";
    static constexpr const char* kListPath = "/goods/goodsinfo?";
    static constexpr const char* kCacheKey = "cacheImagePath";
    // The product service's base address is a setting, read from this environment variable.
    static constexpr const char* kServiceVariable = "PELLAMOOR_PRODUCT_SERVICE";
    static constexpr const char* kDefaultService = "http://127.0.0.1:8931";
    static constexpr double kTimeoutSeconds = 10;
    // Bounds on what a reply can make the client keep (docs/more-apps.md).
    static constexpr size_t kMaxProducts = 64;                        // taken from one list
    static constexpr int kMaxIconSide = 1024;                         // pixels, as the header says
    static constexpr uintmax_t kMaxCacheBytes = uintmax_t(32) << 20;  // icon files in the cache

    // Brings the client into being on first use (the first sign loads it).
    static void load();
    // A fresh client within the run: initial values, not loaded, no address override; replies
    // of requests sent before are ignored.
    static void reset();
    // The base address: the override, else the environment variable, else the default.
    static std::string serviceAddress();
    static void setServiceAddress(std::string base);

    static void requestServerData();
    // The sign counts only an answer of true as online; the request guard only false as offline.
    static std::optional<bool> getNetworkState();
    static std::string getIconPath(const std::string& filename);
    struct FileCheck {
        bool exists = false;
        std::string path;  // the full path when it exists
    };
    static FileCheck isFileExist(const std::string& filename);
    // The sign's choice of the icon it shows next, which moves `currentImage` on: the full path
    // of the first listed icon from `currentImage` on whose file is there (`currentImage` then
    // names the one after it, or 1 after the last); when none is, that of the first icon if its
    // file is there, else empty for the sign's default (`currentImage` then 2, or 1 for a single
    // icon). Nothing while no icon is listed: the sign keeps what it shows.
    static std::optional<std::string> chooseNextIcon();

    static void requestSuccess(const std::string& responseStr);
    // Prints "request faile" and, on the line after it, the reason when one is known.
    static void requestFaile(const std::string& reason = "");
    static void downloadTheIcons();
    static void downloadingTheIcon(const std::string& fileUrl);

    // The MD5 of the address in hexadecimal followed by ".png"; a reply cannot steer a path.
    static std::string iconFileName(const std::string& address);
    // The writable folder followed by "cache_iconImage/".
    static std::string cachePath();
    // Why a downloaded body is not kept as an icon (not a PNG whose header says at most
    // kMaxIconSide on each side); empty when it is kept. Icon files are named .png, and a
    // picture's name and signature must agree, so a JPEG could never be shown.
    static std::string iconRefusal(const std::string& body);
    // Removes icon files, oldest first, until those in the cache folder take at most
    // kMaxCacheBytes; never `keep`. Removed names leave `table_icon`.
    static void trimCache(const std::string& keep);
};
