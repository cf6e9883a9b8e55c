#pragma once
// The picture library: things a child can name (animals, food, toys, nature), each drawn as flat
// shapes with an outline in a box from -100 to 100 on both axes. Cards, stickers, the quiz and
// the cabins all draw from it.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Paint.h"

namespace assetgen {

using MotifDraw = void (*)(cairo_t* cr, Color main);

struct Motif {
    std::string id;      // e.g. "cat"
    std::string name;    // spoken, singular with article: "a cat"
    std::string plural;  // "cats"
    Color main;          // the colour it has unless a caller asks for another
    MotifDraw draw;
};

const std::vector<Motif>& motifs();
// Throws for an unknown id: a typo in a table must stop the build.
const Motif& motif(std::string_view id);

// Draws `m` centred on (x, y), scaled so that its box is `size` pixels wide.
void drawMotif(cairo_t* cr, const Motif& m, double x, double y, double size,
               std::optional<Color> main = std::nullopt);
// A picture of `m` alone, `size` square, with `margin` pixels of room kept free at the edges.
Image motifImage(const Motif& m, int size, int margin = 0,
                 std::optional<Color> main = std::nullopt);

struct NamedColor {
    std::string name;
    Color color;
};
// The colours the quiz asks about: "red", "blue", "green", "yellow", "purple", "orange", "pink".
const std::vector<NamedColor>& namedColors();

}  // namespace assetgen
