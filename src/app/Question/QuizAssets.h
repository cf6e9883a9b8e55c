/*
 * Builds the path of each question asset by joining the plain number into a fixed pattern, without
 * padding or a range check, so the numbers must match existing files.
 */
#pragma once
// The quiz's asset paths: one set per question (N its questionId, I an option number) and the
// shared pictures and sounds.
#include <string>

namespace quiz {

inline std::string storyPicture(int n) {
    return "question/que/image/q" + std::to_string(n) + ".png";
}
inline std::string narration(int n) { return "question/que/audio/p" + std::to_string(n) + ".mp3"; }
// Shares the "q" stem with the story picture; the folder and the extension tell them apart, while
// the narration uses "p".
inline std::string spokenQuestion(int n) {
    return "question/que/audio/q" + std::to_string(n) + ".mp3";
}
// Question 7, option 2 gives "question/que/image/q7_a2.png"; optionName gives the matching
// "question/que/audio/q7_a2.mp3".
inline std::string optionPicture(int n, int i) {
    return "question/que/image/q" + std::to_string(n) + "_a" + std::to_string(i) + ".png";
}
inline std::string optionName(int n, int i) {
    return "question/que/audio/q" + std::to_string(n) + "_a" + std::to_string(i) + ".mp3";
}

// Being inline, each constant is one object shared by all sources that include the header.
inline constexpr const char* kBackground = "question/images/bg.png";
inline constexpr const char* kBoard = "question/images/bg_ban.png";
inline constexpr const char* kStarEmpty = "question/images/star_1.png";
inline constexpr const char* kStarFilled = "question/images/star_2.png";
inline constexpr const char* kHome = "question/images/home.png";
inline constexpr const char* kParticle = "question/images/particleTexture.plist";
inline constexpr const char* kRightSound = "question/audio/right.mp3";
inline constexpr const char* kWrongSound = "question/audio/wrong.mp3";
inline constexpr const char* kHitSound = "question/audio/hit.mp3";
inline constexpr const char* kStarSound = "question/audio/star.mp3";

}  // namespace quiz
