#pragma once
// Drawing helpers over cairo: an RGBA picture, colours and the few shapes every picture uses.
// Pictures are drawn in cairo's own pixel space (y down); callers that think in design space
// (y up) flip where they place things.
#include <cairo.h>

#include <cstdint>
#include <utility>
#include <vector>

namespace assetgen {

struct Color {
    double r = 0, g = 0, b = 0, a = 1;
};

// 0xRRGGBB.
constexpr Color hex(uint32_t rgb, double a = 1) {
    return {((rgb >> 16) & 0xff) / 255.0, ((rgb >> 8) & 0xff) / 255.0, (rgb & 0xff) / 255.0, a};
}
Color mix(Color a, Color b, double t);
inline Color lighter(Color c, double t = 0.35) { return mix(c, {1, 1, 1, c.a}, t); }
inline Color darker(Color c, double t = 0.35) { return mix(c, {0, 0, 0, c.a}, t); }
inline Color alpha(Color c, double a) { return {c.r, c.g, c.b, a}; }

// The outline colour of all line art: a warm dark brown reads softer than black.
constexpr Color kInk = hex(0x4a3428);
constexpr Color kWhite = hex(0xffffff);

class Image {
public:
    Image(int width, int height);
    ~Image();
    Image(const Image&) = delete;
    Image& operator=(const Image&) = delete;
    Image(Image&& other) noexcept;
    Image& operator=(Image&& other) noexcept;

    int width() const { return width_; }
    int height() const { return height_; }
    cairo_t* cr() const { return cr_; }
    cairo_surface_t* surface() const { return surface_; }

    std::vector<uint8_t> png() const;
    std::vector<uint8_t> jpeg(int quality) const;

private:
    int width_ = 0, height_ = 0;
    cairo_surface_t* surface_ = nullptr;
    cairo_t* cr_ = nullptr;
};

// Saves and restores the cairo state around a scope.
class Saved {
public:
    explicit Saved(cairo_t* cr) : cr_(cr) { cairo_save(cr_); }
    ~Saved() { cairo_restore(cr_); }
    Saved(const Saved&) = delete;
    Saved& operator=(const Saved&) = delete;

private:
    cairo_t* cr_;
};

namespace paint {

using Points = std::vector<std::pair<double, double>>;

void source(cairo_t* cr, Color c);
// Fills the current path with `fill`, then outlines it with `line` of width `lw` (none if 0).
void fillStroke(cairo_t* cr, Color fill, Color line = kInk, double lw = 0);
void stroke(cairo_t* cr, Color line, double lw, bool round = true);
void linearFill(cairo_t* cr, double x0, double y0, Color c0, double x1, double y1, Color c1);

void circle(cairo_t* cr, double x, double y, double r);
void ellipse(cairo_t* cr, double x, double y, double rx, double ry);
void roundRect(cairo_t* cr, double x, double y, double w, double h, double r);
void polygon(cairo_t* cr, const Points& pts);
void polyline(cairo_t* cr, const Points& pts);
void star(cairo_t* cr, double x, double y, double outer, double inner, int points = 5,
          double rotationDeg = 0);
void heart(cairo_t* cr, double x, double y, double size);
// A puffy cloud filling roughly the box centred on (x, y).
void cloud(cairo_t* cr, double x, double y, double w, double h);
void line(cairo_t* cr, double x0, double y0, double x1, double y1, Color c, double lw);

// A friendly face: two eyes with highlights and a smile, centred on (x, y), size = face width.
void face(cairo_t* cr, double x, double y, double size, bool happy = true);
void eye(cairo_t* cr, double x, double y, double r);
void cheeks(cairo_t* cr, double x, double y, double spread, double r);

// A raised, glossy button body (drop shadow, outline, top highlight) in the box (x, y, w, h).
void glossyButton(cairo_t* cr, double x, double y, double w, double h, double radius, Color c);
// Icons drawn centred on (x, y) at `size`, in white with an outline, for buttons.
void iconArrowLeft(cairo_t* cr, double x, double y, double size);
void iconArrowRight(cairo_t* cr, double x, double y, double size);
void iconHouse(cairo_t* cr, double x, double y, double size);
void iconPlay(cairo_t* cr, double x, double y, double size, Color c = kWhite);

// A copy of `src` with a solid border of `border` pixels around its opaque parts, the way
// stickers and cut-outs are drawn; the result is larger by 2 * border each way.
Image outlined(const Image& src, int border, Color color);
// Draws `src` centred at (x, y) scaled by `scale`.
void blit(cairo_t* cr, const Image& src, double x, double y, double scale = 1);

}  // namespace paint
}  // namespace assetgen
