// RoomScene/: the Ferris wheel. The spokes turn about a hub 230 units below the screen and carry
// the cabins 1100 units out, so the static wheel picture draws its rim at that radius about a
// hub that lies below the picture itself (the picture is centred 650 units above the hub).
#include <cmath>
#include <string>
#include <variant>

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

// One motif per video, by video number: the cabin that plays it shows it.
const char* const kVideoMotifs[] = {"cat",  "dog", "rabbit", "bear",   "pig",   "fish",  "duck",
                                    "frog", "owl", "car",    "rocket", "train", "plane", "boat"};

Image cabin(Color body, const rooms::Cabin& what) {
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
    if (const auto* video = std::get_if<rooms::Video>(&what)) {
        const int n = video->number;
        require(n >= 1 && n <= int(std::size(kVideoMotifs)),
                "a motif for video " + std::to_string(n));
        drawMotif(cr, motif(kVideoMotifs[n - 1]), ix - 12, iy, 112);
        circle(cr, 214, 294, 26);
        fillStroke(cr, hex(0xff5252), kInk, 4);
        iconPlay(cr, 217, 294, 30);
    } else {
        const rooms::GameId game = std::get<rooms::Game>(what).id;
        CabinIconPainter paint = cabinIconOf(game);
        require(paint != nullptr, "a cabin icon for game " + std::to_string(int(game)));
        paint(cr, ix, iy);
    }
    return img;
}

const Color kCabinColors[] = {hex(0xff6b6b), hex(0xffa94d), hex(0xffd43b), hex(0x69db7c),
                              hex(0x4dabf7), hex(0x9775fa), hex(0xf783ac), hex(0x38d9a9)};

void addRoomTasks(Tasks& t) {
    t.push_back({"r_circle", [](Output& o) { writePng(o, R::image("r_circle"), wheel()); }});
    t.push_back({"r_line", [](Output& o) { writePng(o, R::image("r_line"), spoke()); }});
    for (const rooms::Room& room : rooms::kRooms) {
        for (int i = 1; i <= int(room.cabins.size()); ++i) {
            const std::string key = rooms::cabinPictureKey(room.number, i);
            const rooms::Cabin what = room.cabins[std::size_t(i - 1)];
            Color body = kCabinColors[(i - 1 + room.number * 3) % 8];
            t.push_back({key, [key, what, body](Output& o) {
                             writePng(o, R::image(key), cabin(body, what));
                         }});
        }
    }
}

}  // namespace

const TaskSource kTasks(addRoomTasks);

}  // namespace assetgen
