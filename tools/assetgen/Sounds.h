#pragma once
// The sound effects and tunes, each a short recipe of synthesised parts.
#include "Synth.h"

namespace assetgen::sounds {

Pcm click();            // a soft wooden tap: buttons
Pcm pop(double pitch);  // a bubbly pop: picking things up, stickers
Pcm start();            // a rising "ta-da": the start and quiz buttons
Pcm back();             // a falling two-note boop: back and home
Pcm frameOpen();        // a sparkling glissando: a picture frame opening
Pcm frameTap();         // a light bell: pressing a frame
Pcm wheel();            // a creaky whirl with a bell: the Ferris wheel turning
Pcm drop();             // a whistle falling then a thump: something landing
Pcm countTick();        // a clear beep: the countdown
Pcm newCards();         // a shuffle and a chime: cards dealt
Pcm select();           // a bright blip: a card selected
Pcm wrong();            // a gentle "uh-uh": a wrong choice
Pcm right();            // a happy two-bell chime: a right choice
Pcm levelDone();        // a short jingle: a level cleared
Pcm allDone();          // a longer fanfare: the game finished
Pcm scatter();          // a whoosh: pieces flying apart
Pcm snap();             // a click-chime: a piece snapping home
Pcm erase();            // a quick downward swish: a sticker deleted
Pcm camera();           // a shutter: the photo
Pcm hit();              // a boxing glove's bop
Pcm starLand();         // a twinkle: a star landing in its slot
Pcm tick();             // a tiny tick: the rolling counter
Pcm win();              // a cheer jingle: the result panel

}  // namespace assetgen::sounds
