// PintuScene/: the jigsaw. The game lays the 20 pieces out from authored points (a, b), enlarged
// 1.5 times about the screen centre, and draws each piece frame centred on its point. So each
// frame here is cut from the picture with the piece's own authored point at its exact centre;
// drawn at 1.5 on their slots, the pieces then show the picture assembled.
#include <algorithm>
#include <array>
#include <cmath>

#include "Atlas.h"
#include "Motifs.h"
#include "Particles.h"
#include "R.h"
#include "Sounds.h"
#include "Tasks.h"

namespace assetgen {

namespace {
using namespace paint;

struct Pt {
    double x, y;
};

// The authored slot points, piece 1 at the top left, row by row (y up).
constexpr std::array<Pt, 20> kSlots = {{
    {137, 561}, {258, 562}, {400, 579}, {541, 562}, {667, 580}, {124, 452}, {244, 435},
    {402, 451}, {542, 452}, {667, 451}, {137, 317}, {261, 316}, {387, 315}, {529, 337},
    {668, 315}, {124, 182}, {262, 201}, {404, 200}, {531, 201}, {669, 202},
}};
constexpr double kScale = 1.5, kCentreA = 393, kCentreB = 369;

// Cut lines in authored space: each slot point lies inside its own cell.
constexpr std::array<double, 6> kCutX = {67, 193, 327, 467, 602, 734};
constexpr std::array<double, 5> kCutY = {630, 508, 384, 258, 136};  // top to bottom
constexpr int kPicW = 667, kPicH = 494;                             // kCutX span, kCutY span

// The tray's outlines sit at tray-local (x - 475, y - 190) for slot (x, y); on a 2280-wide screen
// they coincide with the slots when the tray, centred on the screen, is this size.
constexpr int kTrayW = kDesignWidth - 2 * 475, kTrayH = kDesignHeight - 2 * 190;

// Knob direction of the edge between two cells: +1 or -1, a fixed pattern that looks random.
int knob(int a, int b) { return ((a * 7 + b * 13) % 5) < 2 ? 1 : -1; }

// One edge from p0 to p1 as points; `bulge` 0 (straight) or +-1 pushes the knob to the left (+1)
// or right of the direction p0 -> p1 measured in y-up space.
void edge(std::vector<Pt>& out, Pt p0, Pt p1, int bulge) {
    if (bulge == 0) {
        out.push_back(p0);
        return;
    }
    const double dx = p1.x - p0.x, dy = p1.y - p0.y, len = std::hypot(dx, dy);
    const double nx = -dy / len * bulge, ny = dx / len * bulge;  // left normal in y-up
    const double depth = 0.24 * len;
    // The classic knob: neck, round head, neck, in (along, across) units.
    const double c[][2] = {{0, 0},       {0.35, 0},   {0.40, 0.15}, {0.38, 0.35}, {0.34, 0.70},
                           {0.42, 1.0},  {0.50, 1.0}, {0.58, 1.0},  {0.66, 0.70}, {0.62, 0.35},
                           {0.60, 0.15}, {0.65, 0},   {1.0, 0}};
    auto at = [&](double u, double v) {
        return Pt{p0.x + dx * u + nx * depth * v, p0.y + dy * u + ny * depth * v};
    };
    for (int seg = 0; seg < 4; ++seg) {
        const double* q0 = c[seg * 3];
        const double* q1 = c[seg * 3 + 1];
        const double* q2 = c[seg * 3 + 2];
        const double* q3 = c[seg * 3 + 3];
        for (int i = 0; i < 16; ++i) {
            double t = i / 16.0, s = 1 - t;
            double u = s * s * s * q0[0] + 3 * s * s * t * q1[0] + 3 * s * t * t * q2[0] +
                       t * t * t * q3[0];
            double v = s * s * s * q0[1] + 3 * s * s * t * q1[1] + 3 * s * t * t * q2[1] +
                       t * t * t * q3[1];
            out.push_back(at(u, v));
        }
    }
}

// The outline of piece `i` (0-based), clockwise on screen, in authored space.
std::vector<Pt> pieceOutline(int i) {
    const int row = i / 5, col = i % 5;
    const double x0 = kCutX[col], x1 = kCutX[col + 1];
    const double yTop = kCutY[row], yBot = kCutY[row + 1];
    // Each shared edge has one knob direction as seen from the upper or left cell; a cell on
    // the other side traverses it backwards, which flips its left normal, so it flips the sign
    // too and both draw the very same curve.
    int top = row == 0 ? 0 : knob(row - 1, col * 2 + 40);
    int bottom = row == 3 ? 0 : knob(row, col * 2 + 40);
    int left = col == 0 ? 0 : knob(row + 20, col - 1);
    int right = col == 4 ? 0 : knob(row + 20, col);
    std::vector<Pt> pts;
    // Top edge left to right (the upper cell walks it right to left on its bottom edge).
    edge(pts, {x0, yTop}, {x1, yTop}, -top);
    edge(pts, {x1, yTop}, {x1, yBot}, right);
    edge(pts, {x1, yBot}, {x0, yBot}, bottom);
    edge(pts, {x0, yBot}, {x0, yTop}, -left);
    return pts;
}

// ---- the three pictures, drawn in authored space mapped to a kPicW x kPicH image ----

void farm(cairo_t* cr) {
    cairo_rectangle(cr, 0, 0, kPicW, kPicH);
    fillStroke(cr, hex(0x9fe3ff));
    drawMotif(cr, motif("sun"), 570, 80, 130);
    cloud(cr, 170, 70, 160, 60);
    fillStroke(cr, kWhite);
    cairo_move_to(cr, 0, 260);
    cairo_curve_to(cr, 200, 200, 420, 300, kPicW, 230);
    cairo_line_to(cr, kPicW, kPicH);
    cairo_line_to(cr, 0, kPicH);
    cairo_close_path(cr);
    fillStroke(cr, hex(0x8bd346), kInk, 4);
    // A red barn.
    polygon(cr, {{70, 330}, {70, 200}, {150, 140}, {230, 200}, {230, 330}});
    fillStroke(cr, hex(0xe8504a), kInk, 5);
    roundRect(cr, 120, 250, 60, 80, 6);
    fillStroke(cr, kWhite, kInk, 4);
    line(cr, 120, 250, 180, 330, kInk, 4);
    line(cr, 180, 250, 120, 330, kInk, 4);
    // Fence.
    for (int i = 0; i < 8; ++i) {
        roundRect(cr, 260 + i * 50, 300, 16, 70, 6);
        fillStroke(cr, hex(0xfff1c9), kInk, 3);
    }
    roundRect(cr, 250, 320, 400, 12, 5);
    fillStroke(cr, hex(0xfff1c9), kInk, 3);
    drawMotif(cr, motif("pig"), 340, 400, 130);
    drawMotif(cr, motif("chick"), 470, 420, 90);
    drawMotif(cr, motif("duck"), 580, 410, 110);
    drawMotif(cr, motif("flower"), 40, 420, 80);
    drawMotif(cr, motif("flower"), 230, 430, 70, hex(0xffd23f));
}

void sea(cairo_t* cr) {
    cairo_rectangle(cr, 0, 0, kPicW, kPicH);
    fillStroke(cr, hex(0xbfeeff));
    drawMotif(cr, motif("sun"), 90, 80, 120);
    cairo_rectangle(cr, 0, 170, kPicW, kPicH);
    fillStroke(cr, hex(0x3aa0e0));
    for (int i = 0; i < 9; ++i) {
        cairo_new_sub_path(cr);
        cairo_arc(cr, 40 + i * 80, 175, 40, M_PI, 2 * M_PI);
    }
    stroke(cr, kWhite, 6);
    drawMotif(cr, motif("boat"), 470, 120, 170);
    cairo_rectangle(cr, 0, 420, kPicW, 80);
    fillStroke(cr, hex(0xffe0a0), kInk, 4);
    drawMotif(cr, motif("fish"), 160, 290, 130);
    drawMotif(cr, motif("fish"), 380, 340, 100, hex(0xffd23f));
    drawMotif(cr, motif("turtle"), 560, 300, 130);
    for (auto [x, y, r] :
         std::vector<std::array<double, 3>>{{260, 250, 10}, {280, 220, 7}, {610, 220, 8}}) {
        circle(cr, x, y, r);
        stroke(cr, kWhite, 3);
    }
    drawMotif(cr, motif("snail"), 80, 430, 70, hex(0xff9ecb));
}

void space(cairo_t* cr) {
    cairo_rectangle(cr, 0, 0, kPicW, kPicH);
    fillStroke(cr, hex(0x2b2d6e));
    for (int i = 0; i < 40; ++i) {
        double x = (i * 173) % kPicW, y = (i * 97) % 380;
        circle(cr, x, y, 2 + (i % 3));
    }
    fillStroke(cr, hex(0xfff6c0));
    drawMotif(cr, motif("moon"), 560, 90, 140);
    drawMotif(cr, motif("rocket"), 330, 190, 200);
    drawMotif(cr, motif("star"), 120, 110, 110);
    drawMotif(cr, motif("star"), 460, 70, 70, hex(0xff9ecb));
    cairo_move_to(cr, 0, 400);
    cairo_curve_to(cr, 150, 360, 500, 380, kPicW, 410);
    cairo_line_to(cr, kPicW, kPicH);
    cairo_line_to(cr, 0, kPicH);
    cairo_close_path(cr);
    fillStroke(cr, hex(0x9c8cf0), kInk, 4);
    for (auto [x, y, r] :
         std::vector<std::array<double, 3>>{{90, 450, 22}, {400, 440, 16}, {600, 460, 26}}) {
        ellipse(cr, x, y, r, r * 0.5);
    }
    fillStroke(cr, hex(0x7b6bd8));
    drawMotif(cr, motif("house"), 170, 360, 110, hex(0x4dabf7));
}

Image picture(void (*draw)(cairo_t*)) {
    Image img(kPicW, kPicH);
    draw(img.cr());
    return img;
}

std::vector<AtlasFrame> pieces(const Image& pic) {
    std::vector<AtlasFrame> frames;
    for (int i = 0; i < 20; ++i) {
        const Pt slot = kSlots[std::size_t(i)];
        std::vector<Pt> outline = pieceOutline(i);
        double hw = 0, hh = 0;
        for (const Pt& p : outline) {
            hw = std::max(hw, std::fabs(p.x - slot.x));
            hh = std::max(hh, std::fabs(p.y - slot.y));
        }
        // Whole pixels either side of the slot point keep it exactly at the frame's centre.
        const int halfW = int(std::ceil(hw)) + 2, halfH = int(std::ceil(hh)) + 2;
        Image img(2 * halfW, 2 * halfH);
        cairo_t* cr = img.cr();
        auto toImg = [&](Pt p) { return Pt{halfW + (p.x - slot.x), halfH - (p.y - slot.y)}; };
        for (std::size_t k = 0; k < outline.size(); ++k) {
            Pt q = toImg(outline[k]);
            if (k == 0)
                cairo_move_to(cr, q.x, q.y);
            else
                cairo_line_to(cr, q.x, q.y);
        }
        cairo_close_path(cr);
        {
            Saved s(cr);
            cairo_clip_preserve(cr);
            // Picture pixel (0, 0) is authored (kCutX[0], kCutY[0]).
            Pt origin = toImg({kCutX[0], kCutY[0]});
            cairo_set_source_surface(cr, pic.surface(), origin.x, origin.y);
            cairo_paint(cr);
        }
        stroke(cr, alpha(kInk, 0.55), 2.5);

        // The game snaps a piece when its box (frame x 1.5) holds its slot's centre; that box
        // must not reach a neighbour's slot, or a piece held on its neighbour's slot would snap.
        for (int j = 0; j < 20; ++j) {
            if (j == i) continue;
            const Pt o = kSlots[std::size_t(j)];
            bool reaches = std::fabs(o.x - slot.x) * kScale <= halfW * kScale &&
                           std::fabs(o.y - slot.y) * kScale <= halfH * kScale;
            require(!reaches, "jigsaw piece " + std::to_string(i + 1) + " box reaches slot " +
                                  std::to_string(j + 1));
        }
        frames.push_back({"s143Box_" + std::to_string(i + 1) + ".png", std::move(img)});
    }
    return frames;
}

Image tray() {
    Image img(kTrayW, kTrayH);
    cairo_t* cr = img.cr();
    roundRect(cr, 8, 14, kTrayW - 16, kTrayH - 16, 46);
    fillStroke(cr, alpha(kInk, 0.25));
    roundRect(cr, 6, 6, kTrayW - 12, kTrayH - 20, 46);
    fillStroke(cr, hex(0xd79a5b), kInk, 6);
    for (int i = 0; i < 9; ++i) {
        cairo_move_to(cr, 40, 40 + i * 95);
        cairo_curve_to(cr, 400, 30 + i * 95, 900, 60 + i * 95, kTrayW - 40, 40 + i * 95);
    }
    stroke(cr, hex(0xc4854a), 4);
    // The felt: the assembled picture lies on tray-local x 176..1177, y 100..842 (y up).
    const double fx = 150, fw = kTrayW - 2 * 150.0, fTop = kTrayH - 870.0, fh = 870 - 72.0;
    roundRect(cr, fx, fTop, fw, fh, 24);
    fillStroke(cr, hex(0xfff6e0), kInk, 5);
    roundRect(cr, fx + 12, fTop + 12, fw - 24, fh - 24, 18);
    stroke(cr, hex(0xf0dcb4), 4);
    return img;
}

Image board() {
    // Behind everything at 1.5, so 1920 x 860 covers the widest screens.
    Image img(1920, 860);
    cairo_t* cr = img.cr();
    cairo_rectangle(cr, 0, 0, 1920, 860);
    fillStroke(cr, hex(0xc8f0d8));
    for (int y = 0; y < 18; ++y)
        for (int x = 0; x < 40; ++x) {
            circle(cr, 24 + x * 48 + (y % 2) * 24, 24 + y * 48, 6);
        }
    fillStroke(cr, hex(0xb2e6c6));
    return img;
}

Pcm jigsawMusic() {
    Song s;
    s.bpm = 96;
    s.rootNote = 62;
    s.bars = 8;
    s.seed = 11;
    s.lead = Wave::Sine;
    s.progression = {0, 5, 3, 4};
    return renderSong(s);
}

// Its picture on the room cabins that open it.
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

void addPintuTasks(Tasks& t) {
    // Room 1 uses the atlas "pintu2", room 2 "pintu1", room 3 "pintu3".
    struct Room {
        std::string key;
        void (*draw)(cairo_t*);
    };
    for (const Room& r : {Room{"pintu2", farm}, Room{"pintu1", sea}, Room{"pintu3", space}}) {
        t.push_back({r.key, [r](Output& o) {
                         std::string png = R::image(r.key);
                         std::string folder = png.substr(0, png.rfind('/'));
                         writeAtlas(o, folder, r.key, pieces(picture(r.draw)));
                     }});
    }
    t.push_back(
        {"s143Box", [](Output& o) { writePng(o, "PintuScene/image/s143Box.png", tray()); }});
    t.push_back({"p_board", [](Output& o) { writePng(o, R::image("p_board"), board()); }});
    t.push_back({"pinnttu", [](Output& o) {
                     ParticleSettings s;
                     s.maxParticles = 120;
                     s.duration = 0.8;
                     s.lifespan = 1.2;
                     s.lifespanVariance = 0.4;
                     s.speed = 320;
                     s.speedVariance = 120;
                     s.gravityY = -220;
                     s.startSize = 46;
                     s.finishSize = 12;
                     s.startColor = hex(0xffe066);
                     s.startColorVariance = {0.3, 0.3, 0.3, 0};
                     s.finishColor = hex(0xff7bc5, 0);
                     writeParticles(o, R::plist("pinnttu"), "pinnttu.png", s);
                     writePng(o, "PintuScene/particle/pinnttu.png", particleStar(64));
                 }});
    t.push_back({"pintu music", [](Output& o) {
                     writeSound(o, "PintuScene/audio/background.mp3", jigsawMusic(), 48);
                 }});
    t.push_back(
        {"ptSankai", [](Output& o) { writeSound(o, R::audio("ptSankai"), sounds::scatter()); }});
    t.push_back({"s143on", [](Output& o) { writeSound(o, R::audio("s143on"), sounds::snap()); }});
}

}  // namespace

const CabinIcon kCabin(rooms::GameId::Jigsaw, jigsawIcon);
const TaskSource kTasks(addPintuTasks);

}  // namespace assetgen
