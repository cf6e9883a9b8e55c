// question/: the picture quiz, its boxing machine and its result panel.
// Sizes follow the quiz layout: the story sits on the board at 1.2; options stand 600, 450 or
// 350 apart at 1.2, 1.15 and 0.9, so a 300-pixel option tile fits every layout; the stands are
// 200 high so that the figures, placed at the stand's unscaled height, stand on its top face;
// the gloves reach from the pole (at x +-30) into the figures 600 to each side.
#include <cmath>
#include <tuple>

#include "Atlas.h"
#include "Figures.h"
#include "Glyphs.h"
#include "Motifs.h"
#include "Particles.h"
#include "QuizContent.h"
#include "Sounds.h"
#include "Speech.h"
#include "Tasks.h"

namespace assetgen {

namespace {
using namespace paint;

constexpr int kStoryW = 960, kStoryH = 480;
constexpr int kOptionSize = 300;
constexpr int kStandW = 300, kStandH = 200;
constexpr int kPoleW = 130, kPoleH = 400;
// The width equals the longest reach in animFrames; a longer reach would be cut off at the image's
// right edge.
constexpr int kGloveW = 440, kGloveH = 110;

// ---- story pictures ----

void scenery(cairo_t* cr, Scenery s, double w, double h) {
    // Ground and sky lines are fractions of w and h, but clouds, trees, bubbles and the kitchen
    // window use fixed pixels suited to the 960 x 480 that story() passes. Another size would need
    // those positions changed too.
    switch (s) {
        case Scenery::Meadow:
        case Scenery::Sky:
        case Scenery::Beach: {
            cairo_rectangle(cr, 0, 0, w, h);
            fillStroke(cr, hex(0xb3e9ff));
            for (auto [x, y] : Points{{150, 80}, {780, 110}, {480, 50}}) {
                cloud(cr, x, y, 170, 60);
                fillStroke(cr, alpha(kWhite, 0.9));
            }
            // Sky is finished at this point. Meadow and Beach paint their ground over the same
            // blue and clouds.
            if (s == Scenery::Meadow) {
                cairo_move_to(cr, 0, h * 0.7);
                cairo_curve_to(cr, w * 0.3, h * 0.6, w * 0.6, h * 0.75, w, h * 0.65);
                cairo_line_to(cr, w, h);
                cairo_line_to(cr, 0, h);
                cairo_close_path(cr);
                fillStroke(cr, hex(0x8bd346), kInk, 4);
                // The tufts run from x = 30 to 30 + 17 * 53 = 931, and i % 3 spreads them over
                // three rows 22 pixels apart. Their blades gather in one path that is stroked once
                // after the loop.
                for (int i = 0; i < 18; ++i) {
                    double x = 30 + i * 53, y = h * 0.82 + (i % 3) * 22;
                    cairo_move_to(cr, x, y);
                    cairo_line_to(cr, x - 6, y - 16);
                    cairo_move_to(cr, x, y);
                    cairo_line_to(cr, x + 6, y - 16);
                }
                stroke(cr, hex(0x5fa83a), 3);
            } else if (s == Scenery::Beach) {
                cairo_rectangle(cr, 0, h * 0.5, w, h * 0.25);
                fillStroke(cr, hex(0x3aa0e0));
                // y grows downwards, so angles from 1.1 to 1.9 pi trace the upper side of a circle
                // and give small humps. The new sub-path stops cairo from joining each wave to the
                // previous one with a straight line.
                for (int i = 0; i < 10; ++i) {
                    cairo_new_sub_path(cr);
                    cairo_arc(cr, 50 + i * 100, h * 0.56, 24, 1.1 * M_PI, 1.9 * M_PI);
                }
                stroke(cr, alpha(kWhite, 0.8), 4);
                cairo_rectangle(cr, 0, h * 0.75, w, h * 0.25);
                fillStroke(cr, hex(0xffe3a3), kInk, 4);
            }
            break;
        }
        case Scenery::Sea: {
            cairo_rectangle(cr, 0, 0, w, h);
            fillStroke(cr, hex(0x4fb3e8));
            cairo_rectangle(cr, 0, 0, w, h * 0.12);
            fillStroke(cr, hex(0x7fd0f5));
            // Weeds grow from the bottom edge, with tips 150, 180 or 210 pixels above it. The sand
            // is painted later and hides their roots.
            for (int i = 0; i < 7; ++i) {
                double x = 60 + i * 140;
                cairo_move_to(cr, x, h);
                cairo_curve_to(cr, x - 30, h - 60, x + 30, h - 100, x, h - 150 - (i % 3) * 30);
                stroke(cr, hex(0x2e9e5b), 10);
            }
            for (auto [x, y] : Points{{120, 120}, {820, 160}, {700, 60}, {260, 330}}) {
                circle(cr, x, y, 10);
                stroke(cr, alpha(kWhite, 0.8), 3);
            }
            cairo_rectangle(cr, 0, h * 0.9, w, h * 0.1);
            fillStroke(cr, hex(0xffe3a3));
            break;
        }
        case Scenery::Night: {
            cairo_rectangle(cr, 0, 0, w, h);
            fillStroke(cr, hex(0x283070));
            // Multiplying and taking the remainder scatters the stars without a random generator,
            // so the picture is the same on each run. At i = 4, x is 1268 % 960 = 308 and y is 604
            // % 384 = 220.
            for (int i = 0; i < 30; ++i)
                circle(cr, (i * 317) % int(w), (i * 151) % int(h * 0.8), 2);
            fillStroke(cr, alpha(hex(0xfff6c0), 0.7));
            cairo_move_to(cr, 0, h * 0.82);
            cairo_curve_to(cr, w * 0.3, h * 0.75, w * 0.7, h * 0.86, w, h * 0.8);
            cairo_line_to(cr, w, h);
            cairo_line_to(cr, 0, h);
            cairo_close_path(cr);
            fillStroke(cr, hex(0x3d5a80), kInk, 4);
            break;
        }
        case Scenery::Kitchen: {
            cairo_rectangle(cr, 0, 0, w, h);
            fillStroke(cr, hex(0xfff0d6));
            // Stripes 30 wide with gaps of 30 collect in one path and are filled together after
            // the loop. They stop at 0.7 h, where the worktop begins.
            for (int x = 0; x < w; x += 60) {
                cairo_rectangle(cr, x, 0, 30, h * 0.7);
            }
            fillStroke(cr, hex(0xffe6c0));
            roundRect(cr, 740, 50, 160, 130, 10);
            fillStroke(cr, hex(0xbfeeff), kInk, 5);
            line(cr, 820, 50, 820, 180, kInk, 5);
            cairo_rectangle(cr, 0, h * 0.7, w, h * 0.3);
            fillStroke(cr, hex(0xd8955b), kInk, 5);
            cairo_rectangle(cr, 0, h * 0.7, w, 18);
            fillStroke(cr, hex(0xe8ad74), kInk, 4);
            break;
        }
        case Scenery::Forest: {
            cairo_rectangle(cr, 0, 0, w, h);
            fillStroke(cr, hex(0xcdeccd));
            for (int i = 0; i < 8; ++i) {
                double x = 40 + i * 125, top = 60 + (i % 2) * 40;
                // The trunk is drawn first and its top 40 pixels disappear behind the crown, which
                // reaches down to top + 190.
                roundRect(cr, x - 12, top + 150, 24, 200, 6);
                fillStroke(cr, hex(0xa0673f), kInk, 3);
                polygon(cr, {{x, top}, {x + 70, top + 190}, {x - 70, top + 190}});
                fillStroke(cr, hex(0x3f9e5a), kInk, 3);
            }
            // Painted last to cover the feet of the trunks. At h = 480 the ground starts at about
            // 374, while the trunks end at 410 or 450.
            cairo_rectangle(cr, 0, h * 0.78, w, h * 0.22);
            fillStroke(cr, hex(0x7cc46a), kInk, 4);
            break;
        }
        case Scenery::Snow: {
            cairo_rectangle(cr, 0, 0, w, h);
            fillStroke(cr, hex(0xd6ecff));
            cairo_move_to(cr, 0, h * 0.7);
            cairo_curve_to(cr, w * 0.3, h * 0.62, w * 0.6, h * 0.78, w, h * 0.66);
            cairo_line_to(cr, w, h);
            cairo_line_to(cr, 0, h);
            cairo_close_path(cr);
            fillStroke(cr, kWhite, kInk, 4);
            // Scattered by the same remainder trick as the night stars, in the upper 0.7 of the
            // picture. Flakes that land on the white hill do not show.
            for (int i = 0; i < 40; ++i)
                circle(cr, (i * 233) % int(w), (i * 113) % int(h * 0.7), 4);
            fillStroke(cr, kWhite);
            break;
        }
    }
}

// Up to five copies of a motif arranged to fill a box of `size` around (x, y).
void drawCount(cairo_t* cr, const Motif& m, int n, double x, double y, double size,
               std::optional<Color> c) {
    // Indexed by the count first, then by the copy, with offsets as fractions of the box size. n
    // must be from 0 to 5; 0 draws nothing.
    static const double spots[6][5][2] = {
        {},
        {{0, 0}},
        {{-0.25, 0}, {0.25, 0}},
        {{-0.3, 0.18}, {0.3, 0.18}, {0, -0.2}},
        {{-0.22, -0.22}, {0.22, -0.22}, {-0.22, 0.22}, {0.22, 0.22}},
        {{-0.3, -0.22}, {0.3, -0.22}, {0, 0}, {-0.3, 0.24}, {0.3, 0.24}},
    };
    // The size of one copy as a fraction of the box, falling as the count grows. In a 236-pixel
    // box two copies are 118 each and their centres are 118 apart, so they sit side by side.
    const double each = n == 1 ? 0.95 : n == 2 ? 0.5 : n == 3 ? 0.46 : 0.42;
    for (int i = 0; i < n; ++i)
        drawMotif(cr, m, x + spots[n][i][0] * size, y + spots[n][i][1] * size, each * size, c);
}

Image story(const QuizQuestion& q) {
    Image img(kStoryW, kStoryH);
    cairo_t* cr = img.cr();
    {
        // The braces end the life of `s` before the border is drawn, which confines the rounded
        // clip to the scene and its figures.
        Saved s(cr);
        roundRect(cr, 0, 0, kStoryW, kStoryH, 36);
        cairo_clip(cr);
        scenery(cr, q.scenery, kStoryW, kStoryH);
        // The picture shows the first option, so the order of options in the quiz data decides
        // what is drawn. At least two options are needed, because the next test can read
        // options[1].
        const QuizOption& shown = q.options.front();
        const Motif& m = motif(shown.motif);
        const double cy = kStoryH * 0.56;
        // A single thing still makes a counting story when the second option has another count, as
        // with one against two. Equal counts of one mean the question is not about number.
        if (shown.count > 1 || q.options[1].count != 1) {
            // A counting story: the things in a row, big enough to count at a glance.
            double each = shown.count <= 3 ? 190 : 160;
            // Each thing takes 1.05 times its size. Five things need 160 * 1.05 * 5 = 840 of the
            // 960 pixels; three need 598.5, which puts their centres at 280.5, 480 and 679.5. Odd
            // and even positions are shifted a little down and up.
            double span = each * 1.05 * shown.count;
            for (int i = 0; i < shown.count; ++i)
                drawMotif(cr, m, kStoryW / 2.0 - span / 2 + each * 1.05 * (i + 0.5),
                          cy + (i % 2 ? 16 : -10), each, shown.color);
        } else if (!q.companion.empty()) {
            // The subject stands right of the middle at about x = 557, leaving room for the
            // smaller companion at x = 288. Only the subject takes the option's colour.
            drawMotif(cr, m, kStoryW * 0.58, cy, 270, shown.color);
            drawMotif(cr, motif(q.companion), kStoryW * 0.3, cy + 30, 190);
        } else {
            drawMotif(cr, m, kStoryW / 2.0, cy, 300, shown.color);
        }
    }
    // An inset of 3 with a stroke of 6 puts the outer side of the border exactly on the image
    // edge. It also covers the rim of the clipped scene.
    roundRect(cr, 3, 3, kStoryW - 6, kStoryH - 6, 34);
    stroke(cr, kInk, 6);
    return img;
}

const Color kTileColors[] = {hex(0xff8fab), hex(0x6ec6ff), hex(0x9be15d), hex(0xffb347)};

// `slot` affects only the frame colour, repeating after four, and must not be negative because it
// indexes the table through %.
Image optionTile(const QuizOption& o, int slot) {
    Image img(kOptionSize, kOptionSize);
    cairo_t* cr = img.cr();
    const double s = kOptionSize;
    roundRect(cr, 6, 10, s - 12, s - 12, 34);
    fillStroke(cr, alpha(kInk, 0.25));
    roundRect(cr, 5, 5, s - 10, s - 14, 34);
    fillStroke(cr, kTileColors[slot % 4], kInk, 5);
    // The white field runs from y = 20 to 276, so its centre is 148. That is why the motifs below
    // are centred at s / 2 - 2. Their 236-pixel box leaves about 10 pixels free on each side.
    roundRect(cr, 20, 20, s - 40, s - 44, 24);
    fillStroke(cr, kWhite);
    drawCount(cr, motif(o.motif), o.count, s / 2, s / 2 - 2, 236, o.color);
    return img;
}

// ---- the boxing machine and characters (atlas "anim") ----

Image stand(Color c) {
    Image img(kStandW, kStandH);
    cairo_t* cr = img.cr();
    // A drum: the figure stands on the elliptical top face (its upper 50 pixels).
    roundRect(cr, 20, 30, kStandW - 40, kStandH - 34, 20);
    // The side of the drum is painted first. The bands and then the top face go over it, so the
    // ellipse hides the straight upper edge.
    fillStroke(cr, c, kInk, 5);
    for (double y : {90.0, 140.0}) {
        cairo_rectangle(cr, 22, y, kStandW - 44, 14);
        fillStroke(cr, lighter(c, 0.4));
    }
    // Spans x from 20 to 280, the same as the body, and y from 4 to 56. Changing the body's width
    // means changing this radius with it.
    ellipse(cr, kStandW / 2.0, 30, kStandW / 2.0 - 20, 26);
    fillStroke(cr, lighter(c, 0.25), kInk, 5);
    star(cr, kStandW / 2.0, 118, 26, 11);
    fillStroke(cr, hex(0xfff176), kInk, 4);
    return img;
}

// State 1 means right and 2 means wrong; other values give the resting lamp. The base, post and
// housing are the same in all states, so swapping frames changes only the lamp.
Image pole(int state) {
    Image img(kPoleW, kPoleH);
    cairo_t* cr = img.cr();
    const double cx = kPoleW / 2.0;
    roundRect(cr, 10, kPoleH - 50, kPoleW - 20, 46, 14);
    fillStroke(cr, hex(0x78909c), kInk, 5);
    // The post overlaps its neighbours so that no gap shows: it starts at 90, behind the lamp
    // housing that reaches 106, and ends at 360, in front of the base that starts at 350.
    roundRect(cr, cx - 18, 90, 36, kPoleH - 130, 12);
    fillStroke(cr, hex(0xcfd8dc), kInk, 5);
    // The lamp on top: grey at rest, green for right, red for wrong.
    Color lamp = state == 1 ? hex(0x69f0ae) : state == 2 ? hex(0xff5252) : hex(0xb0bec5);
    circle(cr, cx, 56, 50);
    fillStroke(cr, hex(0x607d8b), kInk, 5);
    circle(cr, cx, 56, 36);
    fillStroke(cr, lamp, kInk, 4);
    // The result also appears as a shape, a heart or a cross, so it does not depend on colour
    // alone.
    if (state == 1) {
        drawMotif(cr, motif("heart"), cx, 58, 44, kWhite);
    } else if (state == 2) {
        line(cr, cx - 14, 42, cx + 14, 70, kWhite, 8);
        line(cr, cx + 14, 42, cx - 14, 70, kWhite, 8);
    }
    circle(cr, cx - 12, 44, 8);
    fillStroke(cr, alpha(kWhite, 0.6));
    return img;
}

// Glove frames: a spring arm from the left edge and a glove whose tip reaches `reach` pixels.
Image glove(double reach, double squash) {
    Image img(kGloveW, kGloveH);
    cairo_t* cr = img.cr();
    // `back` is where the spring ends and the 100-pixel glove begins: 50 for a reach of 150 and
    // 340 for a reach of 440. `reach` must be above 100 for the spring to extend to the right.
    const double cy = kGloveH / 2.0, gloveW = 100, back = reach - gloveW;
    cairo_move_to(cr, 0, cy);
    const int coils = 8;
    // The number of bends is fixed, so the spring stretches instead of gaining coils. One step is
    // about 3 pixels at a reach of 150 and about 21 at 440.
    for (int i = 1; i <= coils * 2; ++i)
        cairo_line_to(cr, back * i / (coils * 2), cy + (i % 2 ? -18 : 18));
    cairo_line_to(cr, back, cy);
    stroke(cr, hex(0x90a4ae), 9);
    Saved s(cr);
    // The origin moves to the glove's centre before scaling, so squashing does not shift the glove
    // along the arm. The spring is already stroked and keeps its shape.
    cairo_translate(cr, back + gloveW / 2, cy);
    // Height grows by the inverse of the width, keeping the area the same: at 0.86 the glove
    // becomes about 1.16 times as tall.
    cairo_scale(cr, squash, 1.0 / squash);
    roundRect(cr, -gloveW / 2, -44, gloveW * 0.3, 88, 10);
    fillStroke(cr, kWhite, kInk, 5);
    cairo_new_sub_path(cr);
    ellipse(cr, 12, 0, 40, 46);
    fillStroke(cr, hex(0xff4d4d), kInk, 5);
    ellipse(cr, -6, -30, 20, 14);
    fillStroke(cr, hex(0xff4d4d), kInk, 4);
    ellipse(cr, 20, -18, 12, 8);
    fillStroke(cr, alpha(kWhite, 0.6));
    return img;
}

// Builds the 36 frames of the atlas. The names serve as keys and count from 001, while the arrays
// and states behind them count from 0.
std::vector<AtlasFrame> animFrames() {
    std::vector<AtlasFrame> f;
    f.push_back({"tai_001.png", stand(hex(0x64b5f6))});
    f.push_back({"tai_002.png", stand(hex(0xba68c8))});
    // The order fixes the file suffixes: 001 is Rest, 002 is Cheer and 003 is Hit, for the mascot
    // and the monsters alike.
    const Pose poses[] = {Pose::Rest, Pose::Cheer, Pose::Hit};
    for (int p = 0; p < 3; ++p)
        f.push_back({"mibbo_00" + std::to_string(p + 1) + ".png", mascotImage(poses[p])});
    for (int m = 1; m <= 7; ++m)
        for (int p = 0; p < 3; ++p)
            f.push_back({"monster" + std::to_string(m) + "_00" + std::to_string(p + 1) + ".png",
                         monsterImage(m, poses[p])});
    // Lamp state s becomes frame s + 1, so gan_002.png is green and gan_003.png is red.
    for (int s = 0; s < 3; ++s) f.push_back({"gan_00" + std::to_string(s + 1) + ".png", pole(s)});
    // Out, out further, full reach, squashed on impact, and back.
    const double reach[7] = {150, 250, 350, 440, 430, 320, 210};
    // Runs parallel to `reach`. Only the fifth frame is squashed, just after full reach. All seven
    // images have the same size with the arm fixed at the left edge, so playing them needs no
    // change of position.
    const double squash[7] = {1, 1, 1, 1, 0.86, 1, 1};
    for (int i = 0; i < 7; ++i)
        f.push_back({"quant_00" + std::to_string(i + 1) + ".png", glove(reach[i], squash[i])});
    return f;
}

// ---- screen furniture ----

Image background() {
    // Drawn at 1.2 on screen: 2400 x 1067 covers 2880 x 1280.
    const int w = 2400, h = 1067;
    Image img(w, h);
    cairo_t* cr = img.cr();
    cairo_rectangle(cr, 0, 0, w, h);
    fillStroke(cr, hex(0xffe0ec));
    // Stripes cover 60 of each 120 pixels and are filled together, over the full height. The floor
    // is painted over their lower 230 pixels.
    for (int x = 0; x < w; x += 120) cairo_rectangle(cr, x, 0, 60, h);
    fillStroke(cr, hex(0xffd3e4));
    // The floor the machine stands on.
    cairo_rectangle(cr, 0, h - 230, w, 230);
    fillStroke(cr, hex(0xc9a7ff), kInk, 4);
    // Each board line leans 60 pixels to the left on its way down.
    for (int x = 0; x < w; x += 160) line(cr, x, h - 230, x - 60, h, hex(0xb893f5), 4);
    return img;
}

Image boardPicture() {
    // At 1.2: 1392 x 696, framing the story (1152 x 576) and the option tiles.
    const int w = 1160, h = 580;
    Image img(w, h);
    cairo_t* cr = img.cr();
    roundRect(cr, 6, 12, w - 12, h - 14, 40);
    fillStroke(cr, alpha(kInk, 0.25));
    roundRect(cr, 4, 4, w - 8, h - 14, 40);
    fillStroke(cr, hex(0x8d6e63), kInk, 6);
    // The light field is 1116 x 530, or about 1339 x 636 at 1.2, so the 1152 x 576 story fits
    // inside with a margin.
    roundRect(cr, 22, 22, w - 44, h - 50, 28);
    fillStroke(cr, hex(0xfffaf0), kInk, 4);
    // The pins sit at y = 14, on the brown rim above the light field, which starts at 22.
    for (double x : {60.0, w - 60.0}) {
        circle(cr, x, 14, 8);
        fillStroke(cr, hex(0xffd54f), kInk, 3);
    }
    return img;
}

Image starImage(bool filled) {
    Image img(80, 80);
    cairo_t* cr = img.cr();
    // Both versions use this one outline, so replacing an empty star with a filled one does not
    // move it.
    star(cr, 40, 43, 36, 16);
    if (filled) {
        fillStroke(cr, hex(0xffc400), kInk, 4);
        star(cr, 36, 40, 18, 8);
        fillStroke(cr, alpha(kWhite, 0.45));
    } else {
        fillStroke(cr, hex(0xffffff, 0.7), hex(0xb39ddb), 4);
    }
    return img;
}

Image homeItem() {
    Image img(120, 120);
    cairo_t* cr = img.cr();
    circle(cr, 60, 64, 52);
    fillStroke(cr, alpha(kInk, 0.25));
    circle(cr, 60, 58, 52);
    fillStroke(cr, hex(0x4fc3f7), kInk, 5);
    iconHouse(cr, 60, 58, 64);
    return img;
}

Image light() {
    Image img(800, 800);
    cairo_t* cr = img.cr();
    for (int i = 0; i < 16; ++i) {
        // Rays start every pi / 8 and are pi / 16 wide, so rays and gaps are equal and half of the
        // circle stays transparent.
        double a0 = i * M_PI / 8, a1 = a0 + M_PI / 16;
        cairo_move_to(cr, 400, 400);
        cairo_arc(cr, 400, 400, 400, a0, a1);
        cairo_close_path(cr);
    }
    // Opacity falls from 0.9 at radius 40 to 0 at radius 400, where the wedges end, so the rays
    // fade out without a visible rim.
    cairo_pattern_t* g = cairo_pattern_create_radial(400, 400, 40, 400, 400, 400);
    cairo_pattern_add_color_stop_rgba(g, 0, 1, 0.98, 0.7, 0.9);
    cairo_pattern_add_color_stop_rgba(g, 1, 1, 0.95, 0.6, 0);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    // The context holds its own reference to the pattern; this releases the one obtained from the
    // create call.
    cairo_pattern_destroy(g);
    return img;
}

constexpr int kPanelW = 560, kPanelH = 520;

Image panel() {
    Image img(kPanelW, kPanelH);
    cairo_t* cr = img.cr();
    roundRect(cr, 6, 12, kPanelW - 12, kPanelH - 14, 44);
    fillStroke(cr, alpha(kInk, 0.3));
    roundRect(cr, 4, 4, kPanelW - 8, kPanelH - 14, 44);
    fillStroke(cr, hex(0xffb74d), kInk, 6);
    roundRect(cr, 24, 24, kPanelW - 48, kPanelH - 54, 30);
    fillStroke(cr, hex(0xfff8e1), kInk, 4);
    return img;
}

Image faceImage(bool happy, int w, int h) {
    Image img(w, h);
    cairo_t* cr = img.cr();
    // The radius follows the shorter side, less 8 pixels that leave room for the outline: 340 x
    // 260 gives 122 and 300 x 280 gives 132. The features below are placed in fractions of r and
    // scale with it.
    const double cx = w / 2.0, cy = h / 2.0, r = std::min(w, h) / 2.0 - 8;
    circle(cr, cx, cy, r);
    fillStroke(cr, happy ? hex(0xffd54f) : hex(0x81d4fa), kInk, 6);
    if (happy) {
        for (int s : {-1, 1}) {
            star(cr, cx + s * r * 0.36, cy - r * 0.18, r * 0.2, r * 0.09);
            fillStroke(cr, hex(0xff7043), kInk, 4);
        }
        cairo_new_sub_path(cr);
        // With y pointing down, this arc runs along the lower half of the circle. Closing the path
        // adds the straight upper lip, which makes an open, laughing mouth.
        cairo_arc(cr, cx, cy + r * 0.12, r * 0.42, 0.05 * M_PI, 0.95 * M_PI);
        cairo_close_path(cr);
        fillStroke(cr, hex(0xff6b81), kInk, 5);
        cheeks(cr, cx, cy + r * 0.2, r * 0.62, r * 0.12);
    } else {
        // Not sad: a determined little face that says "let's try again".
        eye(cr, cx - r * 0.34, cy - r * 0.12, r * 0.12);
        eye(cr, cx + r * 0.34, cy - r * 0.12, r * 0.12);
        // `s` mirrors the brow. The inner end is lower than the outer one, at 0.34 r above the
        // centre against 0.42 r, which gives the determined look.
        for (int s : {-1, 1})
            line(cr, cx + s * r * 0.5, cy - r * 0.42, cx + s * r * 0.2, cy - r * 0.34, kInk, 6);
        cairo_new_sub_path(cr);
        // A shorter arc left open and only stroked, so it reads as a slight smile.
        cairo_arc(cr, cx, cy + r * 0.22, r * 0.2, 0.2 * M_PI, 0.8 * M_PI);
        stroke(cr, kInk, 6);
        cheeks(cr, cx, cy + r * 0.16, r * 0.6, r * 0.1);
    }
    return img;
}

Image ribbon(int w, int h, Color c) {
    Image img(w, h);
    cairo_t* cr = img.cr();
    // The two notched tails form one path and are painted first. The main band then covers their
    // inner edges, as it starts at 0.08 w while the left tail reaches 0.12 w.
    polygon(cr, {{0, h * 0.25},
                 {w * 0.12, h * 0.25},
                 {w * 0.12, h * 0.95},
                 {0, h * 0.95},
                 {w * 0.05, h * 0.6}});
    polygon(cr, {{w, h * 0.25},
                 {w * 0.88, h * 0.25},
                 {w * 0.88, h * 0.95},
                 {double(w), h * 0.95},
                 {w * 0.95, h * 0.6}});
    fillStroke(cr, darker(c, 0.2), kInk, 4);
    // The band ends above the tails' lower edge. At h = 110 it stops at 92 and the tails hang down
    // to 104.5, so they look folded behind it.
    roundRect(cr, w * 0.08, 4, w * 0.84, h * 0.8, 18);
    fillStroke(cr, c, kInk, 5);
    return img;
}

Image tryAgainText() {
    Image img = ribbon(360, 110, hex(0x4fc3f7));
    cairo_t* cr = img.cr();
    // A round "again" arrow between two empty stars.
    cairo_new_sub_path(cr);
    // The same arc is stroked twice, first 13 wide in ink and then 7 wide in white, which leaves a
    // 3-pixel outline on both sides. The angles leave an opening on the right, near which the
    // arrowhead is placed.
    cairo_arc(cr, 180, 46, 26, 0.3 * M_PI, 1.9 * M_PI);
    stroke(cr, kInk, 13);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 180, 46, 26, 0.3 * M_PI, 1.9 * M_PI);
    stroke(cr, kWhite, 7);
    polygon(cr, {{196, 10}, {222, 26}, {196, 40}});
    fillStroke(cr, kWhite, kInk, 3);
    // Both stars are 84 pixels from the ribbon's middle at x = 180.
    for (double x : {96.0, 264.0}) {
        star(cr, x, 48, 28, 12);
        fillStroke(cr, hex(0xffffff, 0.6), kInk, 4);
    }
    return img;
}

Image starsWonPlate() {
    // Kind 1's label: the digits roll into the white window between two stars; the window sits
    // where the layer places the two digits (root x -37 and +26, 8 above this plate's centre).
    Image img = ribbon(300, 90, hex(0xff8a65));
    cairo_t* cr = img.cr();
    // At unscaled size, 33-pixel digit cells centred 37 left and 26 right of x = 150 cover about
    // 96 to 130 and 159 to 193, which this window from 97 to 195 frames. Moving the digits in the
    // layer means moving it too.
    roundRect(cr, 97, 10, 98, 56, 12);
    fillStroke(cr, kWhite, kInk, 4);
    for (double x : {58.0, 242.0}) {
        star(cr, x, 38, 26, 11);
        fillStroke(cr, hex(0xffc400), kInk, 4);
    }
    return img;
}

Image continueItem() {
    Image img(260, 110);
    cairo_t* cr = img.cr();
    glossyButton(cr, 0, 0, 260, 110, 50, hex(0x66bb6a));
    iconPlay(cr, 142, 50, 56);
    iconPlay(cr, 104, 50, 40);
    return img;
}

Image digitStrip() {
    // Cell of digit d: rows 450 - 50 d to 500 - 50 d (9 at the top, 0 at 450). Below 0 the
    // strip goes on 9, 8, 7, 6, so a window rolling up to its digit passes a counter's sequence.
    Image img(33, 700);
    cairo_t* cr = img.cr();
    Lettering l;
    l.height = 40;
    l.weight = 0.16;
    l.outline = 0.05;
    l.spacing = 0;
    l.fill = hex(0xff7043);
    // 14 cells of 50 pixels fill the 700-pixel strip exactly.
    for (int cell = 0; cell < 14; ++cell) {
        // Adding 20 keeps the left side of % positive, since C++ would give a negative remainder.
        // Cell 13 gives 16 % 10 = 6, the last digit of the strip.
        int d = (9 - cell + 20) % 10;  // cell 0 is 9, cell 9 is 0, cell 10 is 9 again
        char text[2] = {char('0' + d), 0};
        // Centres the digit in its cell: 16.5 is half the strip's width and 25 half the cell's
        // height. The 0 in cell 9 is therefore centred at 475, within rows 450 to 500.
        drawLetteringCentred(cr, text, 16.5, cell * 50 + 25, l);
    }
    return img;
}

// ---- sounds ----

Voice narrator() { return Voice{"en-us", 135, 62}; }

// Checks the layout before queuing anything. The tiles take 360, 345 and 270 pixels against limits
// of 570, 420 and 320, and the gloves reach 440 * 1.2 + 30 = 558, beyond 480. A change to a size
// constant is tested here against the quiz layout.
void addQuestionTasks(Tasks& t) {
    // Option tiles must stand apart in every slot layout: (count, slot spacing, scale).
    for (auto [count, spacing, scale] :
         {std::tuple{2, 600.0, 1.2}, {3, 450.0, 1.15}, {4, 350.0, 0.9}})
        require(kOptionSize * scale <= spacing - 30,
                "option tiles overlap with " + std::to_string(count) + " options");
    // The gloves' full reach must get past the figures' near edges (about 480 from the pole).
    require(kGloveW * 1.2 + 30 > 480, "the gloves cannot reach the figures");
    for (const QuizQuestion& q : quizQuestions()) {
        const std::string n = std::to_string(q.id);
        // Timings are found by id, not by loop position, so ids must start at 1 and stay within
        // the timing list.
        const QuestionTiming timing = questionTimings()[std::size_t(q.id - 1)];
        t.push_back(
            {"story " + n, [q, n](Output& o) {
                 writePng(o, "question/que/image/q" + n + ".png", story(q));
                 // File names count options from 1. Adding the id to the slot rotates the frame
                 // colours between questions: the first option has colour 1 in question 1 and
                 // colour 0 in question 4. The option shown in the story thus has no fixed colour.
                 for (std::size_t i = 0; i < q.options.size(); ++i)
                     writePng(o, "question/que/image/q" + n + "_a" + std::to_string(i + 1) + ".png",
                              optionTile(q.options[i], int(i + std::size_t(q.id))));
             }});
        // The narration plays over the story and should end before the options come.
        t.push_back({"narration " + n, [q, n, timing](Output& o) {
                         // Leaves 0.6 seconds of the picture time free; a picture shown for 5
                         // seconds gives the speech 4.4.
                         Pcm p = speak(q.narration, narrator(), timing.pictureSeconds - 0.6);
                         writeSpeech(o, "question/que/audio/p" + n + ".mp3", p);
                     }});
        // Uses the same voice as the narration but passes no time value, unlike the narration and
        // the options.
        t.push_back({"question " + n, [q, n](Output& o) {
                         writeSpeech(o, "question/que/audio/q" + n + ".mp3",
                                     speak(q.question, narrator()));
                     }});
        // Each spoken option is a job of its own. Its output path doubles as the job name and is
        // unique because it contains both the question and the option number.
        for (std::size_t i = 0; i < q.options.size(); ++i) {
            const std::string path =
                "question/que/audio/q" + n + "_a" + std::to_string(i + 1) + ".mp3";
            // Copies just the text, so the lambda does not have to carry the whole question.
            const std::string words = q.options[i].spoken;
            t.push_back({path, [path, words](Output& o) {
                             writeSpeech(o, path, speak(words, narrator(), 1.8));
                         }});
        }
    }

    // The frames share one atlas, so they are drawn and written in a single job.
    t.push_back(
        {"anim", [](Output& o) { writeAtlas(o, "question/images", "anim", animFrames()); }});
    // `make` takes no arguments. Pictures that need some are wrapped in lambdas without captures,
    // which convert to plain function pointers.
    struct Pic {
        std::string path;
        Image (*make)();
    };
    const Pic pics[] = {
        {"question/images/bg.png", background},
        {"question/images/bg_ban.png", boardPicture},
        {"question/images/star_1.png", [] { return starImage(false); }},
        {"question/images/star_2.png", [] { return starImage(true); }},
        {"question/images/home.png", homeItem},
        {"question/images/guang.png", light},
        {"question/images/finish.png", panel},
        {"question/images/lian1.png", [] { return faceImage(false, 340, 260); }},
        {"question/images/lian2.png", [] { return faceImage(true, 300, 280); }},
        {"question/images/nuli.png", tryAgainText},
        {"question/images/huode.png", starsWonPlate},
        {"question/images/jixujixing.png", continueItem},
        {"question/images/number1.png", digitStrip},
    };
    // `p` is copied into the lambda because `pics` is local to this function and the job runs
    // later.
    for (const Pic& p : pics)
        t.push_back({p.path, [p](Output& o) { writePng(o, p.path, p.make()); }});

    // Writes the particle settings and their texture in one job, because the plist refers to the
    // image by file name. Renaming the image means changing both calls.
    t.push_back({"quiz particles", [](Output& o) {
                     ParticleSettings s;
                     s.maxParticles = 60;
                     s.duration = 0.35;
                     s.lifespan = 0.8;
                     s.lifespanVariance = 0.25;
                     s.speed = 300;
                     s.speedVariance = 100;
                     s.gravityY = -250;
                     s.sourceVarianceX = 60;
                     s.sourceVarianceY = 60;
                     s.startSize = 42;
                     s.finishSize = 10;
                     s.startColor = hex(0xffe066);
                     s.startColorVariance = {0.2, 0.3, 0.3, 0};
                     // The end colour has zero alpha, so particles fade out while they shrink from
                     // 42 to 10 instead of vanishing suddenly.
                     s.finishColor = hex(0xff80ab, 0);
                     writeParticles(o, "question/images/particleTexture.plist",
                                    "particleTexture.png", s);
                     writePng(o, "question/images/particleTexture.png", particleStar(64));
                 }});

    struct Sound {
        std::string path;
        Pcm (*make)();
    };
    // The last two sounds go to question/images rather than question/audio; the path in the table
    // is the exact output path.
    const Sound sfx[] = {
        {"question/audio/right.mp3", sounds::right},  {"question/audio/wrong.mp3", sounds::wrong},
        {"question/audio/hit.mp3", sounds::hit},      {"question/audio/star.mp3", sounds::starLand},
        {"question/images/winVoid.mp3", sounds::win}, {"question/images/numVoid.mp3", sounds::tick},
    };
    for (const Sound& s : sfx)
        t.push_back({s.path, [s](Output& o) { writeSound(o, s.path, s.make()); }});
}

}  // namespace

// Passes the function to TaskSource during static initialisation, before main runs, so
// addQuestionTasks should not rely on initialised globals of other source files if it is called
// that early.
const TaskSource kTasks(addQuestionTasks);

}  // namespace assetgen
