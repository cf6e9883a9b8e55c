#pragma once
// The sounds every screen shares.
#include <string>

namespace sound {

inline constexpr const char* kHubMusic = "public/audio/background.mp3";

// A sound effect, once.
void effect(const std::string& path);
// The hub music from its beginning, looping, at music volume 0.3.
void startHubMusic();
// The steps every mini-game takes on leaving: music and effects stopped, hub music back.
void leaveGameAudio();

}  // namespace sound
