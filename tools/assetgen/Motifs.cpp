/*
 * Draws a set of small cartoon pictures with cairo, each by a function that takes a context and a
 * main colour and works in a box of about 200 units centred on the origin, y down. A table ties
 * each function to an id, its wording and a default colour; motif() finds an entry, drawMotif()
 * places and scales it, and motifImage() wraps that into an image of its own. The functions share
 * the context's current path and fill rule: a shape is added to the path, then painted before the
 * next colour starts. Later paint covers earlier paint, so the order of the steps is part of each
 * picture.
 */
#include "Motifs.h"

#include <cmath>
#include <stdexcept>

namespace assetgen {

namespace {
using namespace paint;

// The width scales with the picture: at size 120 it comes out at 6 * 120 / 212, about 3.4 pixels.
// The 212 in drawMotif leaves room for it, so a much wider outline needs a larger number there.
constexpr double LW = 6;  // outline width in the motif box

// Fills and outlines whatever the path holds, which lets several shapes added beforehand share one
// call, as the two ears of the cat do.
void ink(cairo_t* cr, Color c) { fillStroke(cr, c, kInk, LW); }
void inkLine(cairo_t* cr, double x0, double y0, double x1, double y1, double lw = LW) {
    line(cr, x0, y0, x1, y1, kInk, lw);
}
// Collects the circles and fills them once, without an outline. The path must be empty on entry,
// or the pending shape would be filled in the dot colour too.
void dots(cairo_t* cr, const Points& pts, double r, Color c) {
    for (auto [x, y] : pts) circle(cr, x, y, r);
    fillStroke(cr, c);
}

// ---- animals ----

void cat(cairo_t* cr, Color c) {
    // The ears come first so that the head covers their lower ends. The left and right ears are
    // mirrored by hand and inked as one path.
    polygon(cr, {{-70, -20}, {-62, -88}, {-18, -52}});
    polygon(cr, {{70, -20}, {62, -88}, {18, -52}});
    ink(cr, c);
    polygon(cr, {{-58, -35}, {-56, -70}, {-32, -50}});
    polygon(cr, {{58, -35}, {56, -70}, {32, -50}});
    fillStroke(cr, hex(0xffb3c1));
    ellipse(cr, 0, 12, 78, 66);
    ink(cr, c);
    ellipse(cr, 0, 38, 30, 20);
    fillStroke(cr, lighter(c, 0.6));
    face(cr, 0, 12, 120);
    polygon(cr, {{-7, 22}, {7, 22}, {0, 30}});
    fillStroke(cr, hex(0xff7a8a));
    // s is the side: -1 and 1 mirror the same numbers. The whiskers end at x = 92, beyond the
    // head's edge at 78.
    for (int s : {-1, 1}) {
        inkLine(cr, s * 38, 30, s * 92, 20, 3.5);
        inkLine(cr, s * 38, 40, s * 92, 44, 3.5);
    }
}

void dog(cairo_t* cr, Color c) {
    ellipse(cr, 0, 8, 72, 68);
    ink(cr, c);
    // Unlike the cat's, these ears follow the head and lie on top of it. Each one turns about a
    // point at (s * 70, -10), and the ellipse hangs 20 below that point, so the opposite angles
    // tilt the pair symmetrically. Saved undoes the shift and turn before the other ear.
    for (int s : {-1, 1}) {
        Saved sv(cr);
        cairo_translate(cr, s * 70, -10);
        cairo_rotate(cr, s * 0.35);
        ellipse(cr, 0, 20, 22, 50);
        ink(cr, darker(c, 0.35));
    }
    ellipse(cr, 0, 40, 38, 28);
    fillStroke(cr, lighter(c, 0.6), kInk, LW);
    ellipse(cr, 0, 28, 14, 10);
    fillStroke(cr, kInk);
    eye(cr, -26, -8, 9);
    eye(cr, 26, -8, 9);
    // cairo_arc draws a line from the current point to the start of the arc if there is one; the
    // new sub-path prevents that. With y down, the angles from 0.15 pi to 0.85 pi pass through the
    // bottom of the circle, which makes a smile.
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 42, 14, 0.15 * M_PI, 0.85 * M_PI);
    stroke(cr, kInk, 4);
    ellipse(cr, 0, 62, 9, 12);
    fillStroke(cr, hex(0xff7a8a), kInk, 3);
}

void rabbit(cairo_t* cr, Color c) {
    // Each ear is finished, pink part included, before the head goes on. The ears reach down to y
    // = -6 and the head starts at -20, so their lower ends are hidden.
    for (int s : {-1, 1}) {
        ellipse(cr, s * 28, -52, 18, 46);
        ink(cr, c);
        ellipse(cr, s * 28, -50, 8, 32);
        fillStroke(cr, hex(0xffb3c1));
    }
    ellipse(cr, 0, 36, 64, 56);
    ink(cr, c);
    face(cr, 0, 36, 100);
    polygon(cr, {{-7, 44}, {7, 44}, {0, 52}});
    fillStroke(cr, hex(0xff7a8a));
    // The teeth are painted after face() so that they lie over it.
    roundRect(cr, -9, 58, 18, 14, 3);
    fillStroke(cr, kWhite, kInk, 3);
}

void bear(cairo_t* cr, Color c) {
    // The head is painted after the ears and hides the part of each circle that falls inside it,
    // so the ears need no cut-off shape of their own.
    for (int s : {-1, 1}) {
        circle(cr, s * 58, -50, 26);
        ink(cr, c);
        circle(cr, s * 58, -50, 12);
        fillStroke(cr, lighter(c, 0.45));
    }
    ellipse(cr, 0, 10, 80, 72);
    ink(cr, c);
    ellipse(cr, 0, 36, 34, 26);
    fillStroke(cr, lighter(c, 0.5), kInk, LW);
    ellipse(cr, 0, 26, 13, 9);
    fillStroke(cr, kInk);
    eye(cr, -30, -6, 9);
    eye(cr, 30, -6, 9);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 38, 12, 0.2 * M_PI, 0.8 * M_PI);
    stroke(cr, kInk, 4);
}

void pig(cairo_t* cr, Color c) {
    polygon(cr, {{-66, -30}, {-70, -82}, {-28, -58}});
    polygon(cr, {{66, -30}, {70, -82}, {28, -58}});
    ink(cr, darker(c, 0.1));
    ellipse(cr, 0, 10, 82, 70);
    ink(cr, c);
    ellipse(cr, 0, 30, 32, 22);
    ink(cr, darker(c, 0.12));
    // Both nostrils are in the path before the one fill. They must follow the snout, which would
    // otherwise cover them.
    ellipse(cr, -11, 30, 6, 9);
    ellipse(cr, 11, 30, 6, 9);
    fillStroke(cr, kInk);
    eye(cr, -34, -12, 9);
    eye(cr, 34, -12, 9);
    cheeks(cr, 0, 10, 56, 10);
}

void frog(cairo_t* cr, Color c) {
    // The bulges, whites and pupils are complete before the head is drawn. The bulges reach down
    // to y = -16, and the head then covers their lower part so that they seem to rise from behind
    // it.
    for (int s : {-1, 1}) {
        circle(cr, s * 42, -46, 30);
        ink(cr, c);
        circle(cr, s * 42, -46, 18);
        fillStroke(cr, kWhite, kInk, 3);
        eye(cr, s * 42, -44, 10);
    }
    ellipse(cr, 0, 22, 88, 60);
    ink(cr, c);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 12, 48, 0.15 * M_PI, 0.85 * M_PI);
    stroke(cr, kInk, LW);
    cheeks(cr, 0, 30, 62, 12);
}

