// HouseScene/: the title screen and the house view with its three picture frames, whose
// armature "xiangche" and the seven title figures of "SHOUYE" are written here too.
//
// The house background is also the rooms' background, so it is an indoor wall that reads both
// as the wall the frames hang on and as the room the Ferris wheel stands in.
#include <cmath>

#include "Armature.h"
#include "Atlas.h"
#include "Figures.h"
#include "Glyphs.h"
#include "Motifs.h"
#include "R.h"
#include "Tasks.h"

namespace assetgen {

namespace {
using namespace paint;

// Both backdrops are painted over the whole kBgW by kBgH area. Full-width patterns run from 0 to
// kBgW, while a thing that has to sit at a given place in the visible part adds kBgLeft to its
// design x.
constexpr int kBgW = kBackdropWidth, kBgH = kDesignHeight;
// Design x of the visible design width's left edge inside a backdrop.
constexpr double kBgLeft = (kBgW - kDesignWidth) / 2.0;

// The string is a chain of cubic spans 240 wide, with three flags to a span. sag is the depth of
// the curve's control points, and such a cubic reaches only three quarters of it, so sag 70 gives
// a lowest point 52.5 below y.
void bunting(cairo_t* cr, double y, double sag) {
    cairo_move_to(cr, 0, y);
    for (int x = 0; x < kBgW; x += 240)
        cairo_curve_to(cr, x + 60, y + sag, x + 180, y + sag, x + 240, y);
    stroke(cr, kInk, 4);
    const Color flags[] = {hex(0xff6b6b), hex(0xffd43b), hex(0x4dabf7), hex(0x69db7c),
                           hex(0xb197fc)};
    for (int i = 0; i < kBgW / 80; ++i) {
        // t is the flag's place within its own span. x = 40, 120 and 200 give 1/6, 1/2 and 5/6,
        // and the fourth flag at 280 starts again at 1/6.
        double x = 40 + i * 80, t = std::fmod(x, 240.0) / 240.0;
        // This parabola is the cubic's height at parameter t, 3 * sag * t * (1 - t). For sag 70
        // the flags hang 29.2, 52.5 and 29.2 below y. The curve's x is not quite linear in t, so
        // the middle flag meets the string exactly and the outer two very nearly. Change the spans
        // and this formula together.
        double yy = y + sag * 0.75 * 4 * t * (1 - t);
        polygon(cr, {{x - 26, yy}, {x + 26, yy}, {x, yy + 52}});
        fillStroke(cr, flags[i % 5], kInk, 3);
    }
}

Image houseBackground() {
    Image img(kBgW, kBgH);
    cairo_t* cr = img.cr();
    cairo_rectangle(cr, 0, 0, kBgW, kBgH);
    fillStroke(cr, hex(0xfff1d6));
    // The stripes gather in cairo's current path and are filled in one go by the call after the
    // loop. Each is 48 wide on a pitch of 96, so the gaps are as wide as the stripes.
    for (int x = 0; x < kBgW; x += 96) cairo_rectangle(cr, x, 0, 48, kBgH);
    fillStroke(cr, hex(0xffe8c4));
    // Little flowers on the wallpaper.
    for (int r = 0; r < 9; ++r)
        for (int c = 0; c < 30; ++c) {
            // x = 72 is the middle of the first gap between stripes (48 to 96), and the shared
            // pitch of 96 keeps each column centred in a gap. Odd columns drop by 55, half the row
            // pitch of 110, which staggers the pattern. Where rows reach down into the skirting
            // panel they are covered, because the panel is painted later.
            double x = 72 + c * 96, y = 150 + r * 110 + (c % 2) * 55;
            for (int p = 0; p < 5; ++p) {
                double a = p * 2 * M_PI / 5;
                circle(cr, x + 9 * std::cos(a), y + 9 * std::sin(a), 6);
            }
        }
    fillStroke(cr, hex(0xffd9e2));
    // Skirting panel and floor.
    cairo_rectangle(cr, 0, kBgH - 300, kBgW, 300);
    fillStroke(cr, hex(0xa5d8c4), kInk, 5);
    for (int x = 40; x < kBgW; x += 240) {
        roundRect(cr, x, kBgH - 270, 200, 150, 14);
        stroke(cr, hex(0x8cc8b0), 5);
    }
    // The floor has to come after the skirting panel, since it overpaints that panel's lowest 100
    // pixels.
    cairo_rectangle(cr, 0, kBgH - 100, kBgW, 100);
    fillStroke(cr, hex(0xd7a06a), kInk, 5);
    for (int x = 0; x < kBgW; x += 180) line(cr, x, kBgH - 100, x, kBgH, hex(0xc08850), 4);
    bunting(cr, 10, 70);
    return img;
}

// Painted from back to front with opaque hills and path, so the order is part of the picture: sky,
// rays, rainbow, hills, path, then the lettering and the small motifs. Moving the rainbow after
// the hills would draw its arcs over them.
Image titleBackground() {
    Image img(kBgW, kBgH);
    cairo_t* cr = img.cr();
    cairo_rectangle(cr, 0, 0, kBgW, kBgH);
    fillStroke(cr, hex(0x9fe0ff));
    // Soft rays from behind the title.
    for (int i = 0; i < 18; ++i) {
        // The wedges start every 20 degrees and are 10 degrees wide, so light and dark sky
        // alternate around the full circle. For i = 1 the wedge runs from 20 to 30 degrees. The 18
        // wedges form one path and get a single fill.
        double a0 = M_PI * i / 9, a1 = a0 + M_PI / 18;
        cairo_move_to(cr, kBgW / 2.0, 300);
        cairo_line_to(cr, kBgW / 2.0 + 2000 * std::cos(a0), 300 + 2000 * std::sin(a0));
        cairo_line_to(cr, kBgW / 2.0 + 2000 * std::cos(a1), 300 + 2000 * std::sin(a1));
        cairo_close_path(cr);
    }
    fillStroke(cr, hex(0xb5e8ff));
    // Rolling hills, a path up to the start button, and a rainbow over the title.
    cairo_new_sub_path(cr);
    // Image y grows downwards, so the angles from pi to 2 pi give the upper half of the circle.
    // The outer arc goes one way and the inner arc comes back the other way, which closes into a
    // half ring from radius 640 to 760.
    cairo_arc(cr, kBgW / 2.0, 420, 760, M_PI, 2 * M_PI);
    cairo_arc_negative(cr, kBgW / 2.0, 420, 640, 2 * M_PI, M_PI);
    cairo_close_path(cr);
    fillStroke(cr, alpha(hex(0xffffff), 0.35));
    const Color bands[] = {hex(0xff8a8a), hex(0xffc46b), hex(0xfff07a), hex(0xa8e87a),
                           hex(0x8fd3ff)};
    for (int i = 0; i < 5; ++i) {
        cairo_new_sub_path(cr);
        // Neighbouring radii differ by 22, the same as the stroke width, so the bands touch
        // without gaps. They are centred on 740, 718, 696, 674 and 652 and cover radii 641 to 751,
        // which leaves 9 pixels of the pale ring showing outside them. Change the step and the
        // width together.
        cairo_arc(cr, kBgW / 2.0, 420, 740 - i * 22, M_PI, 2 * M_PI);
        stroke(cr, bands[i], 22, false);
    }
    // Fills everything from a sine-shaped ridge down to the bottom edge. The sine is subtracted
    // because y grows downwards, so base 780 with amp 70 gives a ridge between y = 710 and y =
    // 850. The ridge is sampled every 20 pixels, and the right side is vertical only if kBgW is a
    // multiple of 20.
    auto hill = [&](double base, double amp, double phase, Color c) {
        cairo_move_to(cr, 0, kBgH);
        for (int x = 0; x <= kBgW; x += 20)
            cairo_line_to(cr, x, base - amp * std::sin(x / 520.0 + phase));
        cairo_line_to(cr, kBgW, kBgH);
        cairo_close_path(cr);
        fillStroke(cr, c, kInk, 5);
    };
    hill(780, 70, 0.3, hex(0xa8e063));
    hill(980, 50, 2.2, hex(0x8bd346));
    // The two curves mirror each other about the middle, so the path narrows from 180 wide at the
    // bottom edge to 80 at y = 800. It lies over both hills because it is painted after them.
    cairo_move_to(cr, kBgW / 2.0 - 90, kBgH);
    cairo_curve_to(cr, kBgW / 2.0 - 60, 1050, kBgW / 2.0 - 30, 900, kBgW / 2.0 - 40, 800);
    cairo_line_to(cr, kBgW / 2.0 + 40, 800);
    cairo_curve_to(cr, kBgW / 2.0 + 30, 900, kBgW / 2.0 + 60, 1050, kBgW / 2.0 + 90, kBgH);
    cairo_close_path(cr);
    fillStroke(cr, hex(0xf5deb3), kInk, 4);
    // The title.
    Lettering l;
    l.height = 150;
    l.weight = 0.22;
    l.outline = 0.06;
    l.rainbow = true;
    drawLetteringCentred(cr, "PELLAMOOR", kBgW / 2.0, 240, l);
    // A small house on the hill, far away.
    drawMotif(cr, motif("house"), kBgLeft + 1700, 700, 150);
    // Adding kBgLeft ties the motif to the visible design width, so it keeps its place on screen
    // if the backdrop is made wider or narrower.
    drawMotif(cr, motif("tree"), kBgLeft + 560, 720, 170);
    drawMotif(cr, motif("tree"), kBgLeft + 1880, 760, 140, hex(0x8bd346));
    return img;
}

Image startButton() {
    // Anchored at its left-centre 70 left of the centre: 140 wide, it stands centred.
    Image img(140, 140);
    cairo_t* cr = img.cr();
    // The shadow is the button's own circle moved down by 7. It ends at y = 75 + 64 = 139, just
    // inside the 140 high picture, so a larger radius or offset would be cut off.
    circle(cr, 70, 75, 64);
    fillStroke(cr, alpha(kInk, 0.25));
    circle(cr, 70, 68, 64);
    fillStroke(cr, hex(0x4caf50), kInk, 5);
    circle(cr, 70, 68, 52);
    fillStroke(cr, hex(0x66d46a));
    ellipse(cr, 58, 36, 26, 10);
    fillStroke(cr, alpha(kWhite, 0.5));
    iconPlay(cr, 76, 68, 64);
    return img;
}

Image frameButton() {
    Image img(150, 150);
    cairo_t* cr = img.cr();
    // Same layering as the start button: shadow first, then the outlined disc, then a lighter disc
    // 12 smaller that leaves a darker rim. The shadow's lowest point is 80 + 66 = 146 of 150.
    circle(cr, 75, 80, 66);
    fillStroke(cr, alpha(kInk, 0.25));
    circle(cr, 75, 73, 66);
    fillStroke(cr, hex(0xffd43b), kInk, 5);
    circle(cr, 75, 73, 54);
    fillStroke(cr, hex(0xffe066));
    iconPlay(cr, 82, 73, 62, hex(0xff6b6b));
    return img;
}

Image videoButton() {
    Image img(220, 200);
    cairo_t* cr = img.cr();
    // The two aerial lines come before the body. They meet at y = 58, below the body's top edge at
    // 50, so the body covers the joint.
    line(cr, 80, 30, 110, 58, kInk, 6);
    line(cr, 140, 30, 110, 58, kInk, 6);
    glossyButton(cr, 10, 50, 200, 150, 30, hex(0xff7043));
    roundRect(cr, 34, 72, 152, 96, 16);
    fillStroke(cr, hex(0xfff3e0), kInk, 4);
    iconPlay(cr, 114, 120, 70, hex(0xff5252));
    return img;
}

Image quizButton() {
    Image img(220, 200);
    cairo_t* cr = img.cr();
    glossyButton(cr, 10, 10, 200, 180, 80, hex(0xab47bc));
    Lettering l;
    l.height = 110;
    l.weight = 0.2;
    l.outline = 0.06;
    l.fill = hex(0xffeb3b);
    drawLetteringCentred(cr, "?", 110, 92, l);
    star(cr, 176, 42, 20, 9);
    fillStroke(cr, hex(0xffeb3b), kInk, 3);
    return img;
}

// ---- the picture frames: armature "xiangche" ----

constexpr int kFrameW = 520, kFrameH = 560, kWindowInset = 50;

// Builds a frame with a see-through window of 420 by 460. Each of the three layers puts an outer
// and an inner rectangle in one path before filling, and the hole stays clear only because every
// layer leaves it out.
Image framePicture() {
    Image img(kFrameW, kFrameH);
    cairo_t* cr = img.cr();
    roundRect(cr, 6, 10, kFrameW - 12, kFrameH - 12, 30);
    roundRect(cr, kWindowInset, kWindowInset, kFrameW - 2 * kWindowInset,
              kFrameH - 2 * kWindowInset, 8);
    // With the even-odd rule a point inside both rectangles counts as outside, which cuts the
    // window. Under the winding rule it could be filled, depending on the direction in which the
    // rectangles are drawn. The rule is kept in the cairo context, so it covers all three layers.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    fillStroke(cr, alpha(kInk, 0.25));
    roundRect(cr, 4, 4, kFrameW - 8, kFrameH - 12, 30);
    roundRect(cr, kWindowInset, kWindowInset, kFrameW - 2 * kWindowInset,
              kFrameH - 2 * kWindowInset, 8);
    fillStroke(cr, hex(0xd9924a), kInk, 6);
    // The lighter face is inset so that the darker wood shows around it on both sides. Its inner
    // edge lies 10 outside the window, which leaves a dark lip there.
    roundRect(cr, 20, 20, kFrameW - 40, kFrameH - 44, 22);
    roundRect(cr, kWindowInset - 10, kWindowInset - 10, kFrameW - 2 * kWindowInset + 20,
              kFrameH - 2 * kWindowInset + 20, 10);
    fillStroke(cr, hex(0xf0b066));
    // Back to cairo's default rule, so that shapes drawn later with this context do not get holes
    // where they overlap.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    for (auto [x, y] : Points{{26, 26},
                              {kFrameW - 26.0, 26},
                              {26, kFrameH - 32.0},
                              {kFrameW - 26.0, kFrameH - 32.0}}) {
        circle(cr, x, y, 12);
        fillStroke(cr, hex(0xffd54f), kInk, 4);
    }
    return img;
}

