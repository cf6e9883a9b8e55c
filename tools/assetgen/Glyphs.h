#pragma once
// A small rounded stroke lettering for the few words and numbers drawn into pictures (the title,
// the countdown, the digit strip). It needs no font files, so pictures are the same everywhere.
#include <string_view>

#include "Paint.h"

namespace assetgen {

struct Lettering {
    double height = 100;    // cap height in pixels
    double weight = 0.16;   // stroke width as a share of the height
    double outline = 0.07;  // outline width around the stroke, share of the height; 0 = none
    double spacing = 0.12;  // gap between letters, share of the height
    Color fill = kWhite;
    Color line = kInk;
    bool rainbow = false;  // colour each letter differently
};

// Width in pixels of `text` in `style`. Known: digits, "PELAMOR", '?', '!', '+', 'x', ' '.
double letteringWidth(std::string_view text, const Lettering& style);
// Draws `text` with its top-left corner at (x, y).
void drawLettering(cairo_t* cr, std::string_view text, double x, double y, const Lettering& style);
// Draws `text` centred on (x, y).
void drawLetteringCentred(cairo_t* cr, std::string_view text, double x, double y,
                          const Lettering& style);

// `text` alone on a picture just big enough for it.
Image letteringImage(std::string_view text, const Lettering& style);

}  // namespace assetgen
