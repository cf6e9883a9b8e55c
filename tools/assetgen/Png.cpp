/*
 * Turns a premultiplied cairo picture into PNG bytes, choosing between an indexed and a
 * true-colour file by measured error. encodePng first converts the pixels to straight alpha and
 * counts the distinct colours. Up to 256 colours become the palette unchanged, while more are
 * reduced by medianCut. Each distinct colour is then matched to its closest palette entry with
 * distance(), and the mean error decides the format. Header, palette and filter must be set on the
 * Writer before writeRows, which runs libpng while the Writer's callback collects the output.
 */
#include "Png.h"

#include <png.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <csetjmp>
#include <stdexcept>
#include <unordered_map>

namespace assetgen {

namespace {

struct Rgba {
    uint8_t c[4];  // r, g, b, a (straight alpha)
};

// Red goes into the lowest byte, so opaque red {255, 0, 0, 255} becomes 0xff0000ff. This differs
// from cairo's ARGB order, and unpack is its exact inverse.
uint32_t pack(const Rgba& p) {
    return uint32_t(p.c[0]) | uint32_t(p.c[1]) << 8 | uint32_t(p.c[2]) << 16 |
           uint32_t(p.c[3]) << 24;
}
Rgba unpack(uint32_t v) {
    return {{uint8_t(v), uint8_t(v >> 8), uint8_t(v >> 16), uint8_t(v >> 24)}};
}

// Colour difference as the eye sees it on screen: channels weighted, and colour barely matters
// where the pixel is nearly transparent.
double distance(const Rgba& a, const Rgba& b) {
    // Mean opacity from 0 to 1: two alphas of 255 give 510 / 510 = 1, and two of 128 give about
    // 0.5.
    const double wa = (a.c[3] + b.c[3]) / 510.0;
    double dr = a.c[0] - b.c[0], dg = a.c[1] - b.c[1], db = a.c[2] - b.c[2], da = a.c[3] - b.c[3];
    // The colour factors add up to 1, so a grey shift of 10 on opaque pixels costs 100. The alpha
    // term is left outside wa, so a change in opacity counts in full even for faint pixels.
    return wa * (0.3 * dr * dr + 0.59 * dg * dg + 0.11 * db * db) + da * da;
}

struct Entry {
    uint32_t color;
    uint32_t count;
};

// Median cut over the colour histogram.
std::vector<Rgba> medianCut(std::vector<Entry> entries, std::size_t want) {
    // A box is the half-open range [begin, end) of entries. Together the boxes cover all the
    // entries without overlapping, and each ends up as one palette colour.
    struct Box {
        std::size_t begin, end;
        int channel = 0;
        double score = 0;
    };
    auto measure = [&](Box& b) {
        int lo[4] = {255, 255, 255, 255}, hi[4] = {0, 0, 0, 0};
        uint64_t pop = 0;
        for (std::size_t i = b.begin; i < b.end; ++i) {
            Rgba p = unpack(entries[i].color);
            for (int k = 0; k < 4; ++k) {
                lo[k] = std::min<int>(lo[k], p.c[k]);
                hi[k] = std::max<int>(hi[k], p.c[k]);
            }
            pop += entries[i].count;
        }
        // The colour weights are roughly the square roots of the factors in distance(), because a
        // range is linear while that measure is squared.
        const double weight[4] = {0.55, 0.77, 0.33, 1.0};
        double best = -1;
        for (int k = 0; k < 4; ++k) {
            double r = (hi[k] - lo[k]) * weight[k];
            if (r > best) {
                best = r;
                b.channel = k;
            }
        }
        // A box with one colour cannot be split and gets -1. Otherwise wide and well-populated
        // boxes go first: a green range of 100 over 400 pixels scores 77 * 20 = 1540.
        b.score = b.end - b.begin > 1 ? best * std::sqrt(double(pop)) : -1;
    };
    std::vector<Box> boxes{{0, entries.size()}};
    measure(boxes[0]);
    while (boxes.size() < want) {
        auto it = std::max_element(boxes.begin(), boxes.end(),
                                   [](const Box& a, const Box& b) { return a.score < b.score; });
        // No box can be divided further, so the palette may stay smaller than `want`.
        if (it->score <= 0) break;
        Box b = *it;
        // Only this box's own range is reordered, so the indices held by the other boxes stay
        // valid.
        std::sort(entries.begin() + long(b.begin), entries.begin() + long(b.end),
                  [&](const Entry& x, const Entry& y) {
                      return unpack(x.color).c[b.channel] < unpack(y.color).c[b.channel];
                  });
        // Finds the weighted median: the cut falls where half the pixels, not half the colours,
        // have been passed. Counts {5, 1, 1, 1} split after the first entry, as 5 * 2 is not below
        // 8.
        uint64_t total = 0, half = 0;
        for (std::size_t i = b.begin; i < b.end; ++i) total += entries[i].count;
        std::size_t mid = b.begin;
        while (mid < b.end - 1 && (half += entries[mid].count) * 2 < total) ++mid;
        // Keeps both halves non-empty. With counts {1, 1, 1, 5} the scan stops at index 3, and mid
        // + 1 = 4 is pulled back to 3. The bounds are in order because a box with a positive score
        // has at least two entries.
        mid = std::clamp(mid + 1, b.begin + 1, b.end - 1);
        Box lo{b.begin, mid}, hi{mid, b.end};
        measure(lo);
        measure(hi);
        *it = lo;
        // Must follow the write through `it`, since push_back can reallocate the vector and
        // invalidate that iterator.
        boxes.push_back(hi);
    }
    std::vector<Rgba> palette;
    for (const Box& b : boxes) {
        // Averages by pixel count: three pixels of 10 and one of 20 give 12.5, rounded to 13.
        double sum[4] = {0, 0, 0, 0}, n = 0;
        for (std::size_t i = b.begin; i < b.end; ++i) {
            Rgba p = unpack(entries[i].color);
            for (int k = 0; k < 4; ++k) sum[k] += double(p.c[k]) * entries[i].count;
            n += entries[i].count;
        }
        Rgba m;
        for (int k = 0; k < 4; ++k) m.c[k] = uint8_t(std::lround(sum[k] / n));
        palette.push_back(m);
    }
    return palette;
}

// Owns the libpng structures and the output buffer. libpng keeps the address of out_, which is why
// a Writer cannot be copied.
class Writer {
public:
    Writer() {
        png_ = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
        info_ = png_ ? png_create_info_struct(png_) : nullptr;
        if (!info_) throw std::runtime_error("libpng: cannot initialise");
        png_set_write_fn(png_, &out_, &Writer::append, nullptr);
        png_set_compression_level(png_, 9);
    }
    ~Writer() { png_destroy_write_struct(&png_, &info_); }
    Writer(const Writer&) = delete;
    Writer& operator=(const Writer&) = delete;

