/*
 * Draws pictures on Cairo surfaces and encodes them as PNG or JPEG bytes. Image owns a surface and
 * its drawing context, and the encoders flush the surface before reading its pixels. The plain
 * shape helpers, from circle to cloud, only add to the context's current path; fillStroke, stroke
 * and linearFill paint that path and clear it, so one of them must follow before a shape in
 * another colour is begun. Eyes, faces, buttons and icons do both steps.
 */
#include "Paint.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "Png.h"

// jpeglib.h needs FILE and size_t declared first.
#include <jpeglib.h>

#include <stdexcept>

namespace assetgen {

// Straight interpolation per channel, alpha included: t = 0 gives a and 1 gives b. t is not
// clamped, so values outside that range extrapolate.
Color mix(Color a, Color b, double t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
            a.a + (b.a - a.a) * t};
}

Image::Image(int width, int height) : width_(width), height_(height) {
    surface_ = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    cr_ = cairo_create(surface_);
    // Cairo returns an object in an error state rather than null, and a context made on a failed
    // surface takes over its error, so this one check covers both calls.
    if (cairo_status(cr_) != CAIRO_STATUS_SUCCESS) throw std::runtime_error("cairo: no surface");
}

Image::~Image() {
    if (cr_) cairo_destroy(cr_);
    if (surface_) cairo_surface_destroy(surface_);
}

// Ownership moves with the pointers; clearing them in o stops its destructor from releasing them a
// second time. The moved-from image keeps its size but can no longer be drawn on or encoded.
Image::Image(Image&& o) noexcept
    : width_(o.width_), height_(o.height_), surface_(o.surface_), cr_(o.cr_) {
    o.surface_ = nullptr;
    o.cr_ = nullptr;
}

Image& Image::operator=(Image&& o) noexcept {
    if (this != &o) {
        if (cr_) cairo_destroy(cr_);
        if (surface_) cairo_surface_destroy(surface_);
        width_ = o.width_;
        height_ = o.height_;
        surface_ = o.surface_;
        cr_ = o.cr_;
        o.surface_ = nullptr;
        o.cr_ = nullptr;
    }
    return *this;
}

std::vector<uint8_t> Image::png() const {
    cairo_surface_flush(surface_);
    return encodePng(cairo_image_surface_get_data(surface_), width_, height_,
                     cairo_image_surface_get_stride(surface_));
}