Image frameHook() {
    Image img(200, 90);
    cairo_t* cr = img.cr();
    // Both strings end at (100, 16), where the ring drawn next covers the joint.
    line(cr, 14, 86, 100, 16, hex(0x8d6e63), 6);
    line(cr, 186, 86, 100, 16, hex(0x8d6e63), 6);
    circle(cr, 100, 14, 10);
    fillStroke(cr, hex(0xb0bec5), kInk, 4);
    return img;
}

// The room each frame opens, in miniature: 1 farm, 2 seaside, 3 night.
Image roomPicture(int room) {
    // The picture is 440 by 480, 20 more each way than the window in the frame. Centred behind the
    // frame it runs 10 under each edge, so no gap can show. Keep it tied to the same constants as
    // the window.
    const int w = kFrameW - 2 * kWindowInset + 20, h = kFrameH - 2 * kWindowInset + 20;
    Image img(w, h);
    cairo_t* cr = img.cr();
    // These tables and the friends table below are indexed with room - 1, so room has to be 1, 2
    // or 3; other values read outside the arrays.
    const Color sky[] = {hex(0xaee6ff), hex(0xbfeeff), hex(0x2b2d6e)};
    const Color ground[] = {hex(0x8bd346), hex(0xffe3a3), hex(0x9c8cf0)};
    const Color rim[] = {hex(0xff7eb6), hex(0x4dabf7), hex(0xffd43b)};
    cairo_rectangle(cr, 0, 0, w, h);
    fillStroke(cr, sky[room - 1]);
    if (room == 2) {
        // The sea runs from 0.62 to 0.76 of the height. The ground starts at 0.76 on the left and
        // is painted afterwards, so it forms the shoreline.
        cairo_rectangle(cr, 0, h * 0.62, w, h * 0.14);
        fillStroke(cr, hex(0x3aa0e0));
    }
    if (room == 3) {
        // The remainders scatter the stars without a random source, so each run gives the same
        // picture. Star 5 lands at x = 485 % 440 = 45 and y = 265 % 288 = 265. The y range is the
        // top 60 percent, which keeps the stars above the ground.
        for (int i = 0; i < 20; ++i) circle(cr, (i * 97) % w, (i * 53) % int(h * 0.6), 3);
        fillStroke(cr, hex(0xfff6c0));
        drawMotif(cr, motif("moon"), w * 0.8, h * 0.16, 90);
    } else {
        drawMotif(cr, motif("sun"), w * 0.82, h * 0.14, 90);
    }
    cairo_move_to(cr, 0, h * 0.76);
    cairo_curve_to(cr, w * 0.3, h * 0.7, w * 0.7, h * 0.8, w, h * 0.74);
    cairo_line_to(cr, w, h);
    cairo_line_to(cr, 0, h);
    cairo_close_path(cr);
    fillStroke(cr, ground[room - 1], kInk, 4);
    miniWheel(cr, w * 0.48, h * 0.42, w * 0.32, rim[room - 1], room * 10);
    const char* friends[] = {"pig", "fish", "rocket"};
    drawMotif(cr, motif(friends[room - 1]), w * 0.18, h * 0.86, 110);
    return img;
}

