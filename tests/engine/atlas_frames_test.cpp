// Atlas frame entries checked against their texture: only finite rectangles inside it, with
// finite offsets and source sizes, become frames.
#include <gtest/gtest.h>

#include "engine/assets/AtlasFrames.h"
#include "engine/assets/Plist.h"

using namespace engine;

// Every case runs against a texture 64 wide and 32 high. {{60,0},{10,10}} starts inside it but
// ends at x = 70, so it is refused, while {{10,2},{54.4,30}} ends at 64.4 and is kept, the excess
// being a fraction of a pixel.
TEST(AtlasFrames, OnlyFiniteRectanglesInsideTheTextureBecomeFrames) {
    struct Case {
        const char* entry;  // the inside of a frame's dictionary
        bool kept;
    } cases[] = {
        {"<key>frame</key><string>{{0,0},{64,32}}</string>", true},
        {"<key>textureRect</key><string>{{10,2},{54.4,30}}</string>", true},  // rounding slack
        {"<key>frame</key><string>{{0,0},{64,32}}</string><key>offset</key><string>{1,-2}</string>"
         "<key>sourceSize</key><string>{70,40}</string>",
         true},
        {"<key>frame</key><string>{{nan,0},{10,10}}</string>", false},
        {"<key>frame</key><string>{{0,0},{nan,10}}</string>", false},
        {"<key>frame</key><string>{{0,0},{10,inf}}</string>", false},
        {"<key>frame</key><string>{{-1,0},{10,10}}</string>", false},
        {"<key>frame</key><string>{{0,0},{-10,10}}</string>", false},
        {"<key>frame</key><string>{{60,0},{10,10}}</string>", false},
        {"<key>frame</key><string>{{0,0},{1e308,1e308}}</string>", false},
        {"<key>frame</key><string>{{0,0}}</string>", false},
        {"<key>frame</key><string>{{0,0},{8,8}}</string><key>offset</key><string>{nan,0}</string>",
         false},
        {"<key>frame</key><string>{{0,0},{8,8}}</string><key>sourceSize</key><string>{-1,8}</"
         "string>",
         false},
        {"<key>frame</key><string>{{0,0},{8,8}}</string><key>sourceSize</key><string>{inf,8}</"
         "string>",
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entry);
        // The entry becomes the dictionary of a single frame keyed f.png, the name a refusal must
        // report. Starting from a std::string is what lets + join the plain char pointers.
        const Value frames = parsePlist(std::string("<plist><dict><key>f.png</key><dict>") +
                                        c.entry + "</dict></dict></plist>");
        std::vector<std::string> bad;
        // readAtlasFrames returns the frames it accepts and puts the names of the others in bad,
        // so a refused entry must show up in both checks: missing from read and named in bad.
        const std::vector<AtlasFrame> read = readAtlasFrames(frames, 64, 32, bad);
        EXPECT_EQ(read.size(), c.kept ? 1u : 0u);
        EXPECT_EQ(bad, c.kept ? std::vector<std::string>{} : std::vector<std::string>{"f.png"});
    }
}