void fish(cairo_t* cr, Color c) {
    // The tail begins at x = 48, inside the body that ends at 62, so it must be painted first for
    // the body to hide the joint.
    polygon(cr, {{48, 0}, {96, -42}, {96, 42}});
    ink(cr, darker(c, 0.15));
    cairo_new_sub_path(cr);
    cairo_move_to(cr, -90, 0);
    cairo_curve_to(cr, -60, -70, 40, -70, 62, 0);
    cairo_curve_to(cr, 40, 70, -60, 70, -90, 0);
    cairo_close_path(cr);
    ink(cr, c);
    polygon(cr, {{-10, -44}, {20, -70}, {30, -40}});
    ink(cr, darker(c, 0.15));
    // The arcs run from -0.3 pi to 0.3 pi, the right-hand side of a circle, and are partly
    // transparent so that the body colour tones them down.
    for (double x : {0.0, 20.0}) {
        cairo_new_sub_path(cr);
        cairo_arc(cr, x, 0, 30, -0.3 * M_PI, 0.3 * M_PI);
        stroke(cr, alpha(kInk, 0.6), 3.5);
    }
    eye(cr, -52, -10, 10);
    cairo_new_sub_path(cr);
    cairo_arc(cr, -72, 14, 8, 0.1 * M_PI, 0.8 * M_PI);
    stroke(cr, kInk, 3.5);
}

void bird(cairo_t* cr, Color c) {
    // Tail and legs go under the body, whose outline then forms the joint. The wing and beak go
    // over it.
    polygon(cr, {{50, 10}, {98, -12}, {92, 30}});
    ink(cr, darker(c, 0.2));
    for (double x : {-14.0, 14.0}) inkLine(cr, x, 60, x, 86, 5);
    ellipse(cr, 0, 10, 72, 60);
    ink(cr, c);
    ellipse(cr, -10, 0, 44, 40);
    fillStroke(cr, lighter(c, 0.55));
    cairo_new_sub_path(cr);
    // The two curves return to (6, 12), where they began, so the outline meets without a closing
    // call.
    cairo_move_to(cr, 6, 12);
    cairo_curve_to(cr, 30, -10, 60, 0, 62, 22);
    cairo_curve_to(cr, 46, 40, 20, 40, 6, 12);
    ink(cr, darker(c, 0.15));
    polygon(cr, {{-70, -4}, {-96, 6}, {-70, 16}});
    ink(cr, hex(0xffa726));
    eye(cr, -40, -14, 9);
}

void duck(cairo_t* cr, Color c) {
    cairo_new_sub_path(cr);
    cairo_move_to(cr, -80, 20);
    cairo_curve_to(cr, -80, 90, 80, 90, 92, 20);
    cairo_curve_to(cr, 70, 30, 50, 0, 30, 10);
    cairo_line_to(cr, -40, 10);
    cairo_close_path(cr);
    ink(cr, c);
    circle(cr, -40, -30, 40);
    ink(cr, c);
    cairo_new_sub_path(cr);
    // This path is left open on purpose of its shape: a fill closes it implicitly, but a stroke
    // does not. The beak therefore has no inked line along its base at x = -76, where it meets the
    // head.
    cairo_move_to(cr, -76, -26);
    cairo_curve_to(cr, -110, -30, -110, -8, -76, -10);
    ink(cr, hex(0xff8f1f));
    eye(cr, -46, -40, 8);
    cairo_new_sub_path(cr);
    cairo_move_to(cr, -5, 36);
    cairo_curve_to(cr, 20, 20, 50, 30, 56, 46);
    stroke(cr, kInk, 5);
}

void owl(cairo_t* cr, Color c) {
    polygon(cr, {{-60, -60}, {-56, -98}, {-24, -70}});
    polygon(cr, {{60, -60}, {56, -98}, {24, -70}});
    ink(cr, c);
    // The body hides the lower edge of the ear tufts. The belly, eyes and beak then follow in the
    // order in which they overlap.
    ellipse(cr, 0, 8, 72, 88);
    ink(cr, c);
    ellipse(cr, 0, 40, 44, 46);
    fillStroke(cr, lighter(c, 0.5));
    for (int s : {-1, 1}) {
        circle(cr, s * 30, -26, 26);
        fillStroke(cr, kWhite, kInk, 4);
        eye(cr, s * 30, -24, 12);
    }
    polygon(cr, {{-9, -4}, {9, -4}, {0, 12}});
    ink(cr, hex(0xffa726));
    for (double x : {-20.0, 0.0, 20.0}) {
        cairo_new_sub_path(cr);
        cairo_arc(cr, x, 40, 9, 0.1 * M_PI, 0.9 * M_PI);
        stroke(cr, darker(c, 0.2), 3.5);
    }
}

void butterfly(cairo_t* cr, Color c) {
    for (int s : {-1, 1}) {
        Saved sv(cr);
        // Mirrors the drawing for s = -1, so the wing is described once, with positive x. A scale
        // of -1 keeps the line width, and Saved removes the flip before the body and feelers are
        // drawn.
        cairo_scale(cr, s, 1);
        ellipse(cr, 48, -34, 46, 44);
        ink(cr, c);
        ellipse(cr, 40, 38, 34, 30);
        ink(cr, lighter(c, 0.3));
        circle(cr, 52, -36, 16);
        fillStroke(cr, lighter(c, 0.65), kInk, 3);
        circle(cr, 42, 40, 10);
        fillStroke(cr, kWhite, kInk, 3);
    }
    // The body is drawn after the wings and covers their inner edges, which come within a few
    // units of the middle line.
    ellipse(cr, 0, 6, 12, 56);
    ink(cr, kInk);
    for (int s : {-1, 1}) {
        cairo_move_to(cr, s * 4, -46);
        cairo_curve_to(cr, s * 10, -70, s * 20, -84, s * 32, -88);
        stroke(cr, kInk, 4);
        circle(cr, s * 32, -88, 6);
        fillStroke(cr, kInk);
    }
}

void ladybug(cairo_t* cr, Color c) {
    circle(cr, 0, -54, 28);
    ink(cr, kInk);
    eye(cr, -10, -60, 5);
    eye(cr, 10, -60, 5);
    circle(cr, 0, 14, 76);
    ink(cr, c);
    // The middle line and the spots need the shell beneath them. The line ends at y = 90, the
    // lowest point of the shell (14 + 76).
    inkLine(cr, 0, -60, 0, 90, LW);
    dots(cr, {{-40, -16}, {40, -16}, {-46, 30}, {46, 30}, {-20, 58}, {20, 58}}, 13, kInk);
}

void snail(cairo_t* cr, Color c) {
    cairo_new_sub_path(cr);
    cairo_move_to(cr, -92, 70);
    cairo_line_to(cr, 70, 70);
    cairo_curve_to(cr, 96, 70, 96, 40, 80, 30);
    cairo_line_to(cr, -70, 50);
    cairo_close_path(cr);
    ink(cr, hex(0xb7e07a));
    for (int s : {0, 1}) {
        // Both feelers start at (70, 32) and spread to x = 52 and x = 74.
        double x = 52 + s * 22;
        inkLine(cr, 70, 32, x, -10, 4);
        circle(cr, x, -10, 7);
        fillStroke(cr, kInk);
    }
    circle(cr, -10, 6, 62);
    ink(cr, c);
    cairo_new_sub_path(cr);
    for (int i = 0; i <= 60; ++i) {
        // A spiral in 61 points: the angle grows to 12 radians, nearly two turns, while the radius
        // shrinks from 50 to 3.2. The radius would turn negative from i = 65 on, so more steps
        // need a smaller decrement.
        double a = i * 0.2, r = 50 - i * 0.78;
        double x = -10 + r * std::cos(a), y = 6 + r * std::sin(a);
        if (i == 0)
            cairo_move_to(cr, x, y);
        else
            cairo_line_to(cr, x, y);
    }
    stroke(cr, darker(c, 0.35), 5);
    eye(cr, 80, 50, 5);
}

