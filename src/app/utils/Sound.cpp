/*
 * Forwards to the shared audio engine. Leaving a game stops everything first, since stopping
 * afterwards would silence the new hub music.
 */
#include "app/utils/Sound.h"

#include "engine/audio/Audio.h"
#include "engine/runtime/Runtime.h"

namespace sound {

void effect(const std::string& path) { engine::audio().playEffect(path, false); }

void startHubMusic() {
    engine::audio().playMusic(kHubMusic, true);
    engine::audio().setMusicVolume(0.3);
}

void leaveGameAudio() {
    engine::audio().stopMusic(true);
    engine::audio().stopAllEffects();
    startHubMusic();
}

}  // namespace sound