Image sparkle() {
    Image img(120, 120);
    cairo_t* cr = img.cr();
    star(cr, 60, 60, 56, 16, 4);
    fillStroke(cr, hex(0xfff59d), kInk, 3);
    star(cr, 60, 60, 30, 10, 4, 45);
    fillStroke(cr, kWhite);
    return img;
}

// Writes the atlas first and then the armature that uses it. Bones refer to pictures by the file
// names given here, so renaming a picture means changing both the atlas entry and the bone's
// display name.
void writeFrames(Output& out) {
    const std::string dir = "HouseScene/image/xiangche";
    std::vector<AtlasFrame> f;
    f.push_back({"frame.png", framePicture()});
    f.push_back({"hook.png", frameHook()});
    for (int r = 1; r <= 3; ++r) f.push_back({"pic" + std::to_string(r) + ".png", roomPicture(r)});
    f.push_back({"sparkle.png", sparkle()});
    // f is moved into the call, so its contents must not be used after this line.
    writeAtlas(out, dir, "xiangche0", std::move(f));

    // The frame hangs with its centre 200 above the armature's origin, where the house puts
    // the frame's button.
    Armature a;
    a.name = "xiangche";
    // The root has no picture of its own. The other bones name it as their parent, so their
    // positions count from the frame's centre and keys on the root move the frame, picture and
    // hook as one.
    a.bones.push_back({"root", "", "", 0, 0, 200});
    for (int r = 1; r <= 3; ++r) {
        // Depth 0 puts the pictures behind the frame at depth 1, which hides their overlapping
        // edges.
        Bone b{"pic" + std::to_string(r), "root", "pic" + std::to_string(r) + ".png", 0};
        b.opacity = 0;  // each movement shows its own room's picture
        a.bones.push_back(b);
    }
    a.bones.push_back({"frame", "root", "frame.png", 1});
    // The hook's centre is 280 + 30 = 310 above the frame's centre. Being 90 high it reaches from
    // 265 to 355, so the string ends overlap the frame's top at 280 and do not float above it.
    a.bones.push_back({"hook", "root", "hook.png", 1, 0, kFrameH / 2.0 + 30});
    Bone s1{"sparkle1", "root", "sparkle.png", 2, 190, 210};
    Bone s2{"sparkle2", "root", "sparkle.png", 2, -180, -200};
    s1.opacity = s2.opacity = 0;
    a.bones.push_back(s1);
    a.bones.push_back(s2);

    // Animation3 = left frame (room 1), Animation1 = centre (room 2), Animation2 = right (3).
    const std::pair<const char*, int> moves[] = {
        {"Animation1", 2}, {"Animation2", 3}, {"Animation3", 1}};
    for (auto [name, room] : moves) {
        // 40 frames at the exported rate of 24 per second last about 1.67 s. The movement does not
        // loop.
        Movement m{name, 40, false, {}};
        // The swings shrink from 4 degrees to 2 and the last key is back at scale 1 and no
        // rotation, so the frame ends in its resting pose and does not jump when the movement
        // stops.
        m.track("root") = {key(0).scale(1).rot(0), key(6).scale(1.1), key(12).rot(-4),
                           key(18).rot(4),         key(24).rot(-2),   key(30).rot(0).scale(1.05),
                           key(40).scale(1).rot(0)};
        std::string pic = "pic" + std::to_string(room);
        // The picture bones have opacity 0 by default, so this track is what reveals the room. The
        // other two pictures get no track in this movement and stay hidden.
        m.track(pic) = {key(0).alpha(255), key(40).alpha(255)};
        // Alpha is 0 at both ends, so no sparkle is left over when the movement finishes. The
        // second sparkle reaches full alpha 6 frames later and turns the other way.
        m.track("sparkle1") = {
            key(0).alpha(0).scale(0.2).rot(0), key(8).alpha(255).scale(1.2).rot(90),
            key(26).alpha(255).scale(0.9).rot(200), key(40).alpha(0).scale(0.3).rot(300)};
        m.track("sparkle2") = {key(0).alpha(0).scale(0.2), key(14).alpha(255).scale(1.1).rot(-120),
                               key(32).alpha(200).scale(0.8).rot(-220),
                               key(40).alpha(0).scale(0.3).rot(-300)};
        a.movements.push_back(m);
    }
    writeArmatureExport(out, dir + "/xiangche.ExportJson", 24, {"xiangche0.plist"}, {a});
}

