// LookAgainScene/: the pair-matching game. The shared sheet s145ImgOne holds the board, the
// countdown, the four card backings and the selection glow; each room's sheet holds its 16
// card pictures (animals, food, toys). Card sizes are chosen so that at the level scales the
// cards of every layout stand apart.
#include <algorithm>
#include <cmath>

#include "Atlas.h"
#include "Glyphs.h"
#include "Motifs.h"
#include "Particles.h"
#include "Plist.h"
#include "R.h"
#include "Sounds.h"
#include "Tasks.h"

namespace assetgen {

namespace {
using namespace paint;

// A backing is 150 square. The glow is 168, so when centred on a card it reaches 9 units past each
// side, and a 132 picture leaves 9 units of backing on each side. kBacking also sets the smallest
// spacing that layoutsPlist accepts, so enlarging it can make a layout fail its check.
constexpr int kBacking = 150, kGlow = 168, kPicture = 132;
// The board, shown at 2.7, is also the scene's backdrop: 1070 x 476 covers 2880 x 1280. Its
// play area (650 x 370, so 1755 x 999 on screen) holds every rest place with its card.
constexpr int kBoardW = 1070, kBoardH = 476, kPlayW = 650, kPlayH = 370;

Image boardImage() {
    Image img(kBoardW, kBoardH);
    cairo_t* cr = img.cr();
    cairo_rectangle(cr, 0, 0, kBoardW, kBoardH);
    fillStroke(cr, hex(0xd8f3ff));
    // The loops add 14 x 32 = 448 dots to one path, and a single fill paints them after the loops.
    // Odd rows move right by 17, half the 34 step, which staggers the pattern. The last dot of
    // such a row is centred at 1081, past the 1070 edge, and is simply cut off.
    for (int y = 0; y < 14; ++y)
        for (int x = 0; x < 32; ++x) circle(cr, 10 + x * 34 + (y % 2) * 17, 10 + y * 34, 3);
    fillStroke(cr, hex(0xc4ebfb));
    // Centres the play area: x0 = (1070 - 650) / 2 = 210 and y0 = (476 - 370) / 2 = 53. Dividing
    // by 2.0 keeps the half unit if the difference is ever odd.
    const double x0 = (kBoardW - kPlayW) / 2.0, y0 = (kBoardH - kPlayH) / 2.0;
    // The shadow has to be painted before the panel. It is the same size but moved by (1, 4), so
    // the panel leaves just a thin edge of it in view.
    roundRect(cr, x0 + 1, y0 + 4, kPlayW, kPlayH, 30);
    fillStroke(cr, alpha(kInk, 0.25));
    roundRect(cr, x0, y0, kPlayW, kPlayH, 30);
    fillStroke(cr, hex(0xffb74d), kInk, 3);
    roundRect(cr, x0 + 12, y0 + 12, kPlayW - 24, kPlayH - 24, 22);
    fillStroke(cr, hex(0xfff4dc), kInk, 2);
    // The studs sit in the middle of the 12-unit frame between the outer and inner panels, at y =
    // 59 and y = 417. They run from x = 240 to 240 + 14 * 42 = 828 inside a panel that spans 210
    // to 860. A change to kPlayW needs a new count or step here.
    for (int i = 0; i < 15; ++i) {
        double x = x0 + 30 + i * 42;
        for (double y : {y0 + 6.0, y0 + kPlayH - 6.0}) circle(cr, x, y, 2.5);
    }
    fillStroke(cr, hex(0xfff4dc));
    return img;
}

// The shadow disc is 8 units lower than the face. The face with its outline spans y from 6.5 to
// 229.5 and the shadow ends at 234, so both fit the 240 image. The digit goes on last, over the
// paler inner disc.
Image countdown(const char* digit) {
    Image img(240, 240);
    cairo_t* cr = img.cr();
    circle(cr, 120, 126, 108);
    fillStroke(cr, alpha(kInk, 0.25));
    circle(cr, 120, 118, 108);
    fillStroke(cr, hex(0xff7043), kInk, 7);
    circle(cr, 120, 118, 92);
    fillStroke(cr, hex(0xff8a65));
    Lettering l;
    l.height = 130;
    l.weight = 0.2;
    l.outline = 0.06;
    drawLetteringCentred(cr, digit, 120, 120, l);
    return img;
}

// Paints from back to front: shadow, coloured body, white panel, corner stars. The body stops at y
// = 142 instead of 146, which leaves room below it for the shadow, so the panel and the lower
// stars subtract more from the height than from the width.
Image backing(Color c) {
    Image img(kBacking, kBacking);
    cairo_t* cr = img.cr();
    roundRect(cr, 5, 8, kBacking - 10, kBacking - 11, 26);
    fillStroke(cr, alpha(kInk, 0.25));
    roundRect(cr, 4, 4, kBacking - 8, kBacking - 12, 26);
    fillStroke(cr, c, kInk, 4);
    roundRect(cr, 14, 14, kBacking - 28, kBacking - 32, 18);
    fillStroke(cr, kWhite);
    // Each star centre is 12 units in from the two nearest edges of the body: 16 - 4 on the left
    // and top, 146 - 134 on the right, 142 - 130 at the bottom.
    for (auto [x, y] : Points{{16, 16},
                              {kBacking - 16.0, 16},
                              {16, kBacking - 20.0},
                              {kBacking - 16.0, kBacking - 20.0}}) {
        star(cr, x, y, 9, 4);
        fillStroke(cr, lighter(c, 0.5));
    }
    return img;
}

Image glow() {
    // A ring of light around the card; its middle stays clear so the card shows through.
    Image img(kGlow, kGlow);
    cairo_t* cr = img.cr();
    // Six outlines step inwards by 2.2 while opacity climbs from 0.18 to 0.83. Each stroke is 4.4
    // wide, twice the step, so neighbours overlap by half and the light looks continuous. These
    // are strokes without a fill; a fill would cover the card. The pale line drawn after them ends
    // 16 units in, leaving a clear middle 136 wide.
    for (int i = 0; i < 6; ++i) {
        double inset = 2 + i * 2.2;
        roundRect(cr, inset, inset, kGlow - 2 * inset, kGlow - 2 * inset, 32 - i);
        stroke(cr, hex(0xffeb3b, 0.18 + i * 0.13), 4.4);
    }
    roundRect(cr, 14, 14, kGlow - 28, kGlow - 28, 22);
    stroke(cr, hex(0xfffde7), 4);
    return img;
}

// The key serves as task name, atlas name and the name looked up through R::image. The order of
// the items is part of the output, because the position gives the frame its number: moving an item
// changes which picture a frame name shows.
struct RoomSheet {
    std::string key;
    std::vector<std::string> items;  // 16 motifs, item k is "s145pic<k>B.png"
};

// Each item must be an id known to motif(), which throws on an unknown one. That happens when the
// sheet's task runs, not when it is registered. The three sheets use the same frame names, 1 to
// 16, so the atlas is what tells "cat" from "apple" or "car".
const RoomSheet kSheets[] = {
    {"s145ImgFour",
     {"cat", "dog", "rabbit", "bear", "pig", "frog", "fish", "bird", "duck", "owl", "butterfly",
      "ladybug", "snail", "turtle", "mouse", "chick"}},
    {"s145ImgTwo",
     {"apple", "banana", "pear", "cherry", "strawberry", "carrot", "watermelon", "cake", "icecream",
      "lollipop", "grapes", "orange", "mushroom", "donut", "cheese", "cupcake"}},
    {"s145ImgThree",
     {"car", "boat", "plane", "rocket", "train", "balloon", "kite", "ball", "umbrella", "hat",
      "key", "bell", "sun", "star", "house", "moon"}},
};

// Drops the last slash and what follows it: "a/b/c.png" gives "a/b". A path without a slash comes
// back whole, since rfind then returns npos.
std::string folderOf(const std::string& path) { return path.substr(0, path.rfind('/')); }

// ---- card layouts: points in a 1280 x 768 space ----

using Layout = std::vector<std::pair<double, double>>;

// Hand-placed layouts of eight points. checkLayout asks for a gap of 213.75 screen units here,
// which means that two points must differ by at least 120 in x or 128.25 in y in these
// coordinates.
const Layout kFour[10] = {
    {{180, 570},
     {450, 610},
     {860, 590},
     {300, 380},
     {700, 410},
     {200, 200},
     {550, 180},
     {860, 230}},
    {{188, 378},
     {327, 527},
     {334, 226},
     {526, 605},
     {538, 180},
     {721, 545},
     {733, 248},
     {870, 413}},
    {{186, 389},
     {171, 577},
     {350, 593},
     {534, 603},
     {463, 185},
     {647, 177},
     {841, 197},
     {874, 390}},
    {{178, 590},
     {361, 531},
     {677, 534},
     {869, 581},
     {178, 184},
     {382, 253},
     {703, 272},
     {864, 190}},
    {{178, 590},
     {179, 404},
     {344, 503},
     {682, 561},
     {869, 581},
     {805, 415},
     {415, 190},
     {599, 203}},
    {{178, 590},
     {344, 503},
     {175, 321},
     {340, 192},
     {682, 561},
     {869, 581},
     {805, 415},
     {783, 211}},
    {{178, 590},
     {351, 412},
     {261, 189},
     {432, 242},
     {630, 243},
     {682, 561},
     {869, 581},
     {824, 420}},
    {{178, 590},
     {403, 598},
     {626, 587},
     {850, 582},
     {177, 200},
     {401, 200},
     {632, 202},
     {854, 204}},
    {{176, 591},
     {245, 401},
     {177, 186},
     {369, 220},
     {718, 605},
     {883, 508},
     {884, 238},
     {712, 177}},
    {{168, 600},
     {247, 452},
     {343, 290},
     {524, 176},
     {720, 259},
     {796, 430},
     {869, 601},
     {536, 598}},
};

// The area the level-1 layouts use; the bigger levels stay inside it.
constexpr double kLeft = 172, kRight = 880, kBottom = 180, kTop = 606;

// Rows of points spread across the area: `counts` per row from the top, each row optionally
// shifted by `shift` of a column step, and a small deterministic wobble.
Layout rows(const std::vector<int>& counts, double shift = 0, double wobble = 0, int seed = 0) {
    Layout l;
    const int n = int(counts.size());
    for (int r = 0; r < n; ++r) {
        // Row 0 is at kTop, the larger value, so y grows upwards here. Three rows land on 606, 393
        // and 180. A single row takes the middle, which also avoids dividing by n - 1 = 0.
        double y = n == 1 ? (kTop + kBottom) / 2 : kTop - (kTop - kBottom) * r / (n - 1);
        int c = counts[std::size_t(r)];
        // The inset is in layout units and narrows odd rows from both ends. With shift 60, a row
        // of four runs from 232 to 820 in steps of 196 instead of from 172 to 880 in steps of 236.
        // The sign of shift makes no difference.
        double inset = (r % 2 ? shift : 0);
        double span = kRight - kLeft - std::fabs(inset) * 2;
        for (int k = 0; k < c; ++k) {
            double x =
                c == 1 ? (kLeft + kRight) / 2 : kLeft + std::fabs(inset) + span * k / (c - 1);
            // For a seed of zero or more, h lies in -5..5 and v in -4..4, and wobble multiplies
            // both. The same arguments give the same points on each run. With seed 3 and wobble 5
            // the first point gets h = 5 and v = 2, so (172, 606) becomes (197, 616).
            int h = (r * 31 + k * 17 + seed * 7) % 11 - 5;
            int v = (r * 13 + k * 29 + seed * 5) % 9 - 4;
            l.emplace_back(std::round(x + h * wobble), std::round(y + v * wobble));
        }
    }
    return l;
}

// Points on an ellipse around the middle of the area, plus an inner set.
Layout ring(int outer, int inner, double phase) {
    // The outer points are spaced evenly by angle, starting at phase, on an ellipse centred at
    // (526, 393). ring(10, 2, 0.3) begins at (864, 456) and puts its inner pair at (675, 393) and
    // (377, 393). A single inner point gets zero radii and so sits at the centre.
    Layout l;
    const double cx = (kLeft + kRight) / 2, cy = (kTop + kBottom) / 2;
    const double rx = (kRight - kLeft) / 2, ry = (kTop - kBottom) / 2;
    for (int i = 0; i < outer; ++i) {
        double a = phase + 2 * M_PI * i / outer;
        l.emplace_back(std::round(cx + rx * std::cos(a)), std::round(cy + ry * std::sin(a)));
    }
    for (int i = 0; i < inner; ++i) {
        double a = 2 * M_PI * i / inner;
        double irx = inner == 1 ? 0 : rx * 0.42, iry = inner == 1 ? 0 : ry * 0.36;
        l.emplace_back(std::round(cx + irx * std::cos(a)), std::round(cy + iry * std::sin(a)));
    }
    return l;
}

std::vector<Layout> sixLayouts() {
    // Each entry must supply 12 points, for example 5 + 2 + 5 or 10 + 2 in the ring. The position
    // in the list becomes the number in the plist key, so inserting an entry renumbers those after
    // it.
    return {
        rows({4, 4, 4}),
        rows({4, 4, 4}, 60),
        rows({6, 6}),
        rows({5, 2, 5}, 0),
        rows({3, 3, 3, 3}, 120),
        rows({2, 4, 4, 2}),
        rows({4, 4, 4}, 0, 5, 3),
        ring(10, 2, 0.3),
        rows({6, 6}, 30, 2, 5),
        rows({3, 3, 3, 3}, 0, 2, 9),
    };
}

std::vector<Layout> eightLayouts() {
    // The same rules as in sixLayouts, with 16 points per entry. Four rows are 142 apart in y,
    // which is above the 117 that a 195-unit card needs, so cards in different rows of the plain
    // grid clear each other whatever their x.
    return {
        rows({4, 4, 4, 4}),
        rows({4, 4, 4, 4}, 80),
        rows({5, 6, 5}),
        rows({6, 4, 6}),
        rows({5, 3, 3, 5}),
        rows({3, 5, 5, 3}),
        rows({4, 4, 4, 4}, 0, 4, 2),
        rows({6, 5, 5}, 40),
        rows({5, 6, 5}, 0, 3, 7),
        rows({4, 4, 4, 4}, 50, 3, 4),
    };
}

// Cards of `cardSize` design units (at the level's scale, upright) must not cover each other:
// rest places of any two points differ by at least that much in x or in y.
void checkLayout(const Layout& l, std::size_t points, double cardSize, const std::string& name) {
    // This must come first, because the loops below index the layout up to `points`. Points beyond
    // that count are not checked, though layoutsPlist would still write them.
    require(l.size() >= points, name + " has too few points");
    for (std::size_t i = 0; i < points; ++i) {
        const auto [xi, yi] = l[i];
        require(xi >= 0 && xi <= 1280 && yi >= 0 && yi <= 768, name + " point outside its space");
        for (std::size_t j = i + 1; j < points; ++j) {
            double dx = std::fabs(xi - l[j].first) * 2280 / 1280;
            double dy = std::fabs(yi - l[j].second) * 1280 / 768;
            // Upright squares are apart as soon as one axis separates them, so the larger
            // difference decides. Equality passes, which lets cards touch. Points are numbered
            // from 1 in the message.
            require(std::max(dx, dy) >= cardSize, name + ": points " + std::to_string(i + 1) +
                                                      " and " + std::to_string(j + 1) + " overlap");
        }
    }
}

// The smallest gaps work out as 150 * 1.5 * 0.95 = 213.75, 150 * 1.4 = 210 and 150 * 1.3 = 195.
// Each layout is checked before its points are added under a key counted from 1, such as
// "sixPosition1".
Plist layoutsPlist() {
    Plist root = Plist::dict();
    auto add = [&](const std::string& prefix, const std::vector<Layout>& ls, std::size_t points,
                   double scale) {
        for (std::size_t i = 0; i < ls.size(); ++i) {
            std::string key = prefix + std::to_string(i + 1);
            // Level 1 lays its cards out as authored: cards may just touch there.
            checkLayout(ls[i], points, kBacking * scale * (points == 8 ? 0.95 : 1.0), key);
            Plist arr = Plist::array();
            for (auto [x, y] : ls[i]) {
                Plist p = Plist::dict();
                p.set("xx", x).set("yy", y);
                arr.push(std::move(p));
            }
            root.set(key, std::move(arr));
        }
    };
    add("fourPosition", std::vector<Layout>(std::begin(kFour), std::end(kFour)), 8, 1.5);
    add("sixPosition", sixLayouts(), 12, 1.4);
    add("eightPosition", eightLayouts(), 16, 1.3);
    return root;
}

ParticleSettings sparkle() {
    ParticleSettings s;
    s.maxParticles = 40;
    s.duration = 0.3;
    s.lifespan = 0.5;
    s.lifespanVariance = 0.15;
    s.speed = 220;
    s.speedVariance = 80;
    s.startSize = 44;
    s.finishSize = 6;
    s.sourceVarianceX = 40;
    s.sourceVarianceY = 40;
    s.startColor = hex(0xfff59d);
    // The finish colour has zero opacity, so particles fade out instead of vanishing at full
    // strength.
    s.finishColor = hex(0xffffff, 0);
    return s;
}

ParticleSettings trail() {
    // A stream of glints left behind the line as it travels; the game removes it at 1.3 s.
    ParticleSettings s;
    s.maxParticles = 80;
    // Emission lasts until just before that removal, so the line does not outrun its stream.
    s.duration = 1.25;
    s.lifespan = 0.4;
    s.lifespanVariance = 0.1;
    s.speed = 30;
    s.speedVariance = 20;
    s.sourceVarianceX = 6;
    s.sourceVarianceY = 6;
    s.startSize = 36;
    s.startSizeVariance = 8;
    s.finishSize = 10;
    s.startColor = hex(0x80deea);
    s.finishColor = hex(0xffffff, 0);
    return s;
}

ParticleSettings burst() {
    ParticleSettings s;
    s.maxParticles = 150;
    s.duration = 0.6;
    s.lifespan = 1.1;
    s.lifespanVariance = 0.3;
    s.speed = 380;
    s.speedVariance = 140;
    // Over a 1.1 s life this takes 330 off the vertical speed, most of the starting 380.
    s.gravityY = -300;
    s.startSize = 40;
    s.finishSize = 10;
    s.sourceVarianceX = 20;
    s.sourceVarianceY = 20;
    s.startColor = hex(0xff8a80);
    // Red, green and blue vary widely while opacity has no variance, so the particles start in
    // mixed colours but equally solid.
    s.startColorVariance = {0.4, 0.4, 0.4, 0};
    s.finishColor = hex(0xffeb3b, 0);
    return s;
}

Pcm gameMusic() {
    Song s;
    s.bpm = 124;
    s.rootNote = 65;
    s.bars = 8;
    s.seed = 7;
    s.lead = Wave::Square;
    s.progression = {0, 4, 5, 3};
    return renderSong(s);
}

// Its picture on the room cabins that open it.
void pairsIcon(cairo_t* cr, double x, double y) {
    for (int i : {0, 1}) {
        // Restores the context at the end of each pass. Without it the second card would inherit
        // the first one's shift and tilt. The centres are 44 apart and the cards 76 wide, so the
        // right card overlaps the left.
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

void addLookAgainTasks(Tasks& t) {
    t.push_back(
        {"s145ImgOne", [](Output& o) {
             std::vector<AtlasFrame> f;
             f.push_back({"s145banzi.png", boardImage()});
             // The countdown is hidden while frame 1 shows, then shows frames 2-4 for
             // 3, 2, 1; frame 1 repeats "3" so the fade-in shows no other digit.
             const char* digits[] = {"3", "3", "2", "1"};
             for (int i = 0; i < 4; ++i)
                 f.push_back({"s145time" + std::to_string(i + 1) + ".png", countdown(digits[i])});
             const Color colors[] = {hex(0xff8fab), hex(0x6ec6ff), hex(0x9be15d), hex(0xffb347)};
             for (int i = 0; i < 4; ++i)
                 f.push_back({"s145board" + std::to_string(i + 1) + ".png", backing(colors[i])});
             f.push_back({"s145boardBg.png", glow()});
             writeAtlas(o, folderOf(R::image("s145ImgOne")), "s145ImgOne", std::move(f));
         }});
    // The lambda copies the sheet, so the stored task does not depend on the loop variable.
    // Pictures are 132 square with a margin of 6, so the motif is fitted into 120.
    for (const RoomSheet& sheet : kSheets) {
        t.push_back({sheet.key, [sheet](Output& o) {
                         std::vector<AtlasFrame> f;
                         for (std::size_t k = 0; k < sheet.items.size(); ++k)
                             f.push_back({"s145pic" + std::to_string(k + 1) + "B.png",
                                          motifImage(motif(sheet.items[k]), kPicture, 6)});
                         writeAtlas(o, folderOf(R::image(sheet.key)), sheet.key, std::move(f));
                     }});
    }
    t.push_back({"s145InfoList",
                 [](Output& o) { o.write(R::plist("s145InfoList"), layoutsPlist().xml()); }});
    t.push_back({"particles", [](Output& o) {
                     writeParticles(o, R::plist("s145gameFlashOne"), "sparkle.png", sparkle());
                     writeParticles(o, R::plist("s145gameFlashLine"), "glint.png", trail());
                     writeParticles(o, R::plist("drawEnd"), "sparkle.png", burst());
                     // Both textures go to the folder of drawEnd, while the plists name them
                     // without a folder. The three plists are therefore expected to share that
                     // folder.
                     std::string folder = folderOf(R::plist("drawEnd"));
                     writePng(o, folder + "/sparkle.png", particleStar(64));
                     writePng(o, folder + "/glint.png", particleGlow(64));
                 }});
    t.push_back({"lookagain music", [](Output& o) {
                     writeSound(o, "LookAgainScene/audio/background.mp3", gameMusic(), 48);
                 }});
    t.push_back({"s145number",
                 [](Output& o) { writeSound(o, R::audio("s145number"), sounds::countTick()); }});
    t.push_back(
        {"s145point", [](Output& o) { writeSound(o, R::audio("s145point"), sounds::select()); }});
}

}  // namespace

// These objects are the sole users of pairsIcon and addLookAgainTasks. Being const at namespace
// scope they have internal linkage, so another file can define its own kTasks. kSheets is defined
// above them and is thus initialised first.
const CabinIcon kCabin(rooms::GameId::Pairs, pairsIcon);
const TaskSource kTasks(addLookAgainTasks);

}  // namespace assetgen