void turtle(cairo_t* cr, Color c) {
    for (double x : {-48.0, 48.0}) {
        ellipse(cr, x, 52, 18, 22);
        ink(cr, hex(0xa8d672));
    }
    ellipse(cr, 82, 8, 26, 22);
    ink(cr, hex(0xa8d672));
    eye(cr, 88, 2, 5);
    cairo_new_sub_path(cr);
    // From pi to 2 pi the arc passes over the top, since y points down. Closing it draws the flat
    // underside at y = 40.
    cairo_arc(cr, 0, 40, 80, M_PI, 2 * M_PI);
    cairo_close_path(cr);
    ink(cr, c);
    polygon(cr, {{-20, -4}, {20, -4}, {30, 26}, {0, 38}, {-30, 26}});
    fillStroke(cr, lighter(c, 0.35), kInk, 4);
    for (int s : {-1, 1}) {
        polygon(cr, {{s * 30, 26}, {s * 66, 22}, {s * 56, -10}, {s * 26, -6}});
        fillStroke(cr, lighter(c, 0.2), kInk, 4);
    }
    // The rim is painted last, from y = 36 to 50, so it covers the shell's flat edge and the tops
    // of the legs.
    roundRect(cr, -84, 36, 168, 14, 7);
    ink(cr, darker(c, 0.2));
}

void mouse(cairo_t* cr, Color c) {
    // Starts with a plain move, so it relies on the path being empty. drawMotif clears the path
    // just before calling a motif. The tail goes first so that the body overlaps its root.
    cairo_move_to(cr, 60, 50);
    cairo_curve_to(cr, 100, 40, 100, 90, 70, 92);
    stroke(cr, kInk, 5);
    for (int s : {-1, 1}) {
        circle(cr, s * 46, -46, 36);
        ink(cr, c);
        circle(cr, s * 46, -46, 22);
        fillStroke(cr, hex(0xffb3c1));
    }
    ellipse(cr, 0, 20, 66, 60);
    ink(cr, c);
    face(cr, 0, 18, 110);
    circle(cr, 0, 34, 8);
    fillStroke(cr, hex(0xff7a8a), kInk, 3);
    for (int s : {-1, 1}) {
        inkLine(cr, s * 20, 36, s * 72, 26, 3);
        inkLine(cr, s * 20, 42, s * 72, 48, 3);
    }
}

void chick(cairo_t* cr, Color c) {
    for (double x : {-18.0, 18.0}) inkLine(cr, x, 72, x, 92, 5);
    circle(cr, 0, 14, 74);
    ink(cr, c);
    // The wings are painted over the body, while the legs were painted before it and show just
    // their lower ends.
    for (int s : {-1, 1}) {
        ellipse(cr, s * 70, 24, 18, 30);
        ink(cr, darker(c, 0.08));
    }
    cairo_move_to(cr, -6, -58);
    cairo_curve_to(cr, -10, -90, 10, -90, 4, -60);
    stroke(cr, kInk, 5);
    polygon(cr, {{-14, 8}, {14, 8}, {0, 28}});
    ink(cr, hex(0xff8f1f));
    eye(cr, -28, -12, 9);
    eye(cr, 28, -12, 9);
    cheeks(cr, 0, 16, 46, 10);
}

void bee(cairo_t* cr, Color c) {
    for (int s : {-1, 1}) {
        ellipse(cr, s * 22, -52, 28, 36);
        fillStroke(cr, hex(0xe3f6ff, 0.9), kInk, 4);
    }
    ellipse(cr, 0, 14, 84, 58);
    ink(cr, c);
    {
        // The stripes are rectangles taller than the body, and the clip cuts them to its curve.
        // The clip lasts until Saved leaves this block; without the inner block it would also cut
        // off the stinger, which lies outside the body.
        Saved sv(cr);
        ellipse(cr, 0, 14, 84, 58);
        cairo_clip(cr);
        for (double x : {-20.0, 20.0, 60.0}) {
            cairo_rectangle(cr, x - 10, -60, 20, 140);
        }
        fillStroke(cr, kInk);
    }
    // The stripes have painted over the inner half of the body's outline, so the outline is drawn
    // once more on top.
    ellipse(cr, 0, 14, 84, 58);
    stroke(cr, kInk, LW);
    polygon(cr, {{82, 14}, {100, 8}, {100, 20}});
    fillStroke(cr, kInk);
    eye(cr, -54, 2, 9);
    cairo_new_sub_path(cr);
    cairo_arc(cr, -56, 22, 10, 0.2 * M_PI, 0.9 * M_PI);
    stroke(cr, kInk, 4);
}

// ---- food ----

void leafAt(cairo_t* cr, double x, double y, double len, double angle, Color c) {
    // The leaf grows from (x, y) along the angle, with its stalk end at the local origin. As y
    // points down, a negative angle lifts the tip: -pi / 2 points straight up. The turn does not
    // scale, so the outline keeps its usual width. The function inks the current path, so a caller
    // must have painted its own shape first.
    Saved sv(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, angle);
    cairo_new_sub_path(cr);
    cairo_move_to(cr, 0, 0);
    cairo_curve_to(cr, len * 0.3, -len * 0.4, len * 0.8, -len * 0.35, len, 0);
    cairo_curve_to(cr, len * 0.8, len * 0.35, len * 0.3, len * 0.4, 0, 0);
    ink(cr, c);
}

void apple(cairo_t* cr, Color c) {
    // Stem and leaf go under the fruit, whose outline starts and ends in the notch at (0, -50).
    // The left half repeats the right one with x negated, so change control points in pairs.
    inkLine(cr, 0, -50, 8, -88, 8);
    leafAt(cr, 6, -70, 50, -0.5, hex(0x6cc04a));
    cairo_new_sub_path(cr);
    cairo_move_to(cr, 0, -50);
    cairo_curve_to(cr, 50, -90, 100, -40, 80, 20);
    cairo_curve_to(cr, 66, 70, 30, 96, 0, 80);
    cairo_curve_to(cr, -30, 96, -66, 70, -80, 20);
    cairo_curve_to(cr, -100, -40, -50, -90, 0, -50);
    ink(cr, c);
    ellipse(cr, -42, -16, 12, 22);
    fillStroke(cr, alpha(kWhite, 0.6));
}

void banana(cairo_t* cr, Color c) {
    cairo_new_sub_path(cr);
    cairo_move_to(cr, 60, -80);
    cairo_curve_to(cr, 80, 0, 20, 80, -80, 60);
    cairo_curve_to(cr, -90, 50, -84, 40, -70, 40);
    cairo_curve_to(cr, 10, 40, 44, -20, 42, -78);
    cairo_close_path(cr);
    ink(cr, c);
    // The stalk end covers the banana's blunt upper edge between x = 42 and x = 60.
    roundRect(cr, 40, -96, 22, 22, 4);
    ink(cr, hex(0x8d6e3f));
    cairo_move_to(cr, 54, -50);
    cairo_curve_to(cr, 56, 0, 20, 46, -40, 52);
    stroke(cr, darker(c, 0.25), 3.5);
}

void pear(cairo_t* cr, Color c) {
    // The stem's lower end at y = -66 lies just inside the top of the fruit at -70, so the fruit
    // painted afterwards hides it.
    inkLine(cr, 0, -66, 6, -94, 7);
    leafAt(cr, 4, -84, 40, -0.3, hex(0x6cc04a));
    cairo_new_sub_path(cr);
    cairo_move_to(cr, 0, -70);
    cairo_curve_to(cr, 30, -70, 34, -30, 44, -4);
    cairo_curve_to(cr, 90, 50, 60, 94, 0, 92);
    cairo_curve_to(cr, -60, 94, -90, 50, -44, -4);
    cairo_curve_to(cr, -34, -30, -30, -70, 0, -70);
    ink(cr, c);
    ellipse(cr, -30, 30, 10, 20);
    fillStroke(cr, alpha(kWhite, 0.55));
}

