/*
 * Lays named pictures out on shelves, draws them into one texture and describes the result in a
 * property list written beside it. pack() fixes the texture size and returns one position per
 * frame, in input order. writeAtlas() then walks the same index twice, once to draw and once to
 * fill in the list, so frames and positions must not be reordered between the two.
 */
#include "Atlas.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "Plist.h"

namespace assetgen {

namespace {
struct Placed {
    int x = 0, y = 0;
};

// Shelf packing, tallest first: simple, stable and wastes little for the sets drawn here.
std::vector<Placed> pack(const std::vector<AtlasFrame>& frames, int& width, int& height) {
    const int pad = 2;
    double area = 0;
    int widest = 0;
    for (const auto& f : frames) {
        area += double(f.image.width() + pad) * (f.image.height() + pad);
        widest = std::max(widest, f.image.width() + pad);
    }
    // Aims for a roughly square sheet with 15% extra width for shelves that do not fill up, and at
    // least the widest frame plus its gap. The next line rounds up to a multiple of 4: 141 becomes
    // (141 + 3) / 4 * 4 = 144.
    width = std::max(widest, int(std::ceil(std::sqrt(area) * 1.15)));
    width = (width + 3) / 4 * 4;

    std::vector<std::size_t> order(frames.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    // Sorts indices rather than frames, so placed[i] still belongs to frames[i]. Equal heights
    // keep their input order, which makes the layout repeatable.
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return frames[a].image.height() > frames[b].image.height();
    });

    std::vector<Placed> placed(frames.size());
    int x = pad, y = pad, shelf = 0;
    for (std::size_t i : order) {
        const Image& img = frames[i].image;
        if (x + img.width() + pad > width) {
            x = pad;
            y += shelf + pad;
            shelf = 0;
        }
        placed[i] = {x, y};
        x += img.width() + pad;
        shelf = std::max(shelf, img.height());
    }
    height = y + shelf + pad;
    return placed;
}
}  // namespace

void writeAtlas(Output& out, const std::string& folder, const std::string& base,
                std::vector<AtlasFrame> frames) {
    // The name is the frame's key in the property list, so a duplicate throws here, before
    // anything is drawn or written.
    for (std::size_t i = 0; i < frames.size(); ++i)
        for (std::size_t j = i + 1; j < frames.size(); ++j)
            if (frames[i].name == frames[j].name)
                throw std::logic_error("atlas " + base + ": frame " + frames[i].name + " twice");
    int w = 0, h = 0;
    std::vector<Placed> at = pack(frames, w, h);
    Image texture(w, h);
    for (std::size_t i = 0; i < frames.size(); ++i) {
        cairo_set_source_surface(texture.cr(), frames[i].image.surface(), at[i].x, at[i].y);
        cairo_paint(texture.cr());
    }

    Plist framesDict = Plist::dict();
    for (std::size_t i = 0; i < frames.size(); ++i) {
        const Image& img = frames[i].image;
        Plist f = Plist::dict();
        f.set("frame", plistRect(at[i].x, at[i].y, img.width(), img.height()))
            .set("offset", "{0,0}")
            .set("rotated", false)
            .set("sourceColorRect", plistRect(0, 0, img.width(), img.height()))
            .set("sourceSize", plistPoint(img.width(), img.height()));
        framesDict.set(frames[i].name, std::move(f));
    }
    Plist meta = Plist::dict();
    meta.set("format", 2)
        .set("realTextureFileName", base + ".png")
        .set("size", plistPoint(w, h))
        .set("textureFileName", base + ".png");
    Plist root = Plist::dict();
    root.set("frames", std::move(framesDict)).set("metadata", std::move(meta));

    out.write(folder + "/" + base + ".png", texture.png());
    out.write(folder + "/" + base + ".plist", root.xml());
}

}  // namespace assetgen
