// more/: the hanging more-apps sign. The board swings about its anchor (0.52, 0.67): the ropes
// meet there, and the plate below carries the icon at board (122, 130). Hung 60 units above the
// top edge, the plate's lower part shows on screen.
#include <cmath>

#include "Tasks.h"

namespace assetgen {

namespace {
using namespace paint;

constexpr int kBoardW = 250, kBoardH = 500;
constexpr double kPivotX = kBoardW * 0.52, kPivotY = kBoardH * (1 - 0.67);  // y down
constexpr double kIconX = 122, kIconY = kBoardH - 130.0;                    // y down

Image board() {
    Image img(kBoardW, kBoardH);
    cairo_t* cr = img.cr();
    // The rope from above to the hook, and the two ropes from the hook to the plate.
    line(cr, kPivotX, 0, kPivotX, kPivotY, hex(0xa1887f), 8);
    const double plateTop = kIconY - 110;
    for (double x : {26.0, kBoardW - 26.0})
        line(cr, kPivotX, kPivotY, x, plateTop + 12, hex(0xa1887f), 7);
    circle(cr, kPivotX, kPivotY, 12);
    fillStroke(cr, hex(0xb0bec5), kInk, 4);
    // The plate.
    roundRect(cr, 6, plateTop, kBoardW - 12, kBoardH - plateTop - 6, 26);
    fillStroke(cr, hex(0xff8a65), kInk, 5);
    roundRect(cr, 20, plateTop + 14, kBoardW - 40, kBoardH - plateTop - 34, 18);
    fillStroke(cr, hex(0xfff3e0), kInk, 3);
    for (double x : {26.0, kBoardW - 26.0}) {
        circle(cr, x, plateTop + 12, 7);
        fillStroke(cr, hex(0xffd54f), kInk, 3);
    }
    return img;
}

Image defaultIcon() {
    // Four little app tiles: "more games".
    Image img(150, 150);
    cairo_t* cr = img.cr();
    const Color c[] = {hex(0xff6b6b), hex(0xffd43b), hex(0x4dabf7), hex(0x69db7c)};
    for (int i = 0; i < 4; ++i) {
        double x = 12 + (i % 2) * 66, y = 12 + (i / 2) * 66;
        roundRect(cr, x, y, 60, 60, 16);
        fillStroke(cr, c[i], kInk, 4);
    }
    star(cr, 42, 44, 18, 8);
    fillStroke(cr, kWhite, kInk, 3);
    heart(cr, 108, 44, 34);
    fillStroke(cr, kWhite, kInk, 3);
    circle(cr, 42, 108, 15);
    fillStroke(cr, kWhite, kInk, 3);
    iconPlay(cr, 110, 108, 36);
    return img;
}

void addMoreTasks(Tasks& t) {
    t.push_back({"more/board.png", [](Output& o) { writePng(o, "more/board.png", board()); }});
    t.push_back({"more/icon_default.png",
                 [](Output& o) { writePng(o, "more/icon_default.png", defaultIcon()); }});
}

}  // namespace

const TaskSource kTasks(addMoreTasks);

}  // namespace assetgen
