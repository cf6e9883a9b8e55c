// icon/: the program's icon for the desktop and its window, a little Ferris wheel on a hill
// under a sunny sky, at the sizes the desktop's hicolor theme looks for.
#include "Figures.h"
#include "Tasks.h"

namespace assetgen {

namespace {
using namespace paint;

constexpr double kLayout = 256;  // drawn on a 256 layout, scaled to each size

Image appIcon(int size) {
    Image img(size, size);
    cairo_t* cr = img.cr();
    Saved s(cr);
    cairo_scale(cr, size / kLayout, size / kLayout);
    // A rounded tile with a margin, as desktop icons are drawn.
    roundRect(cr, 12, 12, 232, 232, 48);
    cairo_save(cr);
    cairo_clip_preserve(cr);
    linearFill(cr, 0, 12, hex(0x6ec6ff), 0, 244, hex(0xd9f2ff));
    circle(cr, 196, 62, 26);
    fillStroke(cr, hex(0xffd54f), kInk, 0);
    cloud(cr, 62, 60, 70, 34);
    fillStroke(cr, kWhite, kInk, 0);
    ellipse(cr, 128, 262, 190, 70);
    fillStroke(cr, hex(0x7ccf6a), kInk, 5);
    miniWheel(cr, 128, 118, 72, hex(0xff7043), 10);
    cairo_restore(cr);
    roundRect(cr, 12, 12, 232, 232, 48);
    stroke(cr, kInk, 6);
    return img;
}

void addIconTasks(Tasks& t) {
    for (int size : {64, 128, 256, 512}) {
        const std::string path =
            "icon/" + std::to_string(size) + "x" + std::to_string(size) + ".png";
        t.push_back({path, [path, size](Output& o) { writePng(o, path, appIcon(size)); }});
    }
}

}  // namespace

const TaskSource kTasks(addIconTasks);

}  // namespace assetgen
