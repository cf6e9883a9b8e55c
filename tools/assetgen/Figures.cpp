/*
 * Draws the quiz characters and a small Ferris wheel as layered cairo shapes. Later shapes cover
 * earlier ones, so the order of the calls decides what is in front: limbs, ears and horns come
 * before the body, and faces after it. A pose changes the transform, the arm angles and the face,
 * while the body keeps its measures. Both characters share crossEyes() and dizzyStars() for the
 * hit pose, and the wheel hangs its cabins through miniCabin().
 */
#include "Figures.h"

#include <algorithm>
#include <cmath>

namespace assetgen {

using namespace paint;

namespace {
constexpr double LW = 5;
void ink(cairo_t* cr, Color c) { fillStroke(cr, c, kInk, LW); }

void crossEyes(cairo_t* cr, double x, double y, double r) {
    line(cr, x - r, y - r, x + r, y + r, kInk, 5);
    line(cr, x - r, y + r, x + r, y - r, kInk, 5);
}
}  // namespace

// Spaces three stars 120 degrees apart, starting at 0.4 radians, on an ellipse flattened to 35% so
// that the ring looks tilted. Radius 70 gives 70 to either side but only 24.5 up and down.
void dizzyStars(cairo_t* cr, double x, double y, double radius) {
    for (int i = 0; i < 3; ++i) {
        double a = i * 2 * M_PI / 3 + 0.4;
        star(cr, x + radius * std::cos(a), y + radius * 0.35 * std::sin(a), 13, 6);
        ink(cr, hex(0xffe066));
    }
}

const Color kMiniCabinColors[8] = {hex(0xff6b6b), hex(0xffd43b), hex(0x4dabf7), hex(0x69db7c),
                                   hex(0x9775fa), hex(0xffa94d), hex(0xf783ac), hex(0x38d9a9)};

void miniCabin(cairo_t* cr, double x, double y, double r, Color c) {
    // Lines scale with the wheel but never drop below 2: radius 100 gives 3.5, while radius 40
    // would give 1.4 and is raised to 2.
    const double lw = std::max(2.0, r * 0.035);
    roundRect(cr, x - r * 0.13, y, r * 0.26, r * 0.22, r * 0.06);
    fillStroke(cr, c, kInk, lw);
}

void miniWheel(cairo_t* cr, double x, double y, double r, Color rim, double rotationDeg,
               bool bare) {
    const double lw = std::max(2.0, r * 0.035);
    if (!bare) {
        polygon(cr, {{x, y},
                     {x - r * 0.55, y + r * 1.25},
                     {x - r * 0.4, y + r * 1.25},
                     {x, y + r * 0.2},
                     {x + r * 0.4, y + r * 1.25},
                     {x + r * 0.55, y + r * 1.25}});
        fillStroke(cr, hex(0xcfd8dc), kInk, lw);
    }
    for (int i = 0; i < 8; ++i) {
        // Sine for x and minus cosine for y put angle 0 at the top and turn clockwise, so with
        // rotationDeg 90 the first spoke points right.
        double a = (rotationDeg + i * 45) * M_PI / 180;
        // A wide dark line under a narrower white one gives a white spoke with dark edges. The rim
        // below is built the same way.
        line(cr, x, y, x + r * std::sin(a), y - r * std::cos(a), kInk, lw * 1.6);
        line(cr, x, y, x + r * std::sin(a), y - r * std::cos(a), kWhite, lw * 0.7);
    }
    circle(cr, x, y, r);
    stroke(cr, kInk, lw * 3);
    circle(cr, x, y, r);
    stroke(cr, rim, lw * 1.8);
    if (!bare)
        for (int i = 0; i < 8; ++i) {
            double a = (rotationDeg + i * 45) * M_PI / 180;
            // The angle moves the hook but does not turn the cabin, so cabins stay upright at any
            // rotation. Colour i stays with spoke i and travels round with it.
            miniCabin(cr, x + r * std::sin(a), y - r * std::cos(a), r, kMiniCabinColors[i]);
        }
    circle(cr, x, y, r * 0.1);
    fillStroke(cr, hex(0xffd54f), kInk, lw);
}

Image mascotImage(Pose pose) {
    Image img(270, 300);
    cairo_t* cr = img.cr();
    const Color fur = hex(0x5ec8f2), belly = hex(0xe8f8ff);
    Saved s(cr);
    cairo_translate(cr, 15, 0);  // drawn on a 240-wide layout with room for a knocked tilt
    if (pose == Pose::Hit) {
        // Turns the figure about (120, 290), between its feet, so it leans while standing in
        // place. cairo applies the last call to the points first: shift the pivot to the origin,
        // rotate, shift back. The lean of 0.12 radians moves the top about 35 to the left.
        cairo_translate(cr, 120, 290);
        cairo_rotate(cr, -0.12);
        cairo_translate(cr, -120, -290);
    }
    // Feet.
    for (double x : {85.0, 155.0}) {
        ellipse(cr, x, 282, 30, 14);
        ink(cr, darker(fur, 0.2));
    }
    // Arms behind the body when cheering go up.
    for (int side : {-1, 1}) {
        Saved a(cr);
        cairo_translate(cr, 120 + side * 66, 200);
        // The arm hangs straight down from the shoulder before rotation, and multiplying by side
        // mirrors the angle. 0.4 leaves it slightly spread, 1.2 nearly level, and 2.4 swings it
        // above the shoulder.
        double ang = pose == Pose::Cheer ? side * -2.4 : side * -0.4;
        if (pose == Pose::Hit) ang = side * -1.2;
        cairo_rotate(cr, ang);
        ellipse(cr, 0, 34, 18, 40);
        ink(cr, fur);
    }
    // Ears.
    for (int side : {-1, 1}) {
        Saved e(cr);
        cairo_translate(cr, 120 + side * 50, 52);
        cairo_rotate(cr, side * 0.35);
        ellipse(cr, 0, -10, 20, 42);
        ink(cr, fur);
        ellipse(cr, 0, -8, 9, 28);
        fillStroke(cr, hex(0xffb3c1));
    }
    // Body and head in one round shape.
    ellipse(cr, 120, 180, 92, 104);
    ink(cr, fur);
    ellipse(cr, 120, 214, 58, 58);
    fillStroke(cr, belly);
    // Face.
    const double fy = 140;
    if (pose == Pose::Hit) {
        crossEyes(cr, 90, fy, 10);
        crossEyes(cr, 150, fy, 10);
        ellipse(cr, 120, fy + 36, 12, 15);
        ink(cr, hex(0x8a2d3b));
        dizzyStars(cr, 120, 60, 70);
    } else {
        eye(cr, 90, fy, 12);
        eye(cr, 150, fy, 12);
        cheeks(cr, 120, fy + 26, 48, 11);
        cairo_new_sub_path(cr);
        if (pose == Pose::Cheer) {
            // With y growing downwards, 0 to pi is the lower half of the circle; closing it gives
            // an open mouth. The other branch strokes a shorter arc as a smile.
            cairo_arc(cr, 120, fy + 24, 20, 0, M_PI);
            cairo_close_path(cr);
            ink(cr, hex(0xff6b81));
        } else {
            cairo_arc(cr, 120, fy + 18, 16, 0.15 * M_PI, 0.85 * M_PI);
            stroke(cr, kInk, 5);
        }
    }
    if (pose == Pose::Cheer)
        for (auto [x, y] : Points{{26, 60}, {214, 70}}) {
            star(cr, x, y, 16, 7);
            ink(cr, hex(0xffe066));
        }
    return img;
}

namespace {
struct MonsterLook {
    Color body;
    int eyes;    // 1, 2 or 3
    int horns;   // 0 none, 1 horns, 2 antennae, 3 spikes
    bool round;  // round blob or tall rounded box
    bool teeth;
};

// Monster numbers are positions in this table, starting at 1, so reordering it changes which
// monster a number shows. eyes must stay between 1 and 3 because it picks a row in monsterImage().
const MonsterLook kMonsters[7] = {
    {hex(0x7ed957), 1, 1, true, true},    // green one-eyed with horns
    {hex(0xa57bff), 2, 3, true, false},   // purple spiky
    {hex(0xff9f43), 3, 0, true, true},    // orange three-eyed
    {hex(0x54a0ff), 2, 2, false, false},  // blue with antennae
    {hex(0xff6b6b), 2, 1, false, true},   // red horned
    {hex(0xfeca57), 1, 2, false, true},   // yellow one-eyed with antennae
    {hex(0xff9ff3), 2, 0, true, false},   // pink fluffy
};
}  // namespace

Image monsterImage(int which, Pose pose) {
    // 1 to 7 map to entries 0 to 6, and 8 wraps to the first. Numbers below 1 would give a
    // negative index, so callers must not pass them.
    const MonsterLook& m = kMonsters[(which - 1) % 7];
    Image img(300, 300);
    cairo_t* cr = img.cr();
    Saved s(cr);
    cairo_translate(cr, 10, 0);  // drawn on a 280-wide layout with room for a knocked tilt
    if (pose == Pose::Hit) {
        cairo_translate(cr, 140, 296);
        cairo_rotate(cr, 0.08);
        // Squashes to 92% of the height before the tilt, about the same point near the feet, so
        // the monster stays on the ground.
        cairo_scale(cr, 1.0, 0.92);
        cairo_translate(cr, -140, -296);
    }
    const double top = m.round ? 70 : 60;
    // Horns, antennae or spikes behind the head.
    if (m.horns == 1) {
        for (int side : {-1, 1}) {
            polygon(cr, {{140 + side * 40.0, top + 20},
                         {140 + side * 80.0, top - 40},
                         {140 + side * 74.0, top + 30}});
            ink(cr, hex(0xfff1c9));
        }
    } else if (m.horns == 2) {
        for (int side : {-1, 1}) {
            line(cr, 140 + side * 30, top + 20, 140 + side * 56, top - 34, kInk, 5);
            circle(cr, 140 + side * 56, top - 38, 12);
            ink(cr, hex(0xffe066));
        }
    } else if (m.horns == 3) {
        for (int i = 0; i < 5; ++i) {
            double x = 80 + i * 30;
            polygon(cr, {{x - 14, top + 24}, {x, top - 22}, {x + 14, top + 24}});
            ink(cr, darker(m.body, 0.2));
        }
    }
    // Arms: up when gloating.
    for (int side : {-1, 1}) {
        Saved a(cr);
        cairo_translate(cr, 140 + side * 96, 190);
        double ang = pose == Pose::Cheer ? side * -2.5 : side * -0.5;
        cairo_rotate(cr, ang);
        ellipse(cr, 0, 30, 18, 38);
        ink(cr, m.body);
    }
    for (double x : {100.0, 180.0}) {
        ellipse(cr, x, 286, 30, 14);
        ink(cr, darker(m.body, 0.25));
    }
    if (m.round)
        ellipse(cr, 140, 185, 106, 112);
    else
        roundRect(cr, 40, top, 200, 226, 60);
    ink(cr, m.body);
    ellipse(cr, 140, 226, 60, 50);
    fillStroke(cr, lighter(m.body, 0.45));

    const double ey = 150;
    // Row m.eyes - 1 holds the eye centres; the zeros are padding that the loop never reaches.
    // With three eyes, the middle one sits 22 higher.
    const double xs[3][3] = {{140, 0, 0}, {104, 176, 0}, {96, 140, 184}};
    for (int i = 0; i < m.eyes; ++i) {
        double x = xs[m.eyes - 1][i];
        double r = m.eyes == 1 ? 30 : m.eyes == 2 ? 20 : 15;
        double y = m.eyes == 3 && i == 1 ? ey - 22 : ey;
        if (pose == Pose::Hit) {
            crossEyes(cr, x, y, r * 0.6);
            continue;
        }
        circle(cr, x, y, r);
        fillStroke(cr, kWhite, kInk, 4);
        double look = pose == Pose::Cheer ? 0 : -r * 0.15;
        circle(cr, x + look, y + r * 0.1, r * 0.5);
        fillStroke(cr, kInk);
        circle(cr, x + look + r * 0.2, y - r * 0.15, r * 0.18);
        fillStroke(cr, kWhite);
        // Closing the arc with a straight chord makes a lid over the top of the eye. It is drawn
        // after the pupil to cover it, and its radius is 1 larger so that no white shows above.
        if (pose == Pose::Rest) {  // a cheeky half-lid
            cairo_new_sub_path(cr);
            cairo_arc(cr, x, y, r + 1, M_PI * 1.05, M_PI * 1.95);
            cairo_close_path(cr);
            ink(cr, darker(m.body, 0.1));
        }
    }
    // Mouth.
    const double my = 204;
    cairo_new_sub_path(cr);
    if (pose == Pose::Hit) {
        ellipse(cr, 140, my + 6, 16, 20);
        ink(cr, hex(0x6b1f2b));
        dizzyStars(cr, 140, top - 10, 80);
    } else {
        double w = pose == Pose::Cheer ? 50 : 40;
        double depth = pose == Pose::Cheer ? 36 : 18;
        cairo_move_to(cr, 140 - w, my);
        // The curve sinks to three quarters of depth: 27 when gloating, 13.5 otherwise. The teeth
        // are 16 deep, so in the rest pose they poke out below the lip.
        cairo_curve_to(cr, 140 - w * 0.6, my + depth, 140 + w * 0.6, my + depth, 140 + w, my);
        cairo_close_path(cr);
        ink(cr, hex(0x6b1f2b));
        if (m.teeth)
            for (int side : {-1, 1}) {
                polygon(cr, {{140 + side * (w * 0.45) - 8, my + 2},
                             {140 + side * (w * 0.45) + 8, my + 2},
                             {140 + side * (w * 0.45), my + 16}});
                fillStroke(cr, kWhite, kInk, 2.5);
            }
    }
    return img;
}

}  // namespace assetgen
