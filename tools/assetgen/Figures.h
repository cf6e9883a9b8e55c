#pragma once
// The quiz's characters: the mascot and its seven monsters, each in three poses.
#include "Paint.h"

namespace assetgen {

enum class Pose { Rest, Cheer, Hit };

// 270 x 300, standing on the bottom edge.
Image mascotImage(Pose pose);
// Monsters 1..7, 300 x 300, standing on the bottom edge. Cheer = gloating at a wrong answer.
Image monsterImage(int which, Pose pose);

// A small Ferris wheel centred on its hub at (x, y), radius r: rim and spokes, and unless
// `bare`, its stand and upright cabins.
void miniWheel(cairo_t* cr, double x, double y, double r, Color rim, double rotationDeg = 0,
               bool bare = false);
// One cabin of the small wheel, hanging from its hook at (x, y).
void miniCabin(cairo_t* cr, double x, double y, double r, Color c);
extern const Color kMiniCabinColors[8];

// Little stars circling a dizzy head, centred on (x, y).
void dizzyStars(cairo_t* cr, double x, double y, double radius);

}  // namespace assetgen
