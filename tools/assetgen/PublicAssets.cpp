// public/: the back and home buttons every game shows, the hub music and the shared sounds.
#include "R.h"
#include "Sounds.h"
#include "Tasks.h"

namespace assetgen {

namespace {
using namespace paint;

// Painted from back to front: a shadow 6 pixels lower, the outlined disc, a lighter inner disc and
// then the icon. The shadow ends at 64 + 52 = 116, inside the 120-pixel image.
Image backButton() {
    Image img(120, 120);
    cairo_t* cr = img.cr();
    circle(cr, 60, 64, 52);
    fillStroke(cr, alpha(kInk, 0.25));
    circle(cr, 60, 58, 52);
    fillStroke(cr, hex(0xffb347), kInk, 5);
    circle(cr, 60, 58, 42);
    fillStroke(cr, hex(0xffc56b));
    iconArrowLeft(cr, 58, 58, 64);
    return img;
}

Image homeButton() {
    Image img(130, 130);
    cairo_t* cr = img.cr();
    circle(cr, 65, 70, 57);
    fillStroke(cr, alpha(kInk, 0.25));
    circle(cr, 65, 63, 57);
    fillStroke(cr, hex(0x4fc3f7), kInk, 5);
    circle(cr, 65, 63, 46);
    fillStroke(cr, hex(0x81d4fa));
    iconHouse(cr, 65, 62, 70);
    return img;
}

// The hub music: a bright, bouncy loop in C.
Pcm hubMusic() {
    // The progression has eight entries, the same number as `bars`; keep the two in step when
    // changing the length.
    Song s;
    s.bpm = 112;
    s.rootNote = 60;
    s.bars = 8;
    s.seed = 3;
    s.progression = {0, 3, 4, 0, 5, 3, 4, 4};
    return renderSong(s);
}

// Only queues named jobs. Drawing and synthesis happen when a job's lambda is called with an
// Output.
void addPublicTasks(Tasks& t) {
    t.push_back({"p_back", [](Output& o) { writePng(o, R::image("p_back"), backButton()); }});
    t.push_back({"p_home", [](Output& o) { writePng(o, R::image("p_home"), homeButton()); }});
    t.push_back({"hub music",
                 [](Output& o) { writeSound(o, "public/audio/background.mp3", hubMusic(), 48); }});
    // Holds a function pointer rather than finished sound, so building the table renders nothing.
    struct Effect {
        std::string path;
        Pcm (*make)();
    };
    const Effect effects[] = {
        {"public/audio/kaishi.mp3", sounds::start},
        {"public/audio/fanhui.mp3", sounds::back},
        {"public/audio/xiangkuang1.mp3", sounds::frameOpen},
        {"public/audio/xiangkuang2.mp3", sounds::frameTap},
        {"public/audio/motianlun.mp3", sounds::wheel},
        {R::audio("p_menu_click"), sounds::click},
        {R::audio("pubpicturedown"), sounds::drop},
        {R::audio("pubnew"), sounds::newCards},
        {R::audio("pubwrong"), sounds::wrong},
        {R::audio("pubright"), sounds::right},
        {R::audio("pubthrough"), sounds::allDone},
        {R::audio("puballdone"), sounds::levelDone},
    };
    // Each lambda copies `e`, because the table is local and is gone once this function returns.
    for (const Effect& e : effects)
        t.push_back({e.path, [e](Output& o) { writeSound(o, e.path, e.make()); }});
}

}  // namespace

// Constructed during static initialisation. A const at namespace scope has internal linkage, so
// QuestionAssets.cpp can define its own kTasks.
const TaskSource kTasks(addPublicTasks);

}  // namespace assetgen
