/*
 * Builds letters from strokes in a box one unit high and paints them at any size. glyphPath() adds
 * one character to the current path and returns its advance; letteringWidth() sums those advances,
 * and drawLettering() strokes the same paths after scaling by the height. Weight, outline and
 * spacing are therefore shares of the height. The centred and picture variants rely on both using
 * the same margin: half a stroke plus the outline on each side.
 */
#include "Glyphs.h"

#include <cmath>

namespace assetgen {

namespace {

// Each glyph adds its strokes to the path in a box one unit high, returning its advance width.
// `dots` collects filled dots (centre x, y, radius) for '?' and '!'.
double glyphPath(cairo_t* cr, char c, double dot[3], bool& hasDot) {
    // Cleared for every character, since dot is filled in for '?' and '!' alone and would
    // otherwise hold an old or unset value.
    hasDot = false;
    auto mv = [&](double x, double y) { cairo_move_to(cr, x, y); };
    auto ln = [&](double x, double y) { cairo_line_to(cr, x, y); };
    // Angles are in multiples of pi and run clockwise on screen. cairo_arc first draws a line from
    // the current point if there is one: '5', 'P' and 'R' use that to join the bowl to the stem,
    // while '2', '3' and '?' open a new sub-path to avoid it.
    auto arc = [&](double x, double y, double r, double a0, double a1) {
        cairo_arc(cr, x, y, r, a0 * M_PI, a1 * M_PI);
    };
    auto ring = [&](double x, double y, double rx, double ry) {
        cairo_new_sub_path(cr);
        // The scale is undone before anything is stroked, so the ellipse is stretched but the pen
        // is not, and the ring keeps an even thickness.
        cairo_save(cr);
        cairo_translate(cr, x, y);
        cairo_scale(cr, rx, ry);
        cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
        cairo_restore(cr);
        cairo_close_path(cr);
    };
    switch (c) {
        case '0':
            ring(0.31, 0.5, 0.25, 0.42);
            return 0.62;
        case '1':
            mv(0.12, 0.24);
            ln(0.34, 0.08);
            ln(0.34, 0.92);
            return 0.5;
        case '2':
            cairo_new_sub_path(cr);
            arc(0.31, 0.31, 0.23, 1.0, 2.22);
            ln(0.07, 0.92);
            ln(0.58, 0.92);
            return 0.64;
        case '3':
            cairo_new_sub_path(cr);
            arc(0.3, 0.29, 0.21, 1.1, 2.5);
            // The upper arc ends at (0.3, 0.50) and this one starts at (0.3, 0.46), so the short
            // joining line forms the waist of the 3.
            arc(0.3, 0.69, 0.23, 1.5, 2.85);
            return 0.62;
        case '4':
            mv(0.44, 0.92);
            ln(0.44, 0.08);
            ln(0.05, 0.66);
            ln(0.62, 0.66);
            return 0.66;
        case '5':
            mv(0.56, 0.08);
            ln(0.14, 0.08);
            ln(0.1, 0.46);
            arc(0.31, 0.66, 0.25, 1.35, 2.8);
            return 0.62;
        case '6':
            ring(0.32, 0.67, 0.24, 0.24);
            mv(0.52, 0.1);
            // Ends at (0.08, 0.67), the leftmost point of the ring (0.32 - 0.24), so the tail runs
            // into it smoothly. The 9 does the same from its rightmost point.
            cairo_curve_to(cr, 0.22, 0.12, 0.08, 0.4, 0.08, 0.67);
            return 0.64;
        case '7':
            mv(0.06, 0.08);
            ln(0.58, 0.08);
            ln(0.25, 0.92);
            return 0.62;
        case '8':
            ring(0.31, 0.28, 0.19, 0.19);
            ring(0.31, 0.69, 0.24, 0.23);
            return 0.62;
        case '9':
            ring(0.31, 0.33, 0.24, 0.24);
            mv(0.55, 0.33);
            cairo_curve_to(cr, 0.55, 0.6, 0.42, 0.88, 0.12, 0.9);
            return 0.64;
        case 'P':
            mv(0.1, 0.95);
            ln(0.1, 0.05);
            ln(0.34, 0.05);
            arc(0.34, 0.29, 0.24, 1.5, 2.5);
            ln(0.1, 0.53);
            return 0.64;
        case 'R':
            mv(0.1, 0.95);
            ln(0.1, 0.05);
            ln(0.34, 0.05);
            arc(0.34, 0.29, 0.24, 1.5, 2.5);
            ln(0.1, 0.53);
            mv(0.34, 0.53);
            ln(0.6, 0.95);
            return 0.66;
        case 'E':
            mv(0.56, 0.05);
            ln(0.1, 0.05);
            ln(0.1, 0.95);
            ln(0.56, 0.95);
            mv(0.1, 0.5);
            ln(0.46, 0.5);
            return 0.62;
        case 'L':
            mv(0.1, 0.05);
            ln(0.1, 0.95);
            ln(0.54, 0.95);
            return 0.58;
        case 'A':
            mv(0.05, 0.95);
            ln(0.36, 0.05);
            ln(0.67, 0.95);
            mv(0.16, 0.64);
            ln(0.56, 0.64);
            return 0.72;
        case 'M':
            mv(0.08, 0.95);
            ln(0.1, 0.05);
            ln(0.41, 0.6);
            ln(0.72, 0.05);
            ln(0.74, 0.95);
            return 0.82;
        case 'O':
            ring(0.38, 0.5, 0.3, 0.45);
            return 0.76;
        case '?':
            cairo_new_sub_path(cr);
            arc(0.3, 0.29, 0.22, 1.0, 2.35);
            cairo_curve_to(cr, 0.38, 0.5, 0.3, 0.55, 0.3, 0.68);
            dot[0] = 0.3;
            dot[1] = 0.89;
            dot[2] = 0.08;
            hasDot = true;
            return 0.6;
        case '!':
            mv(0.16, 0.06);
            ln(0.16, 0.66);
            dot[0] = 0.16;
            dot[1] = 0.89;
            dot[2] = 0.08;
            hasDot = true;
            return 0.32;
        case '+':
            mv(0.08, 0.5);
            ln(0.58, 0.5);
            mv(0.33, 0.25);
            ln(0.33, 0.75);
            return 0.66;
        case 'x':
            mv(0.1, 0.3);
            ln(0.5, 0.75);
            mv(0.5, 0.3);
            ln(0.1, 0.75);
            return 0.6;
        default:
            // Adds no path, so an unknown character leaves a gap and raises no error.
            return 0.4;  // space and anything unknown
    }
}

const Color kRainbow[] = {hex(0xff5a5f), hex(0xffb400), hex(0x8bd346),
                          hex(0x2ec4f1), hex(0x9b6bff), hex(0xff7bc5)};

}  // namespace

double letteringWidth(std::string_view text, const Lettering& s) {
    // Advances do not depend on the path, so measure on a throwaway surface.
    cairo_surface_t* surf = cairo_image_surface_create(CAIRO_FORMAT_A8, 1, 1);
    cairo_t* cr = cairo_create(surf);
    double w = 0, dot[3];
    bool hasDot;
    for (std::size_t i = 0; i < text.size(); ++i) {
        w += glyphPath(cr, text[i], dot, hasDot) * s.height;
        cairo_new_path(cr);
        if (i + 1 < text.size()) w += s.spacing * s.height;
    }
    cairo_destroy(cr);
    cairo_surface_destroy(surf);
    // Spacing was added between letters but not after the last. With the default style "10"
    // measures 50 + 12 + 62 = 124 for the letters plus 30 for stroke and outline, 154 in all.
    // Empty text still measures 30.
    return w + (s.weight + 2 * s.outline) * s.height;
}

void drawLettering(cairo_t* cr, std::string_view text, double x, double y, const Lettering& s) {
    const double pad = (s.weight / 2 + s.outline) * s.height;
    // Two passes, outlines first, so a letter's outline never covers its neighbour's fill.
    for (int pass = s.outline > 0 ? 0 : 1; pass < 2; ++pass) {
        double cx = x + pad;
        for (std::size_t i = 0; i < text.size(); ++i) {
            Saved saved(cr);
            cairo_translate(cr, cx, y + pad);
            cairo_scale(cr, s.height, s.height);
            double dot[3];
            bool hasDot;
            // The path is not part of the saved cairo state, so anything left from earlier drawing
            // has to be cleared here.
            cairo_new_path(cr);
            double adv = glyphPath(cr, text[i], dot, hasDot);
            Color fill = s.rainbow ? kRainbow[i % 6] : s.fill;
            // With the defaults the dark stroke is 0.16 + 2 * 0.07 = 0.30 wide, and the 0.16 fill
            // on top leaves 0.07 showing on either side.
            double lw = pass == 0 ? s.weight + 2 * s.outline : s.weight;
            cairo_set_line_width(cr, lw);
            cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
            cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
            paint::source(cr, pass == 0 ? s.line : fill);
            cairo_stroke(cr);
            if (hasDot) {
                // Dots are filled rather than stroked, so the outline is added to the radius by
                // hand. Their size is fixed and does not follow the weight.
                paint::circle(cr, dot[0], dot[1], dot[2] + (pass == 0 ? s.outline : 0));
                cairo_fill(cr);
            }
            cx += (adv + s.spacing) * s.height;
        }
    }
}

void drawLetteringCentred(cairo_t* cr, std::string_view text, double x, double y,
                          const Lettering& s) {
    double w = letteringWidth(text, s);
    double h = (1 + s.weight + 2 * s.outline) * s.height;
    drawLettering(cr, text, x - w / 2, y - h / 2, s);
}

Image letteringImage(std::string_view text, const Lettering& s) {
    const double w = letteringWidth(text, s), h = (1 + s.weight + 2 * s.outline) * s.height;
    // Rounds up and adds 2, which leaves one pixel of margin on each side because the text is
    // drawn from (1, 1).
    Image img(int(std::ceil(w)) + 2, int(std::ceil(h)) + 2);
    drawLettering(img.cr(), text, 1, 1, s);
    return img;
}

}  // namespace assetgen
