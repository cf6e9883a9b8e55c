// LoadingScene/: the opening. Its armature is laid out in design space (origin at the lower
// left of a 2280 x 1280 screen, over the scene's light-blue colour layer); one loop of
// "Animation1" lasts 4.5 s, after which the game moves on to the house.
#include <algorithm>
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

constexpr int kFrames = 108;  // 4.5 s at 24 frames per second

// The ridge stays between 40 and 100 below the top of the picture, so h has to be more than 100.
// At 2400 wide and centred on the 2280 screen it has 60 to spare on each side, which keeps the
// outlined side edges out of view.
Image hills(int h, Color c, double phase) {
    Image img(2400, h);
    cairo_t* cr = img.cr();
    cairo_move_to(cr, 0, h);
    for (int x = 0; x <= 2400; x += 20)
        cairo_line_to(cr, x, 40 + 30 * (1 + std::sin(x / 380.0 + phase)));
    cairo_line_to(cr, 2400, h);
    cairo_close_path(cr);
    fillStroke(cr, c, kInk, 5);
    return img;
}

Image plainCloud(int w, int h) {
    Image img(w, h);
    cloud(img.cr(), w / 2.0, h / 2.0, w * 0.92, h * 0.7);
    fillStroke(img.cr(), kWhite);
    return img;
}

constexpr double kWheelR = 290, kWheelX = 1140, kWheelY = 600;

Image wheelPicture() {
    // The hub is at the exact middle, so turning the picture about its centre does not make the
    // wheel wobble. A radius of 290 leaves a margin of 30.
    Image img(640, 640);
    miniWheel(img.cr(), 320, 320, kWheelR, hex(0xff7eb6), 0, true);
    return img;
}

Image wheelStand() {
    Image img(520, 420);
    cairo_t* cr = img.cr();
    polygon(cr, {{260, 10}, {60, 410}, {110, 410}, {260, 90}, {410, 410}, {460, 410}});
    fillStroke(cr, hex(0xcfd8dc), kInk, 6);
    return img;
}

Image cabinPicture(int i) {
    // Hangs from the middle of its top edge (bone anchor (0.5, 1)).
    const double w = kWheelR * 0.26 + 8, h = kWheelR * 0.22 + 8;
    Image img(static_cast<int>(w), static_cast<int>(h));
    miniCabin(img.cr(), w / 2, 4, kWheelR, kMiniCabinColors[i]);
    return img;
}

// Uses the same lettering settings as the title on the house scene's background, so change both
// together if the two are to match.
Image title() {
    Lettering l;
    l.height = 150;
    l.weight = 0.22;
    l.outline = 0.06;
    l.rainbow = true;
    return letteringImage("PELLAMOOR", l);
}

Pcm openingTune() {
    // The buffer is longer than the last melody note, which ends at 3.7 + 1.2 = 4.9 s.
    Pcm p(5.2);
    // A rising fanfare that lands as the title settles, then a twinkle.
    const double mel[][3] = {{60, 0.0, 0.25}, {64, 0.25, 0.25}, {67, 0.5, 0.25}, {72, 0.75, 0.5},
                             {71, 1.35, 0.2}, {72, 1.55, 0.2},  {74, 1.75, 0.2}, {76, 1.95, 0.6},
                             {79, 2.7, 0.25}, {77, 2.95, 0.25}, {76, 3.2, 0.25}, {74, 3.45, 0.25},
                             {72, 3.7, 1.2}};
    for (const auto& m : mel) {
        // Rows hold the MIDI note, start and length in seconds. Playing 95 percent of the length
        // leaves a short gap, so repeated or neighbouring notes stay distinct.
        addTone(p, m[1], m[2] * 0.95, midiHz(m[0]), 0.3, Wave::Triangle, 0.01, 0.08);
        addTone(p, m[1], m[2] * 0.95, midiHz(m[0] + 12), 0.06, Wave::Sine, 0.01, 0.08);
    }
    const double bass[][2] = {{48, 0}, {53, 1.0}, {55, 2.0}, {48, 3.0}, {48, 3.7}};
    for (const auto& b : bass) addTone(p, b[1], 0.9, midiHz(b[0]), 0.3, Wave::Sine, 0.01, 0.2);
    // Runs through notes 84, 87, 90 and 93 twice, 0.07 s apart, starting with the final melody
    // note.
    for (int i = 0; i < 8; ++i) addChime(p, 3.7 + i * 0.07, midiHz(84 + (i % 4) * 3), 0.15, 0.3);
    for (int i = 0; i < 8; ++i) addKick(p, i * 0.5, 0.25);
    // The level is set only after all the parts are mixed, because their sum decides the peak. The
    // fade follows and can only lower the ends.
    normalize(p, 0.8);
    fadeEdges(p, 0.01);
    return p;
}