void cherry(cairo_t* cr, Color c) {
    cairo_move_to(cr, -40, 30);
    cairo_curve_to(cr, -30, -20, 0, -60, 20, -86);
    // The second move starts a separate line, so one stroke paints both stalks, which meet at (20,
    // -86). Their lower ends vanish under the fruit drawn below.
    cairo_move_to(cr, 44, 40);
    cairo_curve_to(cr, 40, -10, 30, -50, 20, -86);
    stroke(cr, hex(0x5d8a2f), 6);
    leafAt(cr, 20, -86, 56, 0.1, hex(0x6cc04a));
    for (auto [x, y] : Points{{-40, 46}, {44, 56}}) {
        circle(cr, x, y, 38);
        ink(cr, c);
        circle(cr, x - 14, y - 12, 8);
        fillStroke(cr, alpha(kWhite, 0.7));
    }
}

void strawberry(cairo_t* cr, Color c) {
    cairo_new_sub_path(cr);
    cairo_move_to(cr, 0, 94);
    cairo_curve_to(cr, -60, 60, -90, -10, -70, -44);
    cairo_curve_to(cr, -50, -70, 50, -70, 70, -44);
    cairo_curve_to(cr, 90, -10, 60, 60, 0, 94);
    ink(cr, c);
    Points seeds;
    for (int r = 0; r < 4; ++r)
        for (int k = -2; k <= 2; ++k) {
            // Rows are 28 apart, and the spacing within a row falls from 28 to 16 as the berry
            // narrows; odd rows shift by 10. The limit in the next line also tightens, from 60 to
            // 30. In row 1 the five candidates are -38, -14, 10, 34 and 58, and 58 is dropped
            // because it is not below 50. The comparison is strict, so row 2 loses both -40 and
            // 40.
            double y = -30 + r * 28, x = k * (28 - r * 4) + (r % 2) * 10;
            if (std::fabs(x) < 60 - r * 10) seeds.emplace_back(x, y);
        }
    for (auto [x, y] : seeds) ellipse(cr, x, y, 3.5, 6);
    fillStroke(cr, hex(0xfff3a0));
    // The leaves cover the top of the berry, so they are drawn after the body and the seeds; the
    // stem then goes over the leaves.
    star(cr, 0, -56, 44, 18, 5, 180);
    ink(cr, hex(0x5cb84a));
    inkLine(cr, 0, -66, 6, -92, 7);
}

void carrot(cairo_t* cr, Color c) {
    // Three leaves fan out by half a radian on either side of straight up. The root is drawn
    // afterwards and hides the point they share.
    for (double a : {-0.5, 0.0, 0.5}) leafAt(cr, 0, -56, 46, -M_PI / 2 + a, hex(0x5cb84a));
    cairo_new_sub_path(cr);
    cairo_move_to(cr, -40, -56);
    cairo_curve_to(cr, -30, -70, 30, -70, 40, -56);
    cairo_line_to(cr, 4, 94);
    cairo_line_to(cr, -4, 94);
    cairo_close_path(cr);
    ink(cr, c);
    // The start moves right and the marks shorten as y grows, following the taper: from x = -26 to
    // -8 at y = -20, but from -12.8 to -1.4 at y = 46.
    for (double y : {-20.0, 14.0, 46.0}) inkLine(cr, -22 + y * 0.2, y, -6 + y * 0.1, y + 4, 4);
}

// The colour parameter is unnamed because the fixed green, pale and red are used instead, so
// passing another main colour does not change this picture.
void watermelon(cairo_t* cr, Color) {
    cairo_new_sub_path(cr);
    // Angles from 0 to pi give the lower half of the circle, and closing it makes the flat top at
    // y = -30. The three half-discs share that centre and shrink from 96 to 80 to 70, leaving a
    // rind 16 wide and a pale band of 10.
    cairo_arc(cr, 0, -30, 96, 0, M_PI);
    cairo_close_path(cr);
    ink(cr, hex(0x3fa34d));
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, -30, 80, 0, M_PI);
    cairo_close_path(cr);
    fillStroke(cr, hex(0xf1ffe0));
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, -30, 70, 0, M_PI);
    cairo_close_path(cr);
    fillStroke(cr, hex(0xff4d5e));
    for (auto [x, y] : Points{{-40, -10}, {-10, 10}, {20, -8}, {44, 8}, {0, 26}, {-30, 22}})
        ellipse(cr, x, y, 4.5, 8);
    fillStroke(cr, kInk);
}

void cake(cairo_t* cr, Color c) {
    roundRect(cr, -80, -10, 160, 100, 14);
    ink(cr, c);
    cairo_new_sub_path(cr);
    cairo_move_to(cr, -80, 4);
    // Eight scallops of width 20 lead from x = -80 to exactly 80, where the right-hand edge of the
    // icing takes over. Count and width must be changed together.
    for (int i = 0; i < 8; ++i) {
        double x = -80 + i * 20;
        cairo_curve_to(cr, x + 4, 26, x + 16, 26, x + 20, 4);
    }
    cairo_line_to(cr, 80, -4);
    cairo_curve_to(cr, 80, -20, -80, -20, -80, -4);
    cairo_close_path(cr);
    ink(cr, hex(0xfff6f0));
    // The candle stands on the icing, so it follows it, and the flame goes over the candle's top.
    roundRect(cr, -8, -64, 16, 48, 4);
    ink(cr, hex(0x8fd3ff));
    cairo_new_sub_path(cr);
    cairo_move_to(cr, 0, -96);
    cairo_curve_to(cr, 14, -80, 10, -66, 0, -66);
    cairo_curve_to(cr, -10, -66, -14, -80, 0, -96);
    ink(cr, hex(0xffc93c));
    dots(cr, {{-50, 50}, {-20, 64}, {16, 50}, {50, 62}}, 7, hex(0xff4d5e));
}

void icecream(cairo_t* cr, Color c) {
    // The cone comes first: the scoop reaches down to y = 10 and covers the rim at -4.
    polygon(cr, {{-44, -4}, {44, -4}, {0, 96}});
    ink(cr, hex(0xf2b35b));
    for (int i = -1; i <= 1; ++i) {
        inkLine(cr, -30 + i * 22, 6, 14 + i * 22, 60, 3);
        inkLine(cr, 30 + i * 22, 6, -14 + i * 22, 60, 3);
    }
    circle(cr, 0, -40, 50);
    ink(cr, c);
    cairo_new_sub_path(cr);
    cairo_move_to(cr, -52, -20);
    for (int i = 0; i < 5; ++i) {
        double x = -52 + i * 26;
        cairo_curve_to(cr, x + 4, 4, x + 22, 4, x + 26, -20);
    }
    cairo_close_path(cr);
    ink(cr, c);
    circle(cr, 10, -92, 12);
    ink(cr, hex(0xff3b4e));
    circle(cr, -18, -54, 9);
    fillStroke(cr, alpha(kWhite, 0.6));
}

void lollipop(cairo_t* cr, Color c) {
    roundRect(cr, -7, 10, 14, 88, 6);
    ink(cr, kWhite);
    circle(cr, 0, -34, 62);
    ink(cr, c);
    cairo_new_sub_path(cr);
    for (int i = 0; i <= 70; ++i) {
        // The spiral winds outwards for 17.5 radians while its radius grows from 4 to 58.6. With
        // half of the 9-unit stroke added it reaches about 63, slightly past the disc's radius of
        // 62.
        double a = i * 0.25, r = 4 + i * 0.78;
        double x = r * std::cos(a), y = -34 + r * std::sin(a);
        if (i == 0)
            cairo_move_to(cr, x, y);
        else
            cairo_line_to(cr, x, y);
    }
    stroke(cr, kWhite, 9);
    // Redraws the rim because the end of the spiral runs over it.
    circle(cr, 0, -34, 62);
    stroke(cr, kInk, LW);
}

