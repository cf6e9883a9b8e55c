#pragma once
// Spoken clips through the espeak-ng program. When it cannot be run the generator says so once
// and a short tone stands in, so that a machine without a speech synthesiser still builds.
#include <string>

#include "Synth.h"

namespace assetgen {

struct Voice {
    std::string name = "en-us";
    int wordsPerMinute = 140;
    int pitch = 60;  // 0..99; a little higher than the default sounds friendlier
};

// Speaks `text`; if `maxSeconds` > 0, speaks faster (up to a limit) until the clip fits.
Pcm speak(const std::string& text, const Voice& voice = {}, double maxSeconds = 0);

}  // namespace assetgen
