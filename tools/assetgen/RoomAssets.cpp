// RoomScene/: the Ferris wheel. The spokes turn about a hub 230 units below the screen and carry
// the cabins 1100 units out, so the static wheel picture draws its rim at that radius about a
// hub that lies below the picture itself (the picture is centred 650 units above the hub).
#include <cmath>
#include <string>

#include "Motifs.h"
#include "R.h"
#include "Tasks.h"

namespace assetgen {

namespace {
using namespace paint;

constexpr double kRimRadius = 1100;  // the cabin's hook on the spoke, from the hub
constexpr int kWheelW = 2300, kWheelH = 1000;
// The wheel picture is centred 650 above the hub: hub at picture (W/2, H/2 + 650), y down.
constexpr double kHubX = kWheelW / 2.0, kHubY = kWheelH / 2.0 + 650;
constexpr int kSpokeW = 100, kSpokeH = 1130;
constexpr int kCabinW = 300, kCabinH = 360;
// Cabin anchor (0.5, 0.75): the hook, in picture pixels from the top-left.
constexpr double kHookX = kCabinW * 0.5, kHookY = kCabinH * 0.25;

Image wheel() {
    Image img(kWheelW, kWheelH);
    cairo_t* cr = img.cr();
    const Color rim = hex(0xff7eb6), inner = hex(0x8fd3ff);
    // Truss between the rim and an inner ring.
    const double r2 = kRimRadius - 90;
    for (int i = 0; i < 72; ++i) {
        double a0 = i * M_PI / 36, a1 = (i + 1) * M_PI / 36;
        cairo_move_to(cr, kHubX + kRimRadius * std::sin(a0), kHubY - kRimRadius * std::cos(a0));
        cairo_line_to(cr, kHubX + r2 * std::sin(a1), kHubY - r2 * std::cos(a1));
    }
    stroke(cr, hex(0xffffff, 0.9), 8);
    circle(cr, kHubX, kHubY, r2);
    stroke(cr, kInk, 20);
    circle(cr, kHubX, kHubY, r2);
    stroke(cr, inner, 12);
    circle(cr, kHubX, kHubY, kRimRadius);
    stroke(cr, kInk, 40);
    circle(cr, kHubX, kHubY, kRimRadius);
    stroke(cr, rim, 30);
    // Light bulbs along the rim, every 7.5 degrees.
    for (int i = 0; i < 48; ++i) {
        double a = i * M_PI / 24 + M_PI / 48;
        circle(cr, kHubX + kRimRadius * std::sin(a), kHubY - kRimRadius * std::cos(a), 10);
        fillStroke(cr, i % 2 ? hex(0xfff176) : kWhite, kInk, 3);
    }
    return img;
}

Image spoke() {
    Image img(kSpokeW, kSpokeH);
    cairo_t* cr = img.cr();
    const double cx = kSpokeW / 2.0, tipY = kSpokeH - kRimRadius;  // tip: 1100 above the foot
    roundRect(cr, cx - 11, tipY, 22, kSpokeH - tipY, 11);
    fillStroke(cr, hex(0xfff3e0), kInk, 5);
    for (double y = tipY + 80; y < kSpokeH - 40; y += 120) {
        circle(cr, cx, y, 5);
        fillStroke(cr, hex(0xffab91));
    }
    circle(cr, cx, tipY, 20);
    fillStroke(cr, hex(0xffd54f), kInk, 5);
    return img;
}

enum class CabinIcon { Video, Pairs, Jigsaw, Stickers };

void pairsIcon(cairo_t* cr, double x, double y) {
    for (int i : {0, 1}) {
        Saved s(cr);
        cairo_translate(cr, x - 22 + i * 44, y + 4);
        cairo_rotate(cr, i ? 0.18 : -0.18);
        roundRect(cr, -38, -50, 76, 100, 12);
        fillStroke(cr, i ? hex(0x81c784) : hex(0xff8a80), kInk, 5);
        roundRect(cr, -28, -40, 56, 80, 8);
        fillStroke(cr, kWhite);
        drawMotif(cr, motif("heart"), 0, 0, 48);
    }
}

void jigsawIcon(cairo_t* cr, double x, double y) {
    const Color c[2] = {hex(0xffb74d), hex(0x64b5f6)};
    for (int i : {0, 1}) {
        Saved s(cr);
        cairo_translate(cr, x + (i ? 30 : -30), y + (i ? 10 : -10));
        roundRect(cr, -34, -34, 68, 68, 8);
        if (i) {
            circle(cr, -34, 0, 14);
        } else {
            circle(cr, 34, 0, 14);
            circle(cr, 0, 34, 14);
        }
        fillStroke(cr, c[i], kInk, 5);
        roundRect(cr, -34, -34, 68, 68, 8);
        if (i)
            circle(cr, -34, 0, 14);
        else {
            circle(cr, 34, 0, 14);
            circle(cr, 0, 34, 14);
        }
        fillStroke(cr, c[i]);
    }
}

void stickersIcon(cairo_t* cr, double x, double y) {
    // A brush painting a star.
    drawMotif(cr, motif("star"), x - 20, y + 10, 90);
    Saved s(cr);
    cairo_translate(cr, x + 36, y - 10);
    cairo_rotate(cr, 0.6);
    roundRect(cr, -9, -60, 18, 70, 6);
    fillStroke(cr, hex(0xa1887f), kInk, 4);
    polygon(cr, {{-12, 8}, {12, 8}, {8, 30}, {0, 44}, {-8, 30}});
    fillStroke(cr, hex(0xe040fb), kInk, 4);
}

Image cabin(Color body, CabinIcon icon, const std::string& videoMotif) {
    Image img(kCabinW, kCabinH);
    cairo_t* cr = img.cr();
    // Hanger: a ring round the spoke's tip and a rod down to the roof.
    roundRect(cr, kHookX - 7, kHookY, 14, 52, 5);
    fillStroke(cr, hex(0xb0bec5), kInk, 4);
    circle(cr, kHookX, kHookY, 24);
    circle(cr, kHookX, kHookY, 13);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    fillStroke(cr, hex(0xb0bec5), kInk, 4);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    // A little pennant above the ring.
    line(cr, kHookX, kHookY - 24, kHookX, kHookY - 78, kInk, 4);
    polygon(cr, {{kHookX, kHookY - 78}, {kHookX + 42, kHookY - 66}, {kHookX, kHookY - 54}});
    fillStroke(cr, lighter(body, 0.2), kInk, 3);
    // Roof, body, floor.
    cairo_new_sub_path(cr);
    cairo_move_to(cr, 16, 176);
    cairo_curve_to(cr, 30, 120, 270, 120, 284, 176);
    cairo_close_path(cr);
    fillStroke(cr, darker(body, 0.12), kInk, 5);
    roundRect(cr, 22, 168, 256, 178, 34);
    fillStroke(cr, body, kInk, 5);
    roundRect(cr, 46, 188, 208, 130, 24);
    fillStroke(cr, hex(0xe8f7ff), kInk, 4);
    roundRect(cr, 22, 322, 256, 24, 12);
    fillStroke(cr, darker(body, 0.2), kInk, 4);
    const double ix = 150, iy = 253;
    switch (icon) {
        case CabinIcon::Video: {
            drawMotif(cr, motif(videoMotif), ix - 12, iy, 112);
            circle(cr, 214, 294, 26);
            fillStroke(cr, hex(0xff5252), kInk, 4);
            iconPlay(cr, 217, 294, 30);
            break;
        }
        case CabinIcon::Pairs:
            pairsIcon(cr, ix, iy);
            break;
        case CabinIcon::Jigsaw:
            jigsawIcon(cr, ix, iy);
            break;
        case CabinIcon::Stickers:
            stickersIcon(cr, ix, iy);
            break;
    }
    return img;
}

struct RoomCabins {
    int room;
    std::vector<std::string> videos;  // one motif per video cabin, in cabin order
};

const Color kCabinColors[] = {hex(0xff6b6b), hex(0xffa94d), hex(0xffd43b), hex(0x69db7c),
                              hex(0x4dabf7), hex(0x9775fa), hex(0xf783ac), hex(0x38d9a9)};

}  // namespace

void addRoomTasks(Tasks& t) {
    t.push_back({"r_circle", [](Output& o) { writePng(o, R::image("r_circle"), wheel()); }});
    t.push_back({"r_line", [](Output& o) { writePng(o, R::image("r_line"), spoke()); }});
    const RoomCabins rooms[] = {
        {1, {"cat", "dog", "rabbit", "bear", "pig"}},
        {2, {"fish", "duck", "frog", "owl"}},
        {3, {"car", "rocket", "train", "plane", "boat"}},
    };
    for (const RoomCabins& r : rooms) {
        const int videos = int(r.videos.size());
        for (int i = 1; i <= videos + 3; ++i) {
            CabinIcon icon = i <= videos       ? CabinIcon::Video
                             : i == videos + 1 ? CabinIcon::Pairs
                             : i == videos + 2 ? CabinIcon::Jigsaw
                                               : CabinIcon::Stickers;
            std::string key = "r_s" + std::to_string(r.room) + "_dlam" + std::to_string(i);
            std::string videoMotif = i <= videos ? r.videos[std::size_t(i - 1)] : "";
            Color body = kCabinColors[(i - 1 + r.room * 3) % 8];
            t.push_back({key, [key, icon, videoMotif, body](Output& o) {
                             writePng(o, R::image(key), cabin(body, icon, videoMotif));
                         }});
        }
    }
}

}  // namespace assetgen
