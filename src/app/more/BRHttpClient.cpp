/*
 * Fetches a list of product addresses, keeps their icons in a cache folder and hands the icons out
 * in turn. requestServerData posts the request, and requestSuccess splits the addresses into icons
 * taken over from the reuse folder and icons still to load. downloadTheIcons and
 * downloadingTheIcon then call each other, one download at a time, until the queue is empty and
 * the names go to the key-value store; a failed download ends that chain. All state lives in the
 * run's ProductLists, and each reply checks its captured generation before touching it.
 */
#include "app/more/BRHttpClient.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <tuple>

#include "app/HostCall.h"
#include "app/more/ProductList.h"
#include "engine/assets/FileUtils.h"
#include "engine/assets/PictureReader.h"
#include "engine/core/Console.h"
#include "engine/net/HttpClient.h"
#include "engine/net/Md5.h"
#include "engine/runtime/Runtime.h"
#include "engine/store/KeyValueStore.h"
#include "game/RunState.h"

namespace {

// Looked up anew on each call: a fresh run is a new RunState, so a reference held by a pending
// reply could outlive its object.
ProductLists& lists() { return runState().products; }

// Whether a reply belongs to the lists that sent its request: replies to requests of an earlier
// run, or of lists since replaced by `reset`, are ignored.
bool stillCurrent(unsigned generation) { return lists().generation == generation; }

std::string trimmed(const std::string& s) {
    const char* ws = " \t\r\n\f\v";
    size_t b = s.find_first_not_of(ws);
    if (b == std::string::npos) return {};
    // At least one other character exists here, so the second search cannot fail. For " ab\n", b
    // is 1 and the last match 2, giving a length of 2.
    return s.substr(b, s.find_last_not_of(ws) - b + 1);
}

// Names a, b and c become "a#b#c"; an empty list gives an empty string.
std::string joined(const std::vector<std::string>& names) {
    std::string out;
    for (size_t i = 0; i < names.size(); ++i) out += (i ? "#" : "") + names[i];
    return out;
}

std::string statusReason(long status) { return "HTTP status " + std::to_string(status); }

// The names the client gives icons: 32 hexadecimal digits and ".png".
bool isIconFileName(const std::string& name) {
    // The length is tested first, which keeps compare and begin() + 32 within the name. The cast
    // to unsigned char matters because isxdigit is undefined for negative values.
    return name.size() == 36 && name.compare(32, 4, ".png") == 0 &&
           std::all_of(name.begin(), name.begin() + 32,
                       [](unsigned char c) { return std::isxdigit(c); });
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

int BRHttpClient::state() { return lists().state; }
int BRHttpClient::currentImage() { return lists().currentImage; }
const std::deque<std::string>& BRHttpClient::table_more() { return lists().table_more; }
const std::vector<std::string>& BRHttpClient::table_icon() { return lists().table_icon; }

void BRHttpClient::load() {
    if (lists().loaded) return;
    lists().loaded = true;
    engine::log("require HTTP");
}

void BRHttpClient::reset() { lists() = ProductLists(); }

// The first non-empty source wins: the override, then the environment variable, then the default.
// Trailing slashes are dropped, however many there are, before the list path is appended.
std::string BRHttpClient::serviceAddress() {
    std::string base = lists().serviceOverride;
    if (base.empty())
        if (const char* env = std::getenv(kServiceVariable)) base = env;
    if (base.empty()) base = kDefaultService;
    while (!base.empty() && base.back() == '/') base.pop_back();
    return base;
}

// An empty string gives the choice back to the environment variable or the default. The override
// is part of the product lists, so reset replaces it with them.
void BRHttpClient::setServiceAddress(std::string base) {
    lists().serviceOverride = std::move(base);
}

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
    // A cache folder that is a link counts as holding nothing, so chooseNextIcon finds no icon
    // through it either.
    if (engine::files().isLink(cachePath()) || !engine::files().isFileExist(path)) return {};
    return {true, path};
}

// Walks the list in turn, with currentImage as the 1-based position to try next. No listed icons
// gives nullopt, while listed icons whose files are missing can end in an empty string, so callers
// must tell the two apart.
std::optional<std::string> BRHttpClient::chooseNextIcon() {
    const std::vector<std::string>& icons = lists().table_icon;
    int& current = lists().currentImage;
    const int count = int(icons.size());
    if (count == 0) return std::nullopt;
    if (current < 1) current = 1;
    for (int i = current; i <= count; ++i) {
        if (FileCheck file = isFileExist(icons[size_t(i - 1)]); file.exists) {
            // Moves past the icon just chosen and wraps at the end: of 3 icons, choosing number 2
            // leaves 3, and choosing number 3 leaves 1.
            current = i == count ? 1 : i + 1;
            return file.path;
        }
    }
    // Nothing found from `current` on: the first once more, else the default.
    const FileCheck first = isFileExist(icons[0]);
    // The first icon has just been tried, so the next call starts at the second, or at the first
    // again when it is the only one.
    current = count == 1 ? 1 : 2;
    return first.exists ? first.path : std::string();
}

// The 32 hexadecimal digits plus ".png" make the 36 characters isIconFileName expects. The same
// address gives the same name, which is how an icon is recognised in the reuse folder.
std::string BRHttpClient::iconFileName(const std::string& address) {
    return engine::md5Hex(address) + ".png";
}

void BRHttpClient::requestServerData() {
    ProductLists& run = lists();
    // Only a definite false counts as offline; an unknown state (nullopt) does not compare equal
    // to false, so the request goes ahead.
    if (getNetworkState() == false && run.state == STATE_REQUESTING) return;
    auto& files = engine::files();
    if (!refusedLink(cachePath(), kCacheFolder) && !files.isDirectoryExist(cachePath()))
        files.createDirectory(cachePath());
    run.state = STATE_REQUESTING;

    engine::HttpRequest request;
    request.method = engine::HttpRequest::Method::Post;
    request.url = serviceAddress() + kListPath;
    request.form = {{"platform", "2"}};
    request.timeoutSeconds = kTimeoutSeconds;
    const unsigned generation = run.generation;
    engine::http().send(std::move(request), [generation](const engine::HttpResponse& r) {
        if (!stillCurrent(generation)) return;
        if (r.errorCode != 0) {
            requestFaile(r.error);
            return;
        }
        engine::log("code:" + std::to_string(r.status));
        if (r.status == 200) {
            requestSuccess(trimmed(r.body));
        } else {
            engine::log("code " + std::to_string(r.status));
            requestFaile(statusReason(r.status));
        }
    });
}

void BRHttpClient::requestSuccess(const std::string& responseStr) {
    auto addresses = more::readProductList(responseStr);
    if (!addresses) return;  // not a product list: ignored, the request stays "in flight"
    if (addresses->size() > kMaxProducts) {
        engine::log("the product list names " + std::to_string(addresses->size()) +
                    " products; the first " + std::to_string(kMaxProducts) + " are taken");
        addresses->resize(kMaxProducts);
    }
    ProductLists& run = lists();
    auto& files = engine::files();
    const std::string reuse = reusePath();
    const bool reuseFolder = !refusedLink(reuse, kReuseFolder);
    for (const auto& address : *addresses) {
        const std::string name = iconFileName(address);
        // An icon there that is a link is not taken over: it goes with the folder.
        if (reuseFolder && !files.isLink(reuse + name) && files.isFileExist(reuse + name) &&
            files.renameFile(reuse + name, getIconPath(name))) {
            engine::log("is Exist:" + name);
            run.table_icon.push_back(name);
        } else {
            run.table_more.push_back(address);
        }
    }
    // Runs after the loop, since removing the folder earlier would lose the icons still to be
    // moved out of it.
    if (reuseFolder && files.isDirectoryExist(reuse)) files.removeDirectory(reuse);
    // Means that the list has arrived, not the icons: a later failed download still turns this
    // into STATE_FAILED.
    run.state = STATE_RECEIVED;
    downloadTheIcons();
}

void BRHttpClient::requestFaile(const std::string& reason) {
    engine::log("request faile");
    if (!reason.empty()) engine::log("reason: " + reason);
    lists().state = STATE_FAILED;
}

void BRHttpClient::downloadTheIcons() {
    const ProductLists& run = lists();
    if (!run.table_more.empty()) {
        downloadingTheIcon(run.table_more.front());
        return;
    }
    auto& store = engine::store();
    // Reached only with an empty queue, so a chain that stops on a failure leaves the stored names
    // as they were.
    store.setString(kCacheKey, joined(run.table_icon));
    store.flush();
}

void BRHttpClient::downloadingTheIcon(const std::string& fileUrl) {
    engine::HttpRequest request;
    request.url = fileUrl;
    request.timeoutSeconds = kTimeoutSeconds;
    const unsigned generation = lists().generation;
    // The address is captured by value because fileUrl refers to the front of table_more, which is
    // popped once the icon is saved.
    engine::http().send(std::move(request), [generation, fileUrl](const engine::HttpResponse& r) {
        if (!stillCurrent(generation)) return;
        if (r.errorCode != 0) {
            requestFaile(r.error);
            return;
        }
        if (r.status != 200) {
            engine::log("code " + std::to_string(r.status));
            requestFaile(statusReason(r.status));
            return;
        }
        if (const std::string refusal = iconRefusal(r.body); !refusal.empty()) {
            requestFaile("icon not kept: " + refusal);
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
        ProductLists& run = lists();
        // Listed before trimming, so that trimCache ranks the new icon among the listed ones. The
        // address leaves the queue only now; after any failure above it stays at the front.
        run.table_icon.push_back(name);
        trimCache(name);
        if (!run.table_more.empty()) run.table_more.pop_front();
        downloadTheIcons();
    });
}

// Returns the reason for turning a picture down, or an empty string to accept it. The decision
// rests on the header alone, and a side of exactly kMaxIconSide is still accepted.
std::string BRHttpClient::iconRefusal(const std::string& body) {
    const engine::PictureHeader header = engine::readPictureHeader(body);
    if (header.format == engine::PictureFormat::Jpeg) return "a JPEG, and icons are PNG files";
    if (header.format != engine::PictureFormat::Png) return "not a PNG picture";
    if (header.width < 1 || header.height < 1) return "a PNG without a size in its header";
    if (header.width > kMaxIconSide || header.height > kMaxIconSide)
        return "a PNG of " + std::to_string(header.width) + "x" + std::to_string(header.height) +
               ", larger than " + std::to_string(kMaxIconSide) + "x" + std::to_string(kMaxIconSide);
    return {};
}

// Measures the icon files in the folder and deletes from the oldest on until the total fits the
// limit. The file named by keep is passed over, so the total can stay above the limit when that
// file alone exceeds it.
void BRHttpClient::trimCache(const std::string& keep) {
    namespace fs = std::filesystem;
    struct Icon {
        std::string name;
        uintmax_t bytes;
        fs::file_time_type written;
        size_t listedAt;  // position in `table_icon`; past its end when not listed
    };
    ProductLists& run = lists();
    std::vector<std::string>& table_icon = run.table_icon;
    int& currentImage = run.currentImage;
    std::vector<Icon> icons;
    uintmax_t total = 0;
    std::error_code ec;
    for (fs::directory_iterator it(cachePath(), ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        std::error_code entryError;
        // Only the client's own icon files count, and a link is never followed.
        if (!isIconFileName(name) || !it->is_regular_file(entryError) || it->is_symlink(entryError))
            continue;
        const uintmax_t bytes = it->file_size(entryError);
        if (entryError) continue;
        const auto listed = std::find(table_icon.begin(), table_icon.end(), name);
        icons.push_back(
            {name, bytes, it->last_write_time(entryError), size_t(listed - table_icon.begin())});
        total += bytes;
    }
    if (total <= kMaxCacheBytes) return;
    // Oldest first: files no name lists any more (by age), then the listed names in order.
    auto age = [&table_icon](const Icon& i) {
        // Tuples compare from the left, and false sorts before true, so unlisted files go first.
        // They all get index 0 and are then ordered by write time; listed ones are ordered by
        // their index.
        const bool listed = i.listedAt < table_icon.size();
        return std::tuple(listed, listed ? i.listedAt : 0, i.written);
    };
    std::sort(icons.begin(), icons.end(),
              [&](const Icon& a, const Icon& b) { return age(a) < age(b); });
    auto& files = engine::files();
    size_t removed = 0;
    for (const Icon& icon : icons) {
        if (total <= kMaxCacheBytes) break;
        // A file that cannot be removed keeps its place in the list and its bytes in the total, so
        // the loop goes on to the next candidate.
        if (icon.name == keep || !files.removeFile(getIconPath(icon.name))) continue;
        total -= icon.bytes;
        ++removed;
        // Searches by name because earlier erasures shift the positions recorded in listedAt.
        // Going backwards lets it erase every duplicate of the name without skipping an entry.
        for (size_t i = table_icon.size(); i-- > 0;) {
            if (table_icon[i] != icon.name) continue;
            table_icon.erase(table_icon.begin() + long(i));
            // Keeps currentImage on the same icon when an earlier one goes: with currentImage 4,
            // erasing index 1 (position 2) gives 3, while erasing index 3 (position 4) leaves 4,
            // now the following icon.
            if (int(i) + 1 < currentImage) --currentImage;
        }
    }
    // Erasing at the end can leave the position past the list, so it starts again at 1, also when
    // the list is now empty.
    if (currentImage < 1 || currentImage > int(table_icon.size())) currentImage = 1;
    engine::log("icon cache over " + std::to_string(kMaxCacheBytes >> 20) + " MiB: removed " +
                std::to_string(removed) + " oldest icons");
}
