// CanvasScene/: the sticker canvas. The strip spaces thumbnails 321.75 apart at scale 1.5 and
// centres them 85 up a 126-high band, so a thumbnail frame is at most 84 high to stay in the band;
// the picture frames the child places are full-size stickers with a white cut-out border.
#include <cmath>

#include "Atlas.h"
#include "Motifs.h"
#include "R.h"
#include "Sounds.h"
#include "Tasks.h"

namespace assetgen {

namespace {
using namespace paint;

constexpr int kThumbW = 84, kThumbH = 54;  // x 1.5 = 126 x 81
constexpr double kThumbScale = 1.5, kThumbSpacing = 321.75, kThumbY = 85, kStripH = 126;
constexpr int kStripBoardW = 1280, kStripBoardH = 56;  // x 2.25 = 2880 x 126

struct Sticker {
    std::string motif;
    int size;  // picture frame size before the border
};

// Position matters: entry n - 1 becomes the frames "brushS<n>.png" and "brush<n>.png", so moving
// an entry changes which picture a number shows. The loop in addCanvasTasks counts to a literal
// 19, which has to change together with this size.
const Sticker kStickers[19] = {
    {"sun", 220},       {"cloud", 230}, {"rainbow", 250}, {"tree", 260},    {"flower", 180},
    {"house", 240},     {"cat", 180},   {"dog", 180},     {"rabbit", 180},  {"bird", 160},
    {"butterfly", 170}, {"fish", 170},  {"duck", 170},    {"car", 200},     {"boat", 210},
    {"balloon", 180},   {"star", 150},  {"rocket", 210},  {"ladybug", 140},
};

Image thumbnail(const Motif& m) {
    Image img(kThumbW, kThumbH);
    cairo_t* cr = img.cr();
    // The card is inset by 2 so that half of its 3-wide outline, 1.5, still falls inside the
    // image.
    roundRect(cr, 2, 2, kThumbW - 4, kThumbH - 4, 14);
    fillStroke(cr, hex(0xfffbf0), kInk, 3);
    drawMotif(cr, m, kThumbW / 2.0, kThumbH / 2.0, kThumbH - 6);
    return img;
}

// The two outlines build on each other: the second runs around the result of the first. Swapping
// them would put the faint edge between the picture and its white border.
Image stickerPicture(const Sticker& s) {
    Image art = motifImage(motif(s.motif), s.size, 2);
    Image withBorder = outlined(art, 7, kWhite);
    // A faint edge around the white border lifts the sticker off any background.
    return outlined(withBorder, 2, hex(0x000000, 0.18));
}

Image camera() {
    Image img(120, 100);
    cairo_t* cr = img.cr();
    glossyButton(cr, 0, 0, 120, 100, 24, hex(0x4fc3f7));
    roundRect(cr, 24, 30, 72, 46, 10);
    fillStroke(cr, hex(0x455a64), kInk, 4);
    // This hump spans y 22 to 34 and overlaps the body, whose top is at 30, so no gap shows
    // between the two.
    roundRect(cr, 44, 22, 30, 12, 4);
    fillStroke(cr, hex(0x455a64), kInk, 4);
    circle(cr, 60, 53, 16);
    fillStroke(cr, hex(0x90caf9), kInk, 4);
    circle(cr, 55, 48, 5);
    fillStroke(cr, alpha(kWhite, 0.8));
    circle(cr, 86, 38, 4);
    fillStroke(cr, hex(0xffeb3b));
    return img;
}

Image stripBoard() {
    Image img(kStripBoardW, kStripBoardH);
    cairo_t* cr = img.cr();
    cairo_rectangle(cr, 0, 0, kStripBoardW, kStripBoardH);
    fillStroke(cr, hex(0xc98b4f));
    cairo_rectangle(cr, 0, 0, kStripBoardW, 6);
    fillStroke(cr, hex(0x8d5a2b));
    cairo_rectangle(cr, 0, 6, kStripBoardW, 4);
    fillStroke(cr, hex(0xe0a86c));
    // Five grain lines gathered in one path and stroked together. The lowest control point is at
    // 24 + 4 * 8 = 56, the board's height, so the curves stay on the board, and each line ends at
    // the height where it began.
    for (int i = 0; i < 5; ++i) {
        cairo_move_to(cr, 0, 18 + i * 8);
        cairo_curve_to(cr, 400, 14 + i * 8, 900, 24 + i * 8, kStripBoardW, 18 + i * 8);
    }
    stroke(cr, hex(0xb97a40), 2);
    return img;
}

// ---- the three pictures, 2880 x 1280 so wide screens see no edge ----
constexpr int kBgW = kBackdropWidth, kBgH = kDesignHeight;

// Fills everything from a sine-shaped ridge down to the bottom edge. Since y grows downwards, a
// positive sine lifts the ridge: base 760 with amp 60 runs between 700 and 820. Each call paints
// over what is already there, so far hills must be drawn before near ones.
void hills(cairo_t* cr, double base, double amp, Color c, double phase) {
    cairo_move_to(cr, 0, kBgH);
    // The step has to divide the width, as 20 divides 2880; otherwise the last ridge point would
    // fall short of the right edge and the outline would slant down to the corner.
    for (int x = 0; x <= kBgW; x += 20)
        cairo_line_to(cr, x, base - amp * std::sin(x / 460.0 + phase));
    cairo_line_to(cr, kBgW, kBgH);
    cairo_close_path(cr);
    fillStroke(cr, c, kInk, 5);
}

Image meadowPicture() {
    Image img(kBgW, kBgH);
    cairo_t* cr = img.cr();
    cairo_rectangle(cr, 0, 0, kBgW, kBgH);
    fillStroke(cr, hex(0xaee6ff));
    for (auto [x, y] : Points{{500, 220}, {1500, 160}, {2400, 260}}) {
        cloud(cr, x, y, 300, 110);
        fillStroke(cr, alpha(kWhite, 0.9));
    }
    hills(cr, 760, 60, hex(0xa8e063), 0.5);
    hills(cr, 900, 40, hex(0x8bd346), 2.0);
    // A path winding down the middle.
    cairo_move_to(cr, 1330, 1280);
    // Left side going up, then the right side coming back down. The path narrows from 220 wide at
    // the bottom (1330 to 1550) to 50 at the top (1450 to 1500), which makes it recede.
    cairo_curve_to(cr, 1300, 1100, 1600, 1000, 1450, 880);
    cairo_line_to(cr, 1500, 880);
    cairo_curve_to(cr, 1700, 1000, 1450, 1100, 1550, 1280);
    cairo_close_path(cr);
    fillStroke(cr, hex(0xf5deb3), kInk, 4);
    for (int i = 0; i < 60; ++i) {
        // Multiplying by a constant and taking the remainder scatters the tufts without a random
        // generator, so the picture is the same on every run. Tuft 3 lands at x 1191, y 1093.
        double x = (i * 397) % kBgW, y = 960 + (i * 131) % 260;
        // Keeps grass off the path: tuft 4 would be at x 1588, only 148 from the middle, and is
        // skipped.
        if (std::fabs(x - 1440) < 200) continue;
        cairo_move_to(cr, x, y);
        cairo_line_to(cr, x - 8, y - 22);
        cairo_move_to(cr, x, y);
        cairo_line_to(cr, x + 8, y - 22);
    }
    stroke(cr, hex(0x5fa83a), 4);
    return img;
}

Image beachPicture() {
    Image img(kBgW, kBgH);
    cairo_t* cr = img.cr();
    cairo_rectangle(cr, 0, 0, kBgW, kBgH);
    fillStroke(cr, hex(0xbfeeff));
    // The sea reaches down to 980, below the lowest point of the sand edge drawn later (950 + 16 =
    // 966), so no strip of sky shows between them.
    cairo_rectangle(cr, 0, 560, kBgW, 420);
    fillStroke(cr, hex(0x3aa0e0));
    cairo_rectangle(cr, 0, 560, kBgW, 90);
    fillStroke(cr, hex(0x5cb8ee));
    for (int r = 0; r < 4; ++r)
        for (int i = 0; i < 24; ++i) {
            // Without a new sub-path cairo_arc would join each wave to the previous one with a
            // straight line. Angles between pi and 2 pi are the upper side of the circle because y
            // grows downwards, and odd rows shift by 60, about half the spacing of 125.
            cairo_new_sub_path(cr);
            cairo_arc(cr, 60 + i * 125 + (r % 2) * 60, 640 + r * 80, 34, 1.1 * M_PI, 1.9 * M_PI);
        }
    stroke(cr, alpha(kWhite, 0.75), 6);
    cairo_move_to(cr, 0, 960);
    for (int x = 0; x <= kBgW; x += 40) cairo_line_to(cr, x, 950 + 16 * std::sin(x / 90.0));
    cairo_line_to(cr, kBgW, kBgH);
    cairo_line_to(cr, 0, kBgH);
    cairo_close_path(cr);
    fillStroke(cr, hex(0xffe3a3), kInk, 5);
    for (int i = 0; i < 40; ++i) circle(cr, (i * 523) % kBgW, 1040 + (i * 97) % 200, 5);
    fillStroke(cr, hex(0xe8c77d));
    for (auto [x, y] : Points{{300, 1160}, {2600, 1120}}) {
        star(cr, x, y, 40, 18, 5, 12);
        fillStroke(cr, hex(0xff8a65), kInk, 4);
    }
    return img;
}

Image snowPicture() {
    Image img(kBgW, kBgH);
    cairo_t* cr = img.cr();
    cairo_rectangle(cr, 0, 0, kBgW, kBgH);
    fillStroke(cr, hex(0xd6ecff));
    hills(cr, 720, 80, hex(0xf4faff), 1.2);
    for (int i = 0; i < 9; ++i) {
        double x = 120 + i * 330, y = 700 + 40 * std::sin(i * 1.7);
        polygon(cr, {{x, y - 220}, {x + 90, y}, {x - 90, y}});
        fillStroke(cr, hex(0x4caf7a), kInk, 4);
        // The snow cap follows the sides of the tree: 90 below the tip the tree is 90 * 90 / 220 =
        // 36.8 wide on either side, so 36 just fits.
        polygon(cr, {{x, y - 220}, {x + 36, y - 130}, {x - 36, y - 130}});
        fillStroke(cr, kWhite, kInk, 3);
        roundRect(cr, x - 14, y, 28, 40, 4);
        fillStroke(cr, hex(0xa0673f), kInk, 3);
    }
    hills(cr, 920, 50, kWhite, 3.0);
    // All flakes go into one path with a single fill, so where two overlap the translucent white
    // is not laid on twice.
    for (int i = 0; i < 120; ++i) circle(cr, (i * 241) % kBgW, (i * 157) % 900, 4 + i % 4);
    fillStroke(cr, alpha(kWhite, 0.9));
    return img;
}

// Callers pass 1 to 3. The last branch takes any other number as well, while the drums are left
// out for exactly 3.
Pcm canvasTune(int room) {
    Song s;
    s.bars = 8;
    s.drums = room != 3;
    if (room == 1) {
        s.bpm = 104;
        s.rootNote = 60;
        s.seed = 21;
        s.lead = Wave::Triangle;
        s.progression = {0, 3, 0, 4};
    } else if (room == 2) {
        s.bpm = 118;
        s.rootNote = 67;
        s.seed = 22;
        s.lead = Wave::Sine;
        s.progression = {0, 5, 3, 4};
    } else {
        s.bpm = 90;
        s.rootNote = 64;
        s.seed = 23;
        s.lead = Wave::Sine;
        s.progression = {0, 4, 5, 3};
    }
    return renderSong(s);
}

// Its picture on the room cabins that open it.
void stickersIcon(cairo_t* cr, double x, double y) {
    // A brush painting a star.
    drawMotif(cr, motif("star"), x - 20, y + 10, 90);
    Saved s(cr);
    // Moves the origin to where handle and bristles meet, so the brush can be drawn upright and
    // turned as a whole. At 0.6 radians, about 34 degrees clockwise, the tip at (0, 44) lands near
    // (x + 11, y + 26), close to the star's centre.
    cairo_translate(cr, x + 36, y - 10);
    cairo_rotate(cr, 0.6);
    roundRect(cr, -9, -60, 18, 70, 6);
    fillStroke(cr, hex(0xa1887f), kInk, 4);
    polygon(cr, {{-12, 8}, {12, 8}, {8, 30}, {0, 44}, {-8, 30}});
    fillStroke(cr, hex(0xe040fb), kInk, 4);
}

void addCanvasTasks(Tasks& t) {
    // The drawing sits inside the lambdas, so adding a task renders nothing; pictures and sounds
    // are made when the task is run.
    t.push_back(
        {"brushScene", [](Output& o) {
             // The thumbnails must fit their strip: inside the 126-high band and with room
             // between neighbours.
             require(kThumbW * kThumbScale < kThumbSpacing - 40, "thumbnails overlap");
             // A scaled thumbnail is 54 * 1.5 = 81 high and spans 44.5 to 125.5, half a unit
             // inside the band. Raising kThumbH to 55 would reach 126.25 and break this check.
             require(kThumbY + kThumbH * kThumbScale / 2 <= kStripH &&
                         kThumbY - kThumbH * kThumbScale / 2 >= 0,
                     "thumbnails leave the strip");
             std::vector<AtlasFrame> f;
             for (int n = 1; n <= 19; ++n) {
                 const Sticker& s = kStickers[n - 1];
                 f.push_back({"brushS" + std::to_string(n) + ".png", thumbnail(motif(s.motif))});
                 f.push_back({"brush" + std::to_string(n) + ".png", stickerPicture(s)});
             }
             f.push_back({"camera.png", camera()});
             // writeAtlas() wants a folder and adds the file names itself, so the part from the
             // last slash on is cut off. The path must therefore contain a slash.
             std::string png = R::image("brushScene");
             writeAtlas(o, png.substr(0, png.rfind('/')), "brushScene", std::move(f));
         }});
    t.push_back(
        {"brushBoard", [](Output& o) { writePng(o, R::image("brushBoard"), stripBoard()); }});
    t.push_back({"bg1", [](Output& o) { o.write(R::image("bg1"), meadowPicture().jpeg(82)); }});
    t.push_back({"bg2", [](Output& o) { o.write(R::image("bg2"), beachPicture().jpeg(82)); }});
    t.push_back({"bg3", [](Output& o) { o.write(R::image("bg3"), snowPicture().jpeg(82)); }});
    for (int room = 1; room <= 3; ++room) {
        std::string key = "c_bgmusic" + std::to_string(room);
        // key and room are captured by value because the task outlives this loop pass; references
        // would dangle.
        t.push_back(
            {key, [key, room](Output& o) { writeSound(o, R::audio(key), canvasTune(room), 48); }});
    }
    t.push_back(
        {"c_dianji", [](Output& o) { writeSound(o, R::audio("c_dianji"), sounds::pop(1.0)); }});
    t.push_back(
        {"c_delete", [](Output& o) { writeSound(o, R::audio("c_delete"), sounds::erase()); }});
    t.push_back(
        {"c_camera", [](Output& o) { writeSound(o, R::audio("c_camera"), sounds::camera()); }});
}

}  // namespace

// addCanvasTasks and stickersIcon are local to this file and reach the rest of the program through
// these two objects. They stand after kStickers, so that table is already built when their
// constructors run.
const CabinIcon kCabin(rooms::GameId::Stickers, stickersIcon);
const TaskSource kTasks(addCanvasTasks);

}  // namespace assetgen