std::vector<uint8_t> Image::jpeg(int quality) const {
    cairo_surface_flush(surface_);
    const unsigned char* data = cairo_image_surface_get_data(surface_);
    const int stride = cairo_image_surface_get_stride(surface_);

    jpeg_compress_struct info{};
    jpeg_error_mgr err{};
    info.err = jpeg_std_error(&err);
    jpeg_create_compress(&info);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = JDIMENSION(width_);
    info.image_height = JDIMENSION(height_);
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, quality, TRUE);
    info.optimize_coding = TRUE;
    jpeg_start_compress(&info, TRUE);
    std::vector<unsigned char> row(std::size_t(width_) * 3);
    while (info.next_scanline < info.image_height) {
        // Cairo keeps premultiplied native-endian ARGB; a JPEG has no alpha, so composite on
        // white.
        const auto* px = reinterpret_cast<const uint32_t*>(data + info.next_scanline * stride);
        for (int x = 0; x < width_; ++x) {
            uint32_t p = px[x];
            unsigned a = p >> 24;
            unsigned r = (p >> 16) & 0xff, g = (p >> 8) & 0xff, b = p & 0xff;
            // Premultiplied channels never exceed alpha, so the sum stays within 255.
            // Half-transparent red (a = 128, r = 128, g = 0) becomes r = 255, g = 127.
            row[x * 3 + 0] = static_cast<unsigned char>(r + (255 - a));
            row[x * 3 + 1] = static_cast<unsigned char>(g + (255 - a));
            row[x * 3 + 2] = static_cast<unsigned char>(b + (255 - a));
        }
        JSAMPROW rows[1] = {row.data()};
        jpeg_write_scanlines(&info, rows, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    // libjpeg allocates this buffer with malloc and leaves it to the caller, hence the copy and
    // the free. buffer and size are final only after jpeg_finish_compress.
    std::vector<uint8_t> out(buffer, buffer + size);
    std::free(buffer);
    return out;
}

namespace paint {

void source(cairo_t* cr, Color c) { cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a); }

// cairo_fill would clear the path, so an outlined shape is filled with the preserving call and
// stroke clears the path instead. With lw at 0 or less, lineColor is unused.
void fillStroke(cairo_t* cr, Color fill, Color lineColor, double lw) {
    source(cr, fill);
    if (lw > 0) {
        cairo_fill_preserve(cr);
        stroke(cr, lineColor, lw);
    } else {
        cairo_fill(cr);
    }
}

void stroke(cairo_t* cr, Color lineColor, double lw, bool round) {
    source(cr, lineColor);
    cairo_set_line_width(cr, lw);
    cairo_set_line_join(cr, round ? CAIRO_LINE_JOIN_ROUND : CAIRO_LINE_JOIN_MITER);
    cairo_set_line_cap(cr, round ? CAIRO_LINE_CAP_ROUND : CAIRO_LINE_CAP_BUTT);
    cairo_stroke(cr);
}

void linearFill(cairo_t* cr, double x0, double y0, Color c0, double x1, double y1, Color c1) {
    cairo_pattern_t* p = cairo_pattern_create_linear(x0, y0, x1, y1);
    cairo_pattern_add_color_stop_rgba(p, 0, c0.r, c0.g, c0.b, c0.a);
    cairo_pattern_add_color_stop_rgba(p, 1, c1.r, c1.g, c1.b, c1.a);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
}

void circle(cairo_t* cr, double x, double y, double r) {
    // Without a new sub-path, Cairo would join the previous point to the start of the arc with a
    // line.
    cairo_new_sub_path(cr);
    cairo_arc(cr, x, y, r, 0, 2 * M_PI);
    cairo_close_path(cr);
}

// Scales a unit circle. The path outlives the saved state, so a later stroke has an even width
// instead of being stretched with the shape. A zero radius would make the matrix non-invertible
// and put the context in an error state, hence the early return.
void ellipse(cairo_t* cr, double x, double y, double rx, double ry) {
    if (rx <= 0 || ry <= 0) return;
    Saved s(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, rx, ry);
    circle(cr, 0, 0, 1);
}

void roundRect(cairo_t* cr, double x, double y, double w, double h, double r) {
    // Limits the corners to half the shorter side: a 40 by 20 box with r = 30 gets 10, a pill
    // shape. Cairo links the four arcs with the straight sides.
    r = std::min({r, w / 2, h / 2});
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
    cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
    cairo_arc(cr, x + r, y + r, r, M_PI, 1.5 * M_PI);
    cairo_close_path(cr);
}

void polyline(cairo_t* cr, const Points& pts) {
    for (std::size_t i = 0; i < pts.size(); ++i) {
        if (i == 0)
            cairo_move_to(cr, pts[i].first, pts[i].second);
        else
            cairo_line_to(cr, pts[i].first, pts[i].second);
    }
}

void polygon(cairo_t* cr, const Points& pts) {
    cairo_new_sub_path(cr);
    polyline(cr, pts);
    cairo_close_path(cr);
}

void star(cairo_t* cr, double x, double y, double outer, double inner, int points,
          double rotationDeg) {
    Points pts;
    // Outer and inner corners alternate, so five points make ten corners 36 degrees apart. The -90
    // puts the first tip straight up, as y grows downwards.
    for (int i = 0; i < points * 2; ++i) {
        double a = (rotationDeg - 90) * M_PI / 180 + i * M_PI / points;
        double r = i % 2 == 0 ? outer : inner;
        pts.emplace_back(x + r * std::cos(a), y + r * std::sin(a));
    }
    polygon(cr, pts);
}

void heart(cairo_t* cr, double x, double y, double s) {
    cairo_new_sub_path(cr);
    cairo_move_to(cr, x, y + s * 0.45);
    cairo_curve_to(cr, x - s * 0.9, y - s * 0.15, x - s * 0.45, y - s * 0.75, x, y - s * 0.3);
    cairo_curve_to(cr, x + s * 0.45, y - s * 0.75, x + s * 0.9, y - s * 0.15, x, y + s * 0.45);
    cairo_close_path(cr);
}

void cloud(cairo_t* cr, double x, double y, double w, double h) {
    // Overlapping puffs, unioned by the non-zero fill rule.
    const double puffs[][3] = {{-0.30, 0.12, 0.30}, {-0.05, -0.12, 0.38}, {0.25, -0.02, 0.32},
                               {0.38, 0.18, 0.22},  {-0.42, 0.25, 0.18},  {0.05, 0.22, 0.30}};
    // The puffs reach 0.6 of the box each way; scaled so the cloud fills the box exactly.
    const double k = 1 / 1.2;
    // With w = 120 the leftmost puff reaches x - 0.6 * 120 / 1.2 = x - 60, half the width.
    for (const auto& p : puffs)
        ellipse(cr, x + p[0] * w * k, y + p[1] * h * k, p[2] * w * k, p[2] * h * 1.3 * k);
}

void line(cairo_t* cr, double x0, double y0, double x1, double y1, Color c, double lw) {
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, x1, y1);
    stroke(cr, c, lw);
}

void eye(cairo_t* cr, double x, double y, double r) {
    ellipse(cr, x, y, r, r * 1.15);
    fillStroke(cr, kInk);
    circle(cr, x + r * 0.35, y - r * 0.4, r * 0.38);
    fillStroke(cr, kWhite);
}

void cheeks(cairo_t* cr, double x, double y, double spread, double r) {
    ellipse(cr, x - spread, y, r, r * 0.7);
    ellipse(cr, x + spread, y, r, r * 0.7);
    fillStroke(cr, hex(0xff8a9a, 0.6));
}