// ---- the seven title figures: armature "SHOUYE" ----
// Each movement shows one figure standing on (or, for the clouds, centred on) the armature's
// origin; every other figure's pictures stay hidden.

Image figureCloud(bool second) {
    Image img(320, 190);
    cairo_t* cr = img.cr();
    // The sun is drawn first so that the cloud covers its lower left part.
    if (second) drawMotif(cr, motif("sun"), 250, 50, 110);
    cloud(cr, 160, 100, 290, 130);
    fillStroke(cr, kWhite, kInk, 5);
    // The ink line is centred on the outline, so half of it falls inside the cloud. Filling the
    // same shape again without a line covers that half and leaves 2.5 pixels outside.
    cloud(cr, 160, 100, 290, 130);
    fillStroke(cr, kWhite);
    face(cr, 160, 110, 110, true);
    return img;
}

Image figureJelly() {
    Image img(200, 190);
    cairo_t* cr = img.cr();
    cairo_new_sub_path(cr);
    cairo_move_to(cr, 16, 180);
    cairo_curve_to(cr, 10, 60, 40, 20, 100, 20);
    cairo_curve_to(cr, 160, 20, 190, 60, 184, 180);
    cairo_close_path(cr);
    fillStroke(cr, hex(0xff6fa8), kInk, 5);
    // This flat ellipse is centred on y = 180, the straight lower edge of the body, and hides that
    // edge behind a rounded base.
    ellipse(cr, 100, 180, 92, 10);
    fillStroke(cr, hex(0xe0528a), kInk, 4);
    ellipse(cr, 56, 70, 14, 28);
    fillStroke(cr, alpha(kWhite, 0.55));
    face(cr, 104, 110, 100);
    return img;
}