void writeOpening(Output& out) {
    const std::string exportPath = R::exportjson("kaichangdonghua");
    // The atlas goes into the folder of the export file, taken from the resource path, so the two
    // stay together if that path changes.
    const std::string dir = exportPath.substr(0, exportPath.rfind('/'));
    std::vector<AtlasFrame> f;
    f.push_back({"hill_back.png", hills(330, hex(0xa8e063), 0.4)});
    f.push_back({"hill_front.png", hills(230, hex(0x8bd346), 2.1)});
    f.push_back({"cloud_big.png", plainCloud(360, 170)});
    f.push_back({"cloud_small.png", plainCloud(240, 120)});
    f.push_back({"sun.png", motifImage(motif("sun"), 280, 4)});
    f.push_back({"wheel.png", wheelPicture()});
    f.push_back({"stand.png", wheelStand()});
    for (int i = 0; i < 8; ++i)
        f.push_back({"cabin" + std::to_string(i + 1) + ".png", cabinPicture(i)});
    f.push_back({"title.png", title()});
    f.push_back({"mascot.png", mascotImage(Pose::Cheer)});
    const Color balloons[] = {hex(0xff4d6d), hex(0xffd43b), hex(0x4dabf7), hex(0x69db7c)};
    for (int i = 0; i < 4; ++i)
        f.push_back({"balloon" + std::to_string(i + 1) + ".png",
                     motifImage(motif("balloon"), 150, 4, balloons[i])});
    writeAtlas(out, dir, "kaichangdonghua0", std::move(f));

    Armature a;
    a.name = "kaichangdonghua";
    // These bones have no parent, so their positions are screen positions with y pointing up.
    auto bone = [&](const std::string& name, const std::string& display, int z, double x, double y,
                    int opacity = 255) {
        Bone b{name, "", display, z, x, y};
        b.opacity = opacity;
        a.bones.push_back(b);
    };
    bone("sun", "sun.png", 0, 2060, 700);
    bone("cloud1", "cloud_big.png", 1, 300, 1050);
    bone("cloud2", "cloud_small.png", 1, 1500, 1150);
    bone("cloud3", "cloud_big.png", 1, 2100, 880);
    bone("stand", "stand.png", 2, kWheelX, kWheelY - 230);
    bone("wheel", "wheel.png", 3, kWheelX, kWheelY);
    for (int i = 1; i <= 8; ++i) {
        Bone b{"cabin" + std::to_string(i), "", "cabin" + std::to_string(i) + ".png", 3};
        // The anchor at the top edge makes a cabin hang below the rim point that its track gives.
        b.anchorY = 1;
        a.bones.push_back(b);
    }
    // The centre is half the picture's height, so the hill rests on the screen's lower edge. Its
    // ridge is at 230 to 290, and with depth 4 it hides the stand's feet at about 170.
    bone("hill_back", "hill_back.png", 4, 1140, 165);
    bone("hill_front", "hill_front.png", 5, 1140, 115);
    for (int i = 1; i <= 4; ++i)
        bone("balloon" + std::to_string(i), "balloon" + std::to_string(i) + ".png", 6,
             300 + i * 420, -120);
    bone("mascot", "mascot.png", 7, 380, -200);
    bone("title", "title.png", 8, 1140, 1010, 0);

    Movement m{"Animation1", kFrames, true, {}};
    m.track("sun") = {key(0).at(2060, 700).rot(0), key(30).at(2060, 1060).rot(30),
                      key(kFrames).at(2060, 1090).rot(90)};
    m.track("cloud1") = {key(0).at(200, 1050), key(kFrames).at(520, 1050)};
    m.track("cloud2") = {key(0).at(1600, 1150), key(kFrames).at(1360, 1150)};
    m.track("cloud3") = {key(0).at(2200, 880), key(kFrames).at(1980, 900)};
    // The wheel pops up, then turns 160 degrees; the cabins ride its rim upright, with a
    // keyframe every 4 frames so the straight tweens between them follow the circle.
    const double turn = 160;
    m.track("wheel") = {key(0).rot(0).scale(0.2), key(16).scale(1.05), key(22).scale(1),
                        key(kFrames).rot(turn).scale(1)};
    for (int i = 0; i < 8; ++i) {
        auto& keys = m.track("cabin" + std::to_string(i + 1));
        keys.push_back(key(0).alpha(0));
        keys.push_back(key(16).alpha(0));
        // The range from 16 to 108 divides evenly by 4, so the last key falls exactly on kFrames.
        // Keep that true when changing either number. A step turns 5.9 degrees, and a straight
        // tween over it strays from the circle by only about 0.4 pixels.
        for (int fr = 16; fr <= kFrames; fr += 4) {
            // The angle is measured clockwise from the top, hence sine for x and cosine for y.
            // Cabin index 2 at frame 54 is at 90 + 80 = 170 degrees, about (1190, 314), near the
            // bottom of the wheel.
            double a = (i * 45 + turn * fr / kFrames) * M_PI / 180;
            keys.push_back(
                key(fr).at(kWheelX + kWheelR * std::sin(a), kWheelY + kWheelR * std::cos(a)));
        }
        keys.push_back(key(22).alpha(255));
        // The alpha key for frame 22 was appended after the position keys that run to kFrames, so
        // sorting puts it back between frames 20 and 24.
        std::sort(keys.begin(), keys.end(),
                  [](const Key& p, const Key& q) { return p.frame < q.frame; });
    }
    m.track("stand") = {key(0).scale(0.2).alpha(0), key(16).scale(1.05).alpha(255),
                        key(22).scale(1)};
    for (int i = 1; i <= 4; ++i) {
        int start = 10 + i * 12;
        double x = 300 + i * 420;
        m.track("balloon" + std::to_string(i)) = {
            key(0).at(x, -120), key(start).at(x, -120),
            key(start + 60).at(x + 60, 1450).rot(i % 2 ? 8 : -8), key(kFrames).at(x + 60, 1450)};
    }
    // The mascot waits below the screen until frame 40, rises past its resting height to 300, dips
    // to 240 and settles at 270.
    m.track("mascot") = {key(0).at(380, -200), key(40).at(380, -200), key(52).at(380, 300),
                         key(58).at(380, 240), key(64).at(380, 270),  key(kFrames).at(380, 270)};
    // Hidden until frame 24, then it grows past full size to 1.15, shrinks to 0.95 and settles at
    // 1 by frame 46, about 1.9 s in.
    m.track("title") = {key(0).alpha(0).scale(0.1),
                        key(24).alpha(0).scale(0.1),
                        key(34).alpha(255).scale(1.15),
                        key(40).scale(0.95),
                        key(46).scale(1),
                        key(76).scale(1.04),
                        key(kFrames).scale(1).alpha(255)};
    a.movements.push_back(m);
    writeArmatureExport(out, exportPath, 24, {"kaichangdonghua0.plist"}, {a});
}

void addLoadingTasks(Tasks& t) {
    t.push_back({"kaichangdonghua", writeOpening});
    t.push_back(
        {"l_loading", [](Output& o) { writeSound(o, R::audio("l_loading"), openingTune(), 48); }});
}

}  // namespace

// A const at namespace scope is local to its source file, so the same name can be used for the
// house tasks.
const TaskSource kTasks(addLoadingTasks);

}  // namespace assetgen