void face(cairo_t* cr, double x, double y, double size, bool happy) {
    double e = size * 0.09;
    eye(cr, x - size * 0.22, y - size * 0.08, e);
    eye(cr, x + size * 0.22, y - size * 0.08, e);
    cheeks(cr, x, y + size * 0.12, size * 0.34, size * 0.08);
    cairo_new_sub_path(cr);
    // Angles grow clockwise on screen: the smile runs from 27 to 153 degrees through the bottom of
    // its circle, the other mouth backwards from -36 to -144 through the top of a lower one.
    if (happy)
        cairo_arc(cr, x, y + size * 0.06, size * 0.14, 0.15 * M_PI, 0.85 * M_PI);
    else
        cairo_arc_negative(cr, x, y + size * 0.26, size * 0.12, -0.2 * M_PI, -0.8 * M_PI);
    stroke(cr, kInk, std::max(1.5, size * 0.04));
}

void glossyButton(cairo_t* cr, double x, double y, double w, double h, double radius, Color c) {
    const double lw = std::max(3.0, h * 0.045);
    roundRect(cr, x + lw, y + h * 0.08 + lw, w - 2 * lw, h - h * 0.08 - 2 * lw, radius);
    fillStroke(cr, alpha(kInk, 0.25));
    roundRect(cr, x + lw, y + lw, w - 2 * lw, h - h * 0.08 - 2 * lw, radius);
    fillStroke(cr, darker(c, 0.18), kInk, lw);
    roundRect(cr, x + lw * 2, y + lw * 1.5, w - 4 * lw, h - h * 0.08 - 4.5 * lw, radius * 0.9);
    fillStroke(cr, c);
    roundRect(cr, x + w * 0.16, y + h * 0.1, w * 0.68, h * 0.2, h * 0.1);
    fillStroke(cr, alpha(kWhite, 0.45));
}

void iconArrowLeft(cairo_t* cr, double x, double y, double s) {
    polygon(cr, {{x - s * 0.45, y},
                 {x - s * 0.02, y - s * 0.4},
                 {x - s * 0.02, y - s * 0.16},
                 {x + s * 0.42, y - s * 0.16},
                 {x + s * 0.42, y + s * 0.16},
                 {x - s * 0.02, y + s * 0.16},
                 {x - s * 0.02, y + s * 0.4}});
    fillStroke(cr, kWhite, kInk, std::max(2.0, s * 0.06));
}

// Mirrors the left arrow, so a change to that shape carries over. Drawing at 0, 0 after the
// translation makes the flip turn about (x, y).
void iconArrowRight(cairo_t* cr, double x, double y, double s) {
    Saved sv(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, -1, 1);
    iconArrowLeft(cr, 0, 0, s);
}

void iconHouse(cairo_t* cr, double x, double y, double s) {
    const double lw = std::max(2.0, s * 0.06);
    polygon(cr, {{x - s * 0.32, y - s * 0.02},
                 {x - s * 0.32, y + s * 0.4},
                 {x + s * 0.32, y + s * 0.4},
                 {x + s * 0.32, y - s * 0.02}});
    fillStroke(cr, kWhite, kInk, lw);
    // The roof is drawn after the walls and its base lies 0.04 * s below their top, so it hides
    // that edge.
    polygon(cr, {{x - s * 0.48, y + s * 0.02}, {x, y - s * 0.44}, {x + s * 0.48, y + s * 0.02}});
    fillStroke(cr, hex(0xff6b6b), kInk, lw);
    roundRect(cr, x - s * 0.09, y + s * 0.14, s * 0.18, s * 0.26, s * 0.05);
    fillStroke(cr, hex(0xffb74d), kInk, lw * 0.7);
}

void iconPlay(cairo_t* cr, double x, double y, double s, Color c) {
    polygon(cr, {{x - s * 0.3, y - s * 0.4}, {x + s * 0.42, y}, {x - s * 0.3, y + s * 0.4}});
    fillStroke(cr, c, kInk, std::max(2.0, s * 0.07));
}

Image outlined(const Image& src, int border, Color color) {
    Image out(src.width() + 2 * border, src.height() + 2 * border);
    cairo_t* cr = out.cr();
    source(cr, color);
    // Stamping the mask around a circle gives a round-cornered dilation that is plenty for
    // borders of a few pixels.
    const int steps = 24;
    for (int i = 0; i < steps; ++i) {
        double a = 2 * M_PI * i / steps;
        // The inner ring at half the distance fills the gap that thin shapes would leave between
        // themselves and the outer ring.
        for (double r : {border * 0.5, double(border)})
            cairo_mask_surface(cr, src.surface(), border + r * std::cos(a),
                               border + r * std::sin(a));
    }
    cairo_set_source_surface(cr, src.surface(), border, border);
    cairo_paint(cr);
    return out;
}

void blit(cairo_t* cr, const Image& src, double x, double y, double scale) {
    Saved s(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, scale, scale);
    // The offset is in scaled space, so half the unscaled size centres the picture: 200 pixels at
    // scale 0.5 cover x - 50 to x + 50.
    cairo_set_source_surface(cr, src.surface(), -src.width() / 2.0, -src.height() / 2.0);
    cairo_paint(cr);
}

}  // namespace paint
}  // namespace assetgen
