/*
 * Builds the list of resource paths that are written as plain strings, such as audio, quiz
 * pictures and armature exports. A fixed block comes first, followed by paths generated for each
 * entry of questionTimings(). The list is made on the first call and then shared, so callers get a
 * reference to one read-only vector.
 */
#include "QuizContent.h"
#include "Tasks.h"
#include "config/Config.h"

namespace assetgen {

const std::vector<std::string>& literalPaths() {
    // A function-local static is initialised once, even if several threads call at the same time.
    // Changes to questionTimings() after that do not show up here.
    static const std::vector<std::string> paths = [] {
        std::vector<std::string> p = {
            "public/audio/background.mp3",
            "public/audio/kaishi.mp3",
            "public/audio/fanhui.mp3",
            "public/audio/xiangkuang1.mp3",
            "public/audio/xiangkuang2.mp3",
            "public/audio/motianlun.mp3",
            "HouseScene/image/bt_video.png",
            "HouseScene/image/bt_game.png",
            "HouseScene/image/xiangche/xiangche.ExportJson",
            "HouseScene/image/SHOUYE/SHOUYE.ExportJson",
            "LookAgainScene/audio/background.mp3",
            "PintuScene/image/s143Box.png",
            "PintuScene/audio/background.mp3",
            "CanvasScene/image/brushBoard.png",
            "question/images/anim.plist",
            "question/images/anim.png",
            "question/images/bg.png",
            "question/images/bg_ban.png",
            "question/images/star_1.png",
            "question/images/star_2.png",
            "question/images/home.png",
            "question/images/particleTexture.plist",
            "question/images/guang.png",
            "question/images/finish.png",
            "question/images/lian1.png",
            "question/images/nuli.png",
            "question/images/lian2.png",
            "question/images/huode.png",
            "question/images/number1.png",
            "question/images/jixujixing.png",
            "question/images/winVoid.mp3",
            "question/images/numVoid.mp3",
            "question/audio/right.mp3",
            "question/audio/wrong.mp3",
            "question/audio/hit.mp3",
            "question/audio/star.mp3",
            "more/board.png",
            "more/icon_default.png",
            config::kWindowIcon,
        };
        // Each question adds three paths of its own and two for each option, so a question with 4
        // options adds 3 + 2 * 4 = 11.
        for (const auto& q : questionTimings()) {
            const std::string n = std::to_string(q.id);
            p.push_back("question/que/image/q" + n + ".png");
            p.push_back("question/que/audio/p" + n + ".mp3");
            p.push_back("question/que/audio/q" + n + ".mp3");
            // Options are numbered from 1 in the file names, hence the inclusive upper bound. With
            // an optionCount of 0 the loop adds nothing.
            for (int i = 1; i <= q.optionCount; ++i) {
                p.push_back("question/que/image/q" + n + "_a" + std::to_string(i) + ".png");
                p.push_back("question/que/audio/q" + n + "_a" + std::to_string(i) + ".mp3");
            }
        }
        return p;
    }();
    return paths;
}

}  // namespace assetgen