Image figureCherry() {
    Image img(70, 80);
    cairo_t* cr = img.cr();
    // The stem starts at y = 40, inside the berry, whose top is at 30. The berry is painted next
    // and covers the stem's lower end.
    line(cr, 35, 40, 46, 8, hex(0x5d8a2f), 5);
    circle(cr, 35, 52, 22);
    fillStroke(cr, hex(0xe8304a), kInk, 4);
    circle(cr, 28, 45, 6);
    fillStroke(cr, alpha(kWhite, 0.7));
    return img;
}

Image figureHotdog() {
    Image img(260, 170);
    cairo_t* cr = img.cr();
    roundRect(cr, 10, 70, 240, 90, 45);
    fillStroke(cr, hex(0xf2b35b), kInk, 5);
    roundRect(cr, 2, 50, 256, 56, 28);
    fillStroke(cr, hex(0xe8574a), kInk, 5);
    cairo_move_to(cr, 30, 74);
    for (int i = 0; i < 10; ++i) cairo_line_to(cr, 40 + i * 20, i % 2 ? 66 : 84);
    stroke(cr, hex(0xffd43b), 7);
    // The front of the bun comes after the sausage and mustard. It starts at y = 96 and the
    // sausage ends at 106, so the sausage appears to sit in the bun.
    roundRect(cr, 24, 96, 212, 40, 20);
    fillStroke(cr, hex(0xf7c676));
    face(cr, 130, 124, 90);
    // The legs splay outwards: the left one goes from (40, 140) to (26, 168) and the right one
    // from (220, 140) to (234, 168). They end 2 above the bottom of the picture, so a bone
    // anchored at the bottom edge stands on them.
    for (double x : {40.0, 220.0}) line(cr, x, 140, x + (x < 100 ? -14 : 14), 168, kInk, 6);
    return img;
}