    png_structp png() { return png_; }
    png_infop info() { return info_; }
    std::vector<uint8_t>& bytes() { return out_; }

private:
    // libpng calls this repeatedly with pieces of the file, and each piece is copied to the end of
    // the vector.
    static void append(png_structp p, png_bytep data, png_size_t n) {
        auto* v = static_cast<std::vector<uint8_t>*>(png_get_io_ptr(p));
        v->insert(v->end(), data, data + n);
    }
    png_structp png_ = nullptr;
    png_infop info_ = nullptr;
    std::vector<uint8_t> out_;
};

// libpng reports errors by longjmp; the rows and palette live in the caller, so nothing with a
// destructor is skipped.
bool writeRows(Writer& w, const std::vector<const unsigned char*>& rows) {
    // setjmp returns 0 when first called. A libpng error in the calls below comes back here with a
    // non-zero value, and the bytes gathered so far are then incomplete.
    if (setjmp(png_jmpbuf(w.png()))) return false;
    png_write_info(w.png(), w.info());
    for (const unsigned char* r : rows) png_write_row(w.png(), const_cast<png_bytep>(r));
    png_write_end(w.png(), nullptr);
    return true;
}

}  // namespace

std::vector<uint8_t> encodePng(const unsigned char* argb, int width, int height, int stride) {
    // The cast comes first so that the product is computed in std::size_t rather than int.
    const std::size_t n = std::size_t(width) * height;
    std::vector<Rgba> px(n);
    bool opaque = true;
    for (int y = 0; y < height; ++y) {
        // The stride counts bytes, so it is applied before the cast to 32-bit pixels; padding at
        // the end of a row is skipped.
        const auto* row = reinterpret_cast<const uint32_t*>(argb + std::size_t(y) * stride);
        for (int x = 0; x < width; ++x) {
            uint32_t p = row[x];
            unsigned a = p >> 24, r = (p >> 16) & 0xff, g = (p >> 8) & 0xff, b = p & 0xff;
            // The colour of an invisible pixel is meaningless, so all of them share a single
            // histogram entry.
            if (a == 0) {
                r = g = b = 0;
            } else if (a != 255) {
                // Undoes the premultiplication with rounding: alpha 128 and stored red 64 give
                // (16320 + 64) / 128 = 128. The min covers a channel stored larger than its alpha.
                r = std::min(255u, (r * 255 + a / 2) / a);
                g = std::min(255u, (g * 255 + a / 2) / a);
                b = std::min(255u, (b * 255 + a / 2) / a);
            }
            px[std::size_t(y) * width + x] = {{uint8_t(r), uint8_t(g), uint8_t(b), uint8_t(a)}};
            opaque = opaque && a == 255;
        }
    }

    std::unordered_map<uint32_t, uint32_t> histogram;
    for (const Rgba& p : px) ++histogram[pack(p)];
    std::vector<Entry> entries;
    entries.reserve(histogram.size());
    for (auto [c, k] : histogram) entries.push_back({c, k});
    // Hash map order is unspecified; sorting keeps the palette from depending on it.
    std::sort(entries.begin(), entries.end(),
              [](const Entry& a, const Entry& b) { return a.color < b.color; });

    std::vector<Rgba> palette =
        entries.size() <= 256 ? std::vector<Rgba>{} : medianCut(entries, 256);
    if (entries.size() <= 256)
        for (const Entry& e : entries) palette.push_back(unpack(e.color));
    std::unordered_map<uint32_t, uint8_t> nearest;
    double error = 0;
    // Searching once per distinct colour rather than per pixel limits the work. An index fits in a
    // byte because the palette has at most 256 entries.
    for (const Entry& e : entries) {
        Rgba c = unpack(e.color);
        std::size_t best = 0;
        double bestD = 1e18;
        for (std::size_t i = 0; i < palette.size(); ++i) {
            double d = distance(c, palette[i]);
            if (d < bestD) {
                bestD = d;
                best = i;
            }
        }
        nearest[e.color] = uint8_t(best);
        error += bestD * e.count;
    }
    // Mean squared error per pixel; beyond this soft gradients start to band.
    const bool indexed = error / double(n) < 6.0;

    Writer w;
    std::vector<unsigned char> data;
    std::vector<const unsigned char*> rows(static_cast<std::size_t>(height));
    if (indexed) {
        std::vector<png_color> plte;
        std::vector<png_byte> trns;
        for (const Rgba& c : palette) {
            plte.push_back({c.c[0], c.c[1], c.c[2]});
            trns.push_back(c.c[3]);
        }
        png_set_IHDR(w.png(), w.info(), png_uint_32(width), png_uint_32(height), 8,
                     PNG_COLOR_TYPE_PALETTE, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                     PNG_FILTER_TYPE_DEFAULT);
        png_set_PLTE(w.png(), w.info(), plte.data(), int(plte.size()));
        // Without this chunk a decoder takes the palette entries as opaque, so it is written only
        // if some pixel is not.
        if (!opaque) png_set_tRNS(w.png(), w.info(), trns.data(), int(trns.size()), nullptr);
        // Neighbouring palette indices have no numeric relation, so predicting one from another
        // would rarely help compression.
        png_set_filter(w.png(), PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
        data.resize(n);
        for (std::size_t i = 0; i < n; ++i) data[i] = nearest[pack(px[i])];
        for (int y = 0; y < height; ++y) rows[std::size_t(y)] = &data[std::size_t(y) * width];
        if (!writeRows(w, rows)) throw std::runtime_error("libpng: encoding failed");
    } else {
        const int channels = opaque ? 3 : 4;
        png_set_IHDR(w.png(), w.info(), png_uint_32(width), png_uint_32(height), 8,
                     opaque ? PNG_COLOR_TYPE_RGB : PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE,
                     PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
        // Lets libpng pick a filter for each row, which suits the smooth changes that failed the
        // palette test.
        png_set_filter(w.png(), PNG_FILTER_TYPE_BASE, PNG_ALL_FILTERS);
        data.resize(n * channels);
        for (std::size_t i = 0; i < n; ++i)
            for (int k = 0; k < channels; ++k) data[i * channels + k] = px[i].c[k];
        for (int y = 0; y < height; ++y)
            rows[std::size_t(y)] = &data[std::size_t(y) * width * channels];
        if (!writeRows(w, rows)) throw std::runtime_error("libpng: encoding failed");
    }
    // bytes() returns a reference, so without the move the whole buffer would be copied.
    return std::move(w.bytes());
}

}  // namespace assetgen
