#pragma once
// A damaged MP3 loads without complaint (the decoder resyncs past bad frames and plays
// silence or noise), so the audio backend walks the frame chain first: an ID3v2 tag, MPEG
// audio frames back to back to the end, and at most trailing tags.
#include <string>
#include <string_view>

namespace engine {

// Empty when the bytes hold a whole MPEG audio stream; otherwise what is wrong with them.
// A free-format stream (no frame length in its headers) cannot be walked and passes.
std::string mp3Damage(std::string_view bytes);

}  // namespace engine