void grapes(cairo_t* cr, Color c) {
    inkLine(cr, 0, -70, 10, -96, 7);
    leafAt(cr, 6, -82, 50, -0.4, hex(0x6cc04a));
    const Points pts = {{-42, -50}, {0, -50},  {42, -50}, {-21, -14}, {21, -14},
                        {-42, -14}, {42, -14}, {0, 22},   {-21, 56},  {21, 56},
                        {0, 88},    {-28, 22}, {28, 22}};
    // Each grape is inked at once instead of gathering them in one path. The overlaps then look
    // stacked, and the order of the list decides which grape lies in front.
    for (auto [x, y] : pts) {
        circle(cr, x, y, 22);
        ink(cr, c);
        circle(cr, x - 7, y - 7, 5);
        fillStroke(cr, alpha(kWhite, 0.6));
    }
}

void orange(cairo_t* cr, Color c) {
    circle(cr, 0, 10, 84);
    ink(cr, c);
    // The leaf comes after the fruit, and the small brown knob after the leaf, so that the knob
    // covers the point where the leaf starts.
    leafAt(cr, 4, -72, 52, -0.3, hex(0x5cb84a));
    circle(cr, 0, -72, 7);
    fillStroke(cr, hex(0x8d6e3f), kInk, 3);
    for (auto [x, y] : Points{{-30, 0}, {20, 30}, {30, -20}, {-10, 50}, {-40, 40}})
        circle(cr, x, y, 3);
    fillStroke(cr, darker(c, 0.15));
    ellipse(cr, -40, -26, 14, 22);
    fillStroke(cr, alpha(kWhite, 0.5));
}

void mushroom(cairo_t* cr, Color c) {
    // The stem starts at y = 0 and the cap's lower edge is at 20, so the cap, painted second,
    // hides the top of the stem.
    roundRect(cr, -30, 0, 60, 90, 24);
    ink(cr, hex(0xfff1dc));
    cairo_new_sub_path(cr);
    cairo_move_to(cr, -94, 20);
    cairo_curve_to(cr, -94, -110, 94, -110, 94, 20);
    cairo_close_path(cr);
    ink(cr, c);
    dots(cr, {{-50, -20}, {0, -52}, {46, -18}, {-14, -8}}, 14, kWhite);
    eye(cr, -12, 50, 6);
    eye(cr, 12, 50, 6);
}

void donut(cairo_t* cr, Color c) {
    // Two circles in one path become a ring: under the even-odd rule the area inside both counts
    // as outside and stays unpainted. The rule must be set before the fill, and it stays in force
    // for the icing below.
    circle(cr, 0, 6, 88);
    circle(cr, 0, 6, 28);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    ink(cr, hex(0xe0a15a));
    cairo_new_sub_path(cr);
    for (int i = 0; i <= 36; ++i) {
        // The radius swings between 66 and 82 in steps of 10 degrees, which gives the icing its
        // uneven edge.
        double a = i * M_PI / 18, r = 74 + 8 * std::sin(i * 1.7);
        double x = r * std::cos(a), y = r * std::sin(a);
        if (i == 0)
            cairo_move_to(cr, x, y);
        else
            cairo_line_to(cr, x, y);
    }
    cairo_close_path(cr);
    // The hole in the icing has radius 36 about (0, 0). The hole in the dough, radius 28 about (0,
    // 6), reaches down to y = 34 and so lies wholly within it; the icing never closes the hole.
    circle(cr, 0, 0, 36);
    ink(cr, c);
    // Painting does not reset the fill rule, so it is put back by hand once the rings are done.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    const Color sprinkle[] = {hex(0xffe066), hex(0x4dd0e1), hex(0xffffff), hex(0x8bd346)};
    for (int i = 0; i < 12; ++i) {
        // Twelve sprinkles at steps of 0.52 radians go nearly once around. Their centres cycle
        // through radii 52, 58 and 64, between the icing's hole at 36 and its narrowest edge at
        // 66. Colours repeat every four, so radius and colour do not change in step.
        double a = i * 0.52 + 0.2, r = 52 + (i % 3) * 6;
        double x = r * std::cos(a), y = r * std::sin(a);
        line(cr, x - 5, y - 3, x + 5, y + 3, sprinkle[i % 4], 6);
    }
}

void cheese(cairo_t* cr, Color c) {
    polygon(cr, {{-90, 10}, {80, -60}, {90, 70}, {-90, 70}});
    ink(cr, c);
    dots(cr, {{-40, 40}, {20, 20}, {56, 46}, {40, -20}}, 12, darker(c, 0.18));
}

void cupcake(cairo_t* cr, Color c) {
    polygon(cr, {{-60, 10}, {60, 10}, {46, 92}, {-46, 92}});
    ink(cr, hex(0x8fd3ff));
    // Scaling x by 0.8 at the lower end tilts the outer folds inwards, in line with the narrowing
    // case. The folds precede the topping, which covers the case's upper edge.
    for (double x : {-30.0, 0.0, 30.0}) inkLine(cr, x, 18, x * 0.8, 86, 3.5);
    cloud(cr, 0, -26, 140, 70);
    ink(cr, c);
    circle(cr, 0, -78, 14);
    ink(cr, hex(0xff3b4e));
}

// ---- things ----

void car(cairo_t* cr, Color c) {
    cairo_new_sub_path(cr);
    cairo_move_to(cr, -92, 40);
    cairo_line_to(cr, -92, 4);
    cairo_curve_to(cr, -92, -8, -80, -12, -64, -12);
    cairo_line_to(cr, -40, -56);
    cairo_line_to(cr, 36, -56);
    cairo_line_to(cr, 64, -12);
    cairo_curve_to(cr, 84, -12, 94, -4, 94, 10);
    cairo_line_to(cr, 94, 40);
    cairo_close_path(cr);
    ink(cr, c);
    // Both windows are in the path before one call paints them. The wheels come later because they
    // overlap the lower edge of the body.
    polygon(cr, {{-30, -44}, {-4, -44}, {-4, -14}, {-50, -14}});
    polygon(cr, {{6, -44}, {30, -44}, {48, -14}, {6, -14}});
    fillStroke(cr, hex(0xcdefff), kInk, 4);
    for (double x : {-52.0, 52.0}) {
        circle(cr, x, 42, 24);
        ink(cr, hex(0x444455));
        circle(cr, x, 42, 9);
        fillStroke(cr, hex(0xdddddd));
    }
    circle(cr, 84, 10, 7);
    fillStroke(cr, hex(0xffe066), kInk, 3);
}

void boat(cairo_t* cr, Color c) {
    inkLine(cr, 0, -90, 0, 30, 6);
    polygon(cr, {{6, -88}, {70, 20}, {6, 20}});
    ink(cr, kWhite);
    polygon(cr, {{-6, -60}, {-54, 20}, {-6, 20}});
    ink(cr, hex(0xffe066));
    polygon(cr, {{-92, 30}, {92, 30}, {64, 76}, {-64, 76}});
    ink(cr, c);
    cairo_move_to(cr, -96, 92);
    // Four waves of width 48 span the picture from -96 to 96, each curve starting where the last
    // one ended.
    for (int i = 0; i < 4; ++i) {
        double x = -96 + i * 48;
        cairo_curve_to(cr, x + 12, 80, x + 36, 80, x + 48, 92);
    }
    stroke(cr, hex(0x3aa0e0), 6);
}

void plane(cairo_t* cr, Color c) {
    // Wings and tail fin are painted before the fuselage, which covers the places where they join.
    polygon(cr, {{-20, -4}, {30, -4}, {-10, -80}, {-30, -80}});
    polygon(cr, {{-20, 10}, {30, 10}, {-10, 80}, {-30, 80}});
    ink(cr, darker(c, 0.15));
    polygon(cr, {{-76, -4}, {-92, -44}, {-74, -44}, {-56, -4}});
    ink(cr, darker(c, 0.15));
    cairo_new_sub_path(cr);
    cairo_move_to(cr, -90, 0);
    cairo_curve_to(cr, -90, -22, 60, -22, 84, -10);
    cairo_curve_to(cr, 100, 0, 100, 10, 84, 16);
    cairo_curve_to(cr, 60, 24, -90, 22, -90, 0);
    ink(cr, c);
    dots(cr, {{-30, 0}, {-6, 0}, {18, 0}}, 6, hex(0xcdefff));
    cairo_new_sub_path(cr);
    // The right half of a circle, closed by a straight line on its left, forms the cockpit window.
    cairo_arc(cr, 70, -2, 10, -M_PI / 2, M_PI / 2);
    cairo_close_path(cr);
    fillStroke(cr, hex(0xcdefff), kInk, 3);
}