Image figureRabbit() {
    Image img(190, 280);
    cairo_t* cr = img.cr();
    for (double x : {66.0, 124.0}) {
        ellipse(cr, x, 262, 30, 14);
        fillStroke(cr, kWhite, kInk, 4);
    }
    ellipse(cr, 95, 210, 60, 58);
    fillStroke(cr, hex(0xf2f2f7), kInk, 5);
    ellipse(cr, 95, 220, 34, 32);
    fillStroke(cr, hex(0xffe4ea));
    drawMotif(cr, motif("rabbit"), 95, 96, 190);
    return img;
}

Image figureMouse() {
    Image img(200, 210);
    cairo_t* cr = img.cr();
    ellipse(cr, 100, 170, 58, 38);
    fillStroke(cr, hex(0xb8b8c8), kInk, 5);
    drawMotif(cr, motif("mouse"), 100, 90, 170);
    return img;
}

Image figureTail() {
    Image img(120, 60);
    cairo_t* cr = img.cr();
    // The curve is drawn twice, 7 wide in ink and then 3 wide in pink, which leaves an ink edge of
    // 2 on each side. Both copies need the same points or the edge becomes uneven.
    cairo_move_to(cr, 4, 40);
    cairo_curve_to(cr, 40, 60, 70, 10, 112, 20);
    stroke(cr, kInk, 7);
    cairo_move_to(cr, 4, 40);
    cairo_curve_to(cr, 40, 60, 70, 10, 112, 20);
    stroke(cr, hex(0xffb3c1), 3);
    return img;
}

