/*
 * Maps short keys to asset paths through four separate tables, one for each kind of asset. Each
 * table is built the first time it is asked for and stays unchanged for the rest of the run; the
 * single-key functions at the end fetch the table and pass it to a common lookup. A key is unique
 * only within its table, so a sheet's picture and its plist can share one name.
 */
#include "R.h"

#include <string>

#include "app/room/Rooms.h"

namespace R {
namespace {

// An unknown key gives an empty string without any report, so a misspelt key shows up only where
// the path is used. The path is returned as a copy that the caller owns.
std::string lookup(const Table& table, std::string_view key) {
    auto it = table.find(key);
    return it == table.end() ? std::string() : it->second;
}

// Adds "<folder><prefix><i><suffix>" under the key "<prefix><i>" for i in [first, last].
void addNumbered(Table& t, const std::string& keyPrefix, const std::string& folder, int first,
                 int last, const std::string& suffix) {
    // Both ends are included: "pintu" with 1 to 3 gives three entries, the second being "pintu2"
    // with "PintuScene/image/pintu2.png". The file name must therefore equal the key.
    for (int i = first; i <= last; ++i) {
        std::string key = keyPrefix + std::to_string(i);
        // An entry already in the table under this key is kept, as emplace does not overwrite.
        t.emplace(key, folder + key + suffix);
    }
}

// Starts from the fixed entries and then adds those whose names follow a pattern, so a new cabin
// in the rooms table gets its entry without a change here.
Table makeImages() {
    Table t{
        // Shared by every game and the rooms.
        {"p_back", "public/image/p_back.png"},
        {"p_home", "public/image/p_home.png"},
        // House hub.
        {"button", "HouseScene/image/button.png"},
        {"h_bg", "HouseScene/image/h_bg.png"},
        {"h_house_bg", "HouseScene/image/h_house_bg.png"},
        {"h_start", "HouseScene/image/h_start.png"},
        {"bt_video", "HouseScene/image/bt_video.png"},
        {"bt_game", "HouseScene/image/bt_game.png"},
        // Ferris-wheel rooms.
        {"r_circle", "RoomScene/image/r_circle.png"},
        {"r_line", "RoomScene/image/r_line.png"},
        // Pair-matching sheets (textures of the atlases of the same keys).
        {"s145ImgOne", "LookAgainScene/image/s145ImgOne.png"},
        {"s145ImgTwo", "LookAgainScene/image/s145ImgTwo.png"},
        {"s145ImgThree", "LookAgainScene/image/s145ImgThree.png"},
        {"s145ImgFour", "LookAgainScene/image/s145ImgFour.png"},
        // Jigsaw.
        {"p_board", "PintuScene/image/p_board.png"},
        {"s143Box", "PintuScene/image/s143Box.png"},
        // Sticker canvas.
        {"bg1", "CanvasScene/image/bg1.jpg"},
        {"bg2", "CanvasScene/image/bg2.jpg"},
        {"bg3", "CanvasScene/image/bg3.jpg"},
        {"brushBoard", "CanvasScene/image/brushBoard.png"},
        {"brushScene", "CanvasScene/image/brushScene.png"},
    };
    // One picture per cabin of the rooms table.
    for (const rooms::Room& room : rooms::kRooms)
        for (int i = 1; i <= int(room.cabins.size()); ++i) {
            // The key doubles as the file name, so a change to cabinPictureKey also changes which
            // files are expected. Cabins are numbered from 1.
            const std::string key = rooms::cabinPictureKey(room.number, i);
            t.emplace(key, "RoomScene/image/" + key + ".png");
        }
    // The same keys, pintu1 to pintu3, are added in makePlists; the two ranges should be changed
    // together.
    addNumbered(t, "pintu", "PintuScene/image/", 1, 3, ".png");
    return t;
}

Table makeAudios() {
    Table t{
        {"l_loading", "LoadingScene/audio/l_loading.mp3"},
        {"p_menu_click", "public/audio/p_menu_click.mp3"},
        // Game sounds shared by several screens.
        {"pubpicturedown", "public/audio/pubpicturedown.mp3"},
        {"pubnew", "public/audio/pubnew.mp3"},
        {"pubwrong", "public/audio/pubwrong.mp3"},
        {"pubright", "public/audio/pubright.mp3"},
        {"pubthrough", "public/audio/pubthrough.mp3"},
        {"puballdone", "public/audio/puballdone.mp3"},
        // Pair matching.
        {"s145number", "LookAgainScene/audio/s145number.mp3"},
        {"s145point", "LookAgainScene/audio/s145point.mp3"},
        // Jigsaw.
        {"ptSankai", "PintuScene/audio/ptSankai.mp3"},
        {"s143on", "PintuScene/audio/s143on.mp3"},
        // Sticker canvas.
        {"c_dianji", "CanvasScene/audio/c_dianji.mp3"},
        {"c_delete", "CanvasScene/audio/c_delete.mp3"},
        {"c_camera", "CanvasScene/audio/c_camera.mp3"},
    };
    // Adds c_bgmusic1 to c_bgmusic3.
    addNumbered(t, "c_bgmusic", "CanvasScene/audio/", 1, 3, ".mp3");
    return t;
}

// Holds different sorts of plist side by side: sprite atlases, particle effects and an information
// list. An atlas whose key is also in the image table needs both entries kept in step.
Table makePlists() {
    Table t{
        {"s145ImgOne", "LookAgainScene/image/s145ImgOne.plist"},
        {"s145ImgTwo", "LookAgainScene/image/s145ImgTwo.plist"},
        {"s145ImgThree", "LookAgainScene/image/s145ImgThree.plist"},
        {"s145ImgFour", "LookAgainScene/image/s145ImgFour.plist"},
        {"s145InfoList", "LookAgainScene/plist/s145InfoList.plist"},
        {"s145gameFlashOne", "LookAgainScene/particle/s145gameFlashOne.plist"},
        {"s145gameFlashLine", "LookAgainScene/particle/s145gameFlashLine.plist"},
        {"drawEnd", "LookAgainScene/particle/drawEnd.plist"},
        {"pinnttu", "PintuScene/particle/pinnttu.plist"},
        {"brushScene", "CanvasScene/image/brushScene.plist"},
    };
    addNumbered(t, "pintu", "PintuScene/image/", 1, 3, ".plist");
    return t;
}

// Keys are compared exactly, including case, so "SHOUYE" must be asked for in capitals.
Table makeExportJsons() {
    return Table{
        {"kaichangdonghua", "LoadingScene/kaichangdonghua/kaichangdonghua.ExportJson"},
        {"xiangche", "HouseScene/image/xiangche/xiangche.ExportJson"},
        {"SHOUYE", "HouseScene/image/SHOUYE/SHOUYE.ExportJson"},
    };
}

}  // namespace

// The local static is filled on the first call, so rooms::kRooms is read then and not during this
// source's own static initialisation. C++ guarantees that the filling happens once even if threads
// call together. The reference stays valid until the program ends, and the other three tables work
// the same way.
const Table& images() {
    static const Table t = makeImages();
    return t;
}
const Table& audios() {
    static const Table t = makeAudios();
    return t;
}
const Table& plists() {
    static const Table t = makePlists();
    return t;
}
const Table& exportjsons() {
    static const Table t = makeExportJsons();
    return t;
}

// For example, "p_back" gives "public/image/p_back.png". The choice of function picks the table:
// "s145ImgOne" gives a .png path here and a .plist path from plist.
std::string image(std::string_view key) { return lookup(images(), key); }
std::string audio(std::string_view key) { return lookup(audios(), key); }
std::string plist(std::string_view key) { return lookup(plists(), key); }
std::string exportjson(std::string_view key) { return lookup(exportjsons(), key); }

}  // namespace R