void rocket(cairo_t* cr, Color c) {
    // The fins start at x = 28, inside the hull's lower edge at 30, and the flame starts level
    // with that edge at y = 70. Both precede the hull so that it covers the joints.
    for (int s : {-1, 1}) {
        polygon(cr, {{s * 28.0, 20}, {s * 64.0, 70}, {s * 28.0, 64}});
        ink(cr, hex(0xff5a5f));
    }
    cairo_new_sub_path(cr);
    cairo_move_to(cr, 0, 92);
    cairo_curve_to(cr, -16, 100, 16, 100, 0, 92);
    polygon(cr, {{-16, 70}, {16, 70}, {0, 100}});
    ink(cr, hex(0xffb400));
    cairo_new_sub_path(cr);
    cairo_move_to(cr, 0, -96);
    cairo_curve_to(cr, 50, -60, 40, 30, 30, 70);
    cairo_line_to(cr, -30, 70);
    cairo_curve_to(cr, -40, 30, -50, -60, 0, -96);
    ink(cr, c);
    circle(cr, 0, -20, 20);
    fillStroke(cr, hex(0x8fd3ff), kInk, LW);
    inkLine(cr, -4, 70, -4, 84);
}

void train(cairo_t* cr, Color c) {
    roundRect(cr, -90, -30, 110, 80, 8);
    ink(cr, c);
    roundRect(cr, 10, -80, 64, 130, 8);
    ink(cr, darker(c, 0.1));
    roundRect(cr, 22, -66, 40, 34, 4);
    fillStroke(cr, hex(0xcdefff), kInk, 4);
    roundRect(cr, -70, -70, 26, 40, 4);
    ink(cr, hex(0x555566));
    // The roof is 84 wide over a cab of 64, so it overhangs by 10 on each side. It comes after the
    // cab and hides its top edge.
    roundRect(cr, 0, -92, 84, 16, 5);
    ink(cr, hex(0xff5a5f));
    for (double x : {-62.0, -14.0, 44.0}) {
        circle(cr, x, 56, 22);
        ink(cr, hex(0x444455));
        circle(cr, x, 56, 7);
        fillStroke(cr, hex(0xdddddd));
    }
    cloud(cr, -58, -88, 40, 16);
    fillStroke(cr, kWhite, kInk, 3);
}

void balloon(cairo_t* cr, Color c) {
    // String, knot and balloon are painted from back to front: the balloon ends at y = 50 and
    // covers the tip of the knot at 48.
    cairo_move_to(cr, 0, 56);
    cairo_curve_to(cr, -20, 70, 20, 80, 0, 98);
    stroke(cr, kInk, 3.5);
    polygon(cr, {{-8, 58}, {8, 58}, {0, 48}});
    ink(cr, c);
    ellipse(cr, 0, -26, 62, 76);
    ink(cr, c);
    ellipse(cr, -24, -52, 12, 22);
    fillStroke(cr, alpha(kWhite, 0.6));
}

void kite(cairo_t* cr, Color c) {
    cairo_move_to(cr, 0, 60);
    cairo_curve_to(cr, 30, 70, -30, 84, 10, 98);
    stroke(cr, kInk, 3.5);
    for (auto [x, y] : Points{{8, 72}, {0, 88}}) {
        // The corners are listed in crossing order, so the outline intersects itself in the middle
        // and yields two triangles, a bow, instead of a rectangle.
        polygon(cr, {{x - 10, y - 6}, {x + 10, y + 6}, {x + 10, y - 6}, {x - 10, y + 6}});
        ink(cr, hex(0xffe066));
    }
    polygon(cr, {{0, -96}, {64, -26}, {0, 60}, {-64, -26}});
    ink(cr, c);
    polygon(cr, {{0, -96}, {64, -26}, {0, -26}});
    fillStroke(cr, lighter(c, 0.4));
    polygon(cr, {{0, 60}, {-64, -26}, {0, -26}});
    fillStroke(cr, lighter(c, 0.4));
    // The two lighter quarters were filled without an outline and cover the inner half of the
    // kite's edge, so the edge is stroked again before the two spars.
    polygon(cr, {{0, -96}, {64, -26}, {0, 60}, {-64, -26}});
    stroke(cr, kInk, LW);
    inkLine(cr, 0, -96, 0, 60, 3.5);
    inkLine(cr, -64, -26, 64, -26, 3.5);
}

void ball(cairo_t* cr, Color c) {
    circle(cr, 0, 0, 88);
    ink(cr, kWhite);
    // This clip stays until the function returns, because sv belongs to the whole function. The
    // panels below have radius 90 and rely on it to end at the ball's edge of 88.
    Saved sv(cr);
    circle(cr, 0, 0, 88);
    cairo_clip(cr);
    for (int i = 0; i < 3; ++i) {
        // Each panel is drawn at the same angles and turned by a further 120 degrees; restoring
        // the context each time keeps the turns from adding up.
        Saved s2(cr);
        cairo_rotate(cr, i * 2 * M_PI / 3);
        cairo_new_sub_path(cr);
        cairo_move_to(cr, 0, 0);
        cairo_arc(cr, 0, 0, 90, -0.35, 0.7);
        cairo_close_path(cr);
        fillStroke(cr, c);
    }
    circle(cr, 0, 0, 16);
    fillStroke(cr, kWhite, kInk, 3);
    // The panels cover the inner half of the first outline. This stroke is clipped and so restores
    // just that half; the outer half is still there from the first ink.
    circle(cr, 0, 0, 88);
    stroke(cr, kInk, LW);
}

void umbrella(cairo_t* cr, Color c) {
    cairo_move_to(cr, 0, -20);
    cairo_line_to(cr, 0, 70);
    // The line ends at (0, 70), which is also the arc's starting point, so shaft and hook form one
    // stroke. Running backwards from pi to 0 takes the arc through the bottom, and the hook ends
    // at (32, 70).
    cairo_arc_negative(cr, 16, 70, 16, M_PI, 0);
    stroke(cr, kInk, 7);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, -10, 92, M_PI, 2 * M_PI);
    for (int i = 0; i < 4; ++i) {
        // The arc over the top ends on the right at (92, -10), so the scallops go from right to
        // left: four of width 46 return to (-92, -10), where the arc began. The canopy is painted
        // after the shaft and hides its upper end.
        double x = 92 - i * 46;
        cairo_curve_to(cr, x - 10, -24, x - 36, -24, x - 46, -10);
    }
    cairo_close_path(cr);
    ink(cr, c);
    for (double x : {-46.0, 0.0, 46.0}) {
        cairo_move_to(cr, 0, -100);
        cairo_curve_to(cr, x * 0.5, -70, x, -40, x, -12);
        stroke(cr, darker(c, 0.25), 3.5);
    }
    inkLine(cr, 0, -100, 0, -112, 6);
}

void hat(cairo_t* cr, Color c) {
    ellipse(cr, 0, 40, 96, 26);
    ink(cr, c);
    // The crown covers the back of the brim, and its lower edge bends downwards so that it seems
    // to wrap round. The band follows a similar bend and lies over the crown.
    cairo_new_sub_path(cr);
    cairo_move_to(cr, -56, 40);
    cairo_curve_to(cr, -60, -40, -40, -70, 0, -70);
    cairo_curve_to(cr, 40, -70, 60, -40, 56, 40);
    cairo_curve_to(cr, 30, 52, -30, 52, -56, 40);
    ink(cr, c);
    cairo_new_sub_path(cr);
    cairo_move_to(cr, -58, 14);
    cairo_curve_to(cr, -30, 26, 30, 26, 58, 14);
    cairo_line_to(cr, 57, 34);
    cairo_curve_to(cr, 30, 46, -30, 46, -57, 34);
    cairo_close_path(cr);
    ink(cr, hex(0xffe066));
    star(cr, 30, 28, 14, 6);
    ink(cr, hex(0xff5a5f));
}