void writeFigures(Output& out) {
    const std::string dir = "HouseScene/image/SHOUYE";
    std::vector<AtlasFrame> f;
    f.push_back({"cloud1.png", figureCloud(false)});
    f.push_back({"cloud2.png", figureCloud(true)});
    f.push_back({"jelly.png", figureJelly()});
    f.push_back({"cherry.png", figureCherry()});
    f.push_back({"turtle.png", motifImage(motif("turtle"), 230, 4)});
    f.push_back({"hotdog.png", figureHotdog()});
    f.push_back({"rabbit.png", figureRabbit()});
    f.push_back({"mouse.png", figureMouse()});
    f.push_back({"tail.png", figureTail()});
    writeAtlas(out, dir, "SHOUYE0", std::move(f));

    Armature a;
    a.name = "SHOUYE";
    auto root = [&](const std::string& name) { a.bones.push_back({name, "", "", 0}); };
    // Adds a picture bone that is hidden until a movement gives it alpha. The anchor is a fraction
    // of the picture measured from its lower left corner, so (0.5, 0) stands a figure on its root
    // and (0.5, 0.5) centres it there.
    auto part = [&](const std::string& name, const std::string& parent, const std::string& display,
                    int z, double x, double y, double ax, double ay) {
        Bone b{name, parent, display, z, x, y};
        b.anchorX = ax;
        b.anchorY = ay;
        b.opacity = 0;
        a.bones.push_back(b);
    };
    root("cloud1_root");
    part("cloud1", "cloud1_root", "cloud1.png", 0, 0, 0, 0.5, 0.5);
    root("cloud2_root");
    part("cloud2", "cloud2_root", "cloud2.png", 0, 0, 0, 0.5, 0.5);
    root("jelly_root");
    part("jelly", "jelly_root", "jelly.png", 0, 0, 0, 0.5, 0.0);
    // The top of the jelly is 190 - 20 = 170 above its base, so 178 puts the cherry's anchor just
    // over it. Depth 1 draws the cherry in front.
    part("cherry", "jelly_root", "cherry.png", 1, 0, 178, 0.5, 0.1);
    root("turtle_root");
    part("turtle", "turtle_root", "turtle.png", 0, 0, 0, 0.5, 0.12);
    root("hotdog_root");
    part("hotdog", "hotdog_root", "hotdog.png", 0, 0, 0, 0.5, 0.0);
    root("rabbit_root");
    part("rabbit", "rabbit_root", "rabbit.png", 0, 0, 0, 0.5, 0.02);
    root("mouse_root");
    // The anchor is the left end of the tail: 0.03 * 120 is about 4 across and 0.33 * 60 about 20
    // up, where the curve starts. It is placed 50 to the right, inside the body's half width of
    // 58, and the mouse at depth 1 covers it.
    part("tail", "mouse_root", "tail.png", 0, 50, 40, 0.03, 0.33);
    part("mouse", "mouse_root", "mouse.png", 1, 0, 0, 0.5, 0.05);

    auto show = [](Movement& m, const std::vector<std::string>& parts) {
        for (const auto& p : parts) m.track(p) = {key(0).alpha(255), key(m.duration).alpha(255)};
    };
    // All seven movements loop, and the last key of each root track repeats the first, so there is
    // no jump at the seam. Keep the two equal when changing a pose. This one takes 96 / 24 = 4 s.
    Movement yuen{"yuen", 96, true, {}};
    yuen.track("cloud1_root") = {key(0).at(0, 0), key(24).at(14, 10), key(48).at(0, 16),
                                 key(72).at(-14, 8), key(96).at(0, 0)};
    show(yuen, {"cloud1"});
    Movement yuen2{"yuen2", 120, true, {}};
    yuen2.track("cloud2_root") = {key(0).at(0, 0), key(30).at(-16, 12), key(60).at(0, 18),
                                  key(90).at(16, 8), key(120).at(0, 0)};
    show(yuen2, {"cloud2"});
    Movement jelly{"guodongx", 36, true, {}};
    // Width and height change in opposite directions, so the area stays nearly the same: 1.12 *
    // 0.88 is about 0.99. The jelly is anchored at its base, so it squashes against the ground and
    // not around its middle.
    jelly.track("jelly_root") = {key(0).scale(1, 1), key(9).scale(1.12, 0.88),
                                 key(18).scale(0.94, 1.08), key(27).scale(1.04, 0.97),
                                 key(36).scale(1, 1)};
    jelly.track("cherry") = {key(0).rot(0), key(9).rot(-10), key(18).rot(10), key(36).rot(0)};
    show(jelly, {"jelly", "cherry"});
    Movement turtle{"TOVKA", 48, true, {}};
    turtle.track("turtle_root") = {key(0).at(0, 0).rot(0), key(12).at(6, 8).rot(4),
                                   key(24).at(12, 0).rot(0), key(36).at(6, 8).rot(-4),
                                   key(48).at(0, 0).rot(0)};
    show(turtle, {"turtle"});
    Movement hotdog{"regou", 30, true, {}};
    // One hop per loop: squashed on the ground at frame 0, 60 up and slightly stretched at 15,
    // down at 26 and squashed again at 30, which is also the pose the next loop starts from.
    hotdog.track("hotdog_root") = {key(0).at(0, 0).scale(1.08, 0.92), key(4).at(0, 0).scale(1, 1),
                                   key(15).at(0, 60).scale(0.96, 1.05),
                                   key(26).at(0, 0).scale(1, 1),
                                   key(30).at(0, 0).scale(1.08, 0.92)};
    show(hotdog, {"hotdog"});
    Movement rabbit{"TU", 40, true, {}};
    rabbit.track("rabbit_root") = {key(0).at(0, 0).rot(0), key(10).at(0, 70).rot(-6),
                                   key(20).at(0, 0).rot(0), key(30).at(0, 30).rot(5),
                                   key(40).at(0, 0).rot(0)};
    show(rabbit, {"rabbit"});
    Movement mouse{"laoshu", 32, true, {}};
    mouse.track("tail") = {key(0).rot(0), key(8).rot(-18), key(16).rot(0), key(24).rot(14),
                           key(32).rot(0)};
    mouse.track("mouse_root") = {key(0).scale(1, 1), key(8).scale(1.03, 0.97), key(16).scale(1, 1),
                                 key(24).scale(1.03, 0.97), key(32).scale(1, 1)};
    show(mouse, {"mouse", "tail"});
    // The list copies the movements, so their tracks have to be complete before this line; later
    // changes to the local variables would not reach the armature.
    a.movements = {yuen, yuen2, jelly, turtle, hotdog, rabbit, mouse};
    writeArmatureExport(out, dir + "/SHOUYE.ExportJson", 24, {"SHOUYE0.plist"}, {a});
}

// Pictures are painted inside the lambdas, so nothing is drawn until a task runs. The paths of
// bt_video.png and bt_game.png, and those of the two armature exports, are spelled out again in
// literalPaths() and have to change there too.
void addHouseTasks(Tasks& t) {
    t.push_back(
        {"h_house_bg", [](Output& o) { writePng(o, R::image("h_house_bg"), houseBackground()); }});
    t.push_back({"h_bg", [](Output& o) { writePng(o, R::image("h_bg"), titleBackground()); }});
    t.push_back({"h_start", [](Output& o) { writePng(o, R::image("h_start"), startButton()); }});
    t.push_back({"button", [](Output& o) { writePng(o, R::image("button"), frameButton()); }});
    t.push_back({"bt_video",
                 [](Output& o) { writePng(o, "HouseScene/image/bt_video.png", videoButton()); }});
    t.push_back(
        {"bt_game", [](Output& o) { writePng(o, "HouseScene/image/bt_game.png", quizButton()); }});
    t.push_back({"xiangche", writeFrames});
    t.push_back({"SHOUYE", writeFigures});
}

}  // namespace

// Constructing this object at start-up hands addHouseTasks over.
const TaskSource kTasks(addHouseTasks);

}  // namespace assetgen