void key(cairo_t* cr, Color c) {
    roundRect(cr, -20, -8, 112, 20, 6);
    ink(cr, c);
    roundRect(cr, 56, 6, 14, 30, 3);
    roundRect(cr, 78, 6, 14, 22, 3);
    ink(cr, c);
    // The ring is cut out with the even-odd rule, as in the donut. The hole ends at x = -32 and
    // the shaft starts at -20, so no part of the shaft shows through it.
    circle(cr, -50, 2, 44);
    circle(cr, -50, 2, 18);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    ink(cr, c);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
}

void bell(cairo_t* cr, Color c) {
    // The clapper is painted before the bell, so just the part below the rim is seen.
    circle(cr, 0, 64, 16);
    ink(cr, darker(c, 0.2));
    cairo_new_sub_path(cr);
    cairo_move_to(cr, -80, 60);
    cairo_curve_to(cr, -50, 40, -64, -70, 0, -72);
    cairo_curve_to(cr, 64, -70, 50, 40, 80, 60);
    cairo_close_path(cr);
    ink(cr, c);
    circle(cr, 0, -80, 12);
    ink(cr, c);
    cairo_move_to(cr, -30, -40);
    cairo_curve_to(cr, -40, -10, -40, 20, -48, 40);
    stroke(cr, alpha(kWhite, 0.7), 8);
    star(cr, -20, -96, 20, 8);
    ink(cr, hex(0xff5a5f));
}

void sun(cairo_t* cr, Color c) {
    // Twelve rays, 30 degrees apart, go into one path and are inked together. Their bases lie at
    // radius 64, the radius of the disc, which is painted next and covers them.
    for (int i = 0; i < 12; ++i) {
        double a = i * M_PI / 6;
        polygon(cr, {{64 * std::cos(a - 0.16), 64 * std::sin(a - 0.16)},
                     {96 * std::cos(a), 96 * std::sin(a)},
                     {64 * std::cos(a + 0.16), 64 * std::sin(a + 0.16)}});
    }
    ink(cr, hex(0xffa726));
    circle(cr, 0, 0, 64);
    ink(cr, c);
    face(cr, 0, 4, 100);
}

// The longer name matters: a function called star in this namespace would hide the paint helper
// star() that this and other motifs call. The same holds for cloudShape and heartShape.
void starShape(cairo_t* cr, Color c) {
    star(cr, 0, 8, 96, 44);
    ink(cr, c);
    face(cr, 0, 14, 70);
}

void house(cairo_t* cr, Color c) {
    // The chimney goes first. Its foot at y = -32 is below the slope of the roof there, so the
    // roof hides it.
    roundRect(cr, 40, -82, 24, 50, 3);
    ink(cr, hex(0xb0785a));
    roundRect(cr, -70, -20, 140, 110, 6);
    ink(cr, hex(0xfff1c9));
    polygon(cr, {{-94, -10}, {0, -92}, {94, -10}});
    ink(cr, c);
    roundRect(cr, -22, 28, 44, 62, 20);
    ink(cr, hex(0xb0785a));
    circle(cr, 12, 62, 4);
    fillStroke(cr, kInk);
    for (double x : {-52.0, 52.0}) {
        roundRect(cr, x - 14, 8, 28, 28, 4);
        fillStroke(cr, hex(0x8fd3ff), kInk, 4);
    }
}

void moon(cairo_t* cr, Color c) {
    circle(cr, 0, 0, 84);
    circle(cr, 44, -30, 72);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    {
        Saved sv(cr);
        cairo_new_path(cr);
        circle(cr, 0, 0, 84);
        cairo_clip(cr);
        // The crescent is the disc of radius 90 minus the circle around (44, -30). Even-odd leaves
        // their shared area empty but would also fill the part of the second circle that lies
        // outside the disc; the clip at radius 84 removes that part.
        circle(cr, 0, 0, 90);
        circle(cr, 44, -30, 72);
        ink(cr, c);
    }
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    cairo_new_path(cr);
    eye(cr, -40, 6, 7);
    cairo_new_sub_path(cr);
    cairo_arc(cr, -24, 30, 12, 0.3 * M_PI, 0.9 * M_PI);
    stroke(cr, kInk, 4);
}

void cloudShape(cairo_t* cr, Color c) {
    cloud(cr, 0, 6, 190, 96);
    ink(cr, c);
    // The same shape again, filled without an outline. It covers the ink that falls inside the
    // cloud, and the outer half of the outline, 3 units, remains. tree and rainbow use the same
    // two steps.
    cloud(cr, 0, 6, 190, 96);
    fillStroke(cr, c);
    face(cr, 0, 18, 80);
}

void flower(cairo_t* cr, Color c) {
    cairo_move_to(cr, 0, 20);
    cairo_curve_to(cr, -6, 50, 6, 70, 0, 98);
    stroke(cr, hex(0x4caf50), 8);
    leafAt(cr, 0, 66, 44, -0.4, hex(0x6cc04a));
    // An angle of pi + 0.4 mirrors the first leaf's -0.4, so one leaf rises to the right and the
    // other to the left.
    leafAt(cr, 0, 76, 44, M_PI + 0.4, hex(0x6cc04a));
    for (int i = 0; i < 6; ++i) {
        double a = i * M_PI / 3;
        // Petal centres are 40 from the middle and so 40 from each other, while each petal is 56
        // across. Neighbours therefore overlap, and one ink call fills them together and draws
        // their full outlines. The yellow centre then covers the inner crossings.
        ellipse(cr, 40 * std::cos(a), -24 + 40 * std::sin(a), 28, 28);
    }
    ink(cr, c);
    circle(cr, 0, -24, 24);
    ink(cr, hex(0xffd23f));
    face(cr, 0, -22, 36);
}

void tree(cairo_t* cr, Color c) {
    polygon(cr, {{-16, 20}, {16, 20}, {22, 96}, {-22, 96}});
    ink(cr, hex(0xa0673f));
    cloud(cr, 0, -30, 190, 110);
    ink(cr, c);
    cloud(cr, 0, -30, 190, 110);
    fillStroke(cr, c);
    // The fruit must follow the second cloud fill, which would paint over it.
    dots(cr, {{-40, -40}, {30, -56}, {44, -4}, {-20, 0}}, 9, hex(0xff4d5e));
}

// The bands have fixed colours, so the main colour is ignored here, as in watermelon.
void rainbow(cairo_t* cr, Color) {
    const Color bands[] = {hex(0xff5a5f), hex(0xffa726), hex(0xffe066),
                           hex(0x8bd346), hex(0x2ec4f1), hex(0x9b6bff)};
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 50, 96, M_PI, 2 * M_PI);
    // Goes back along the inner edge in the opposite direction. Cairo joins the two arcs with a
    // line at the right foot, and closing the path makes the left one, giving a half ring.
    cairo_arc_negative(cr, 0, 50, 36, 2 * M_PI, M_PI);
    cairo_close_path(cr);
    ink(cr, bands[0]);
    for (int i = 1; i < 6; ++i) {
        // Each band is filled from its own radius right down to 36, over the one before it, so 10
        // units of the previous colour stay visible. The radii are 96, 86, 76, 66, 56 and 46. The
        // inner bands cover the ring's inner outline, which is why the whole ring is stroked again
        // after the loop.
        double r0 = 96 - i * 10;
        cairo_new_sub_path(cr);
        cairo_arc(cr, 0, 50, r0, M_PI, 2 * M_PI);
        cairo_arc_negative(cr, 0, 50, 36, 2 * M_PI, M_PI);
        cairo_close_path(cr);
        fillStroke(cr, bands[i]);
    }
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 50, 96, M_PI, 2 * M_PI);
    cairo_arc_negative(cr, 0, 50, 36, 2 * M_PI, M_PI);
    cairo_close_path(cr);
    stroke(cr, kInk, LW);
    for (double x : {-66.0, 66.0}) {
        cloud(cr, x, 56, 70, 36);
        ink(cr, kWhite);
        cloud(cr, x, 56, 70, 36);
        fillStroke(cr, kWhite);
    }
}

void heartShape(cairo_t* cr, Color c) {
    heart(cr, 0, 10, 180);
    ink(cr, c);
    ellipse(cr, -44, -40, 12, 18);
    fillStroke(cr, alpha(kWhite, 0.6));
}

// An entry needs an id that no other entry has, because motif() returns the first match and would
// never reach a second one. The draw function must accept being called with an empty path and must
// leave the fill rule as it found it.
std::vector<Motif> makeMotifs() {
    return {
        {"cat", "a cat", "cats", hex(0xffa94d), cat},
        {"dog", "a dog", "dogs", hex(0xc98f5a), dog},
        {"rabbit", "a rabbit", "rabbits", hex(0xf2f2f7), rabbit},
        {"bear", "a bear", "bears", hex(0xa86b3c), bear},
        {"pig", "a pig", "pigs", hex(0xffb3c6), pig},
        {"frog", "a frog", "frogs", hex(0x7ed957), frog},
        {"fish", "a fish", "fish", hex(0xff8c42), fish},
        {"bird", "a bird", "birds", hex(0x4dabf7), bird},
        {"duck", "a duck", "ducks", hex(0xffe066), duck},
        {"owl", "an owl", "owls", hex(0x9c7a5b), owl},
        {"butterfly", "a butterfly", "butterflies", hex(0xb57bff), butterfly},
        {"ladybug", "a ladybug", "ladybugs", hex(0xff4d4d), ladybug},
        {"snail", "a snail", "snails", hex(0xffb36b), snail},
        {"turtle", "a turtle", "turtles", hex(0x4caf50), turtle},
        {"mouse", "a mouse", "mice", hex(0xb8b8c8), mouse},
        {"chick", "a chick", "chicks", hex(0xffe45c), chick},
        {"bee", "a bee", "bees", hex(0xffd23f), bee},
        {"apple", "an apple", "apples", hex(0xff4d4d), apple},
        {"banana", "a banana", "bananas", hex(0xffe066), banana},
        {"pear", "a pear", "pears", hex(0xb5e550), pear},
        {"cherry", "cherries", "cherries", hex(0xe8304a), cherry},
        {"strawberry", "a strawberry", "strawberries", hex(0xff3b4e), strawberry},
        {"carrot", "a carrot", "carrots", hex(0xff8c1a), carrot},
        {"watermelon", "a watermelon", "watermelons", hex(0xff4d5e), watermelon},
        {"cake", "a cake", "cakes", hex(0xff9ecb), cake},
        {"icecream", "an ice cream", "ice creams", hex(0xffb3d9), icecream},
        {"lollipop", "a lollipop", "lollipops", hex(0xff5fa2), lollipop},
        {"grapes", "grapes", "grapes", hex(0x9b59d0), grapes},
        {"orange", "an orange", "oranges", hex(0xffa020), orange},
        {"mushroom", "a mushroom", "mushrooms", hex(0xff4d4d), mushroom},
        {"donut", "a donut", "donuts", hex(0xff8fc7), donut},
        {"cheese", "cheese", "cheeses", hex(0xffd54f), cheese},
        {"cupcake", "a cupcake", "cupcakes", hex(0xffb3d9), cupcake},
        {"car", "a car", "cars", hex(0xff4d4d), car},
        {"boat", "a boat", "boats", hex(0xff7043), boat},
        {"plane", "a plane", "planes", hex(0x4dabf7), plane},
        {"rocket", "a rocket", "rockets", hex(0xe9eef5), rocket},
        {"train", "a train", "trains", hex(0x2ec4b6), train},
        {"balloon", "a balloon", "balloons", hex(0xff4d6d), balloon},
        {"kite", "a kite", "kites", hex(0x4dabf7), kite},
        {"ball", "a ball", "balls", hex(0xff4d4d), ball},
        {"umbrella", "an umbrella", "umbrellas", hex(0x9b6bff), umbrella},
        {"hat", "a hat", "hats", hex(0x4dabf7), hat},
        {"key", "a key", "keys", hex(0xffc93c), key},
        {"bell", "a bell", "bells", hex(0xffc93c), bell},
        {"sun", "the sun", "suns", hex(0xffd23f), sun},
        {"star", "a star", "stars", hex(0xffd23f), starShape},
        {"house", "a house", "houses", hex(0xff6b6b), house},
        {"moon", "the moon", "moons", hex(0xfff0a0), moon},
        {"cloud", "a cloud", "clouds", hex(0xffffff), cloudShape},
        {"flower", "a flower", "flowers", hex(0xff7bc5), flower},
        {"tree", "a tree", "trees", hex(0x6cc04a), tree},
        {"rainbow", "a rainbow", "rainbows", hex(0xffffff), rainbow},
        {"heart", "a heart", "hearts", hex(0xff4d6d), heartShape},
    };
}

}  // namespace

// The table is built on the first call and kept until the program ends, so references to its
// entries stay valid. Building it on demand also lets code that runs during static initialisation
// in another file use it without depending on the order of files.
const std::vector<Motif>& motifs() {
    static const std::vector<Motif> all = makeMotifs();
    return all;
}

// A linear search with an exact, case-sensitive match. An unknown id throws, so a misspelt name
// stops the work instead of producing an empty picture.
const Motif& motif(std::string_view id) {
    for (const Motif& m : motifs())
        if (m.id == id) return m;
    throw std::invalid_argument("unknown motif: " + std::string(id));
}

// (x, y) is the centre of the picture and size is the side of its box, outline included. If no
// main colour is passed, the motif's own is used. Saved restores the position, scale and other
// settings afterwards, but in cairo the current path is not part of the saved state.
void drawMotif(cairo_t* cr, const Motif& m, double x, double y, double size,
               std::optional<Color> main) {
    Saved s(cr);
    cairo_translate(cr, x, y);
    // The box is 200 units plus the outline's reach.
    double k = size / 212.0;
    // At size 48, for example, k is about 0.226, and a point at x = 70 lands about 16 units right
    // of the centre. Line widths shrink by the same factor.
    cairo_scale(cr, k, k);
    // Drops any path the caller left behind, which the motif's first fill would otherwise include.
    // A caller must therefore paint its own shape before it calls drawMotif.
    cairo_new_path(cr);
    m.draw(cr, main.value_or(m.main));
    // Leaves the caller an empty path, even if a motif ends with an unpainted one.
    cairo_new_path(cr);
}

// The margin is taken off on both sides: size 132 with margin 6 draws the motif at 120, centred on
// (66, 66). size must be more than twice the margin; at exactly twice, the scale would be 0, which
// cairo treats as an invalid matrix.
Image motifImage(const Motif& m, int size, int margin, std::optional<Color> main) {
    Image img(size, size);
    drawMotif(img.cr(), m, size / 2.0, size / 2.0, size - 2.0 * margin, main);
    return img;
}

// Built once on the first call, like the motif table, so callers may keep references to the
// entries.
const std::vector<NamedColor>& namedColors() {
    static const std::vector<NamedColor> all = {
        {"red", hex(0xff4d4d)},    {"blue", hex(0x3d8bfd)},   {"green", hex(0x5cc85c)},
        {"yellow", hex(0xffdd33)}, {"purple", hex(0x9b59d0)}, {"orange", hex(0xff9a1f)},
        {"pink", hex(0xff8fc7)},
    };
    return all;
}

}  // namespace assetgen
