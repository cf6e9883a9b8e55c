#pragma once
// Configuration values, fixed in the build and read once at start.
namespace config {

// The program as the desktop knows it: window title; the name of its data folders (installed
// share/pellamoor, writable $XDG_DATA_HOME/pellamoor), its temporary files and its HTTP user
// agent; and the window icon under the resource root (drawn by tools/assetgen).
inline constexpr const char* kAppTitle = "Pellamoor";
inline constexpr const char* kAppName = "pellamoor";
inline constexpr const char* kWindowIcon = "icon/256x256.png";

inline constexpr int kDebugLevel = 1;  // verbose engine tracing needs more than 1: off
inline constexpr bool kShowFrameRate = false;
inline constexpr bool kPeriodicMemoryReport = false;
inline constexpr bool kLandscape = true;
inline constexpr double kDesignWidth = 1140 * 2;
inline constexpr double kDesignHeight = 640 * 2;
// Fixed height: the visible height is always 1280; the visible width follows the screen.
inline constexpr bool kFixedHeight = true;

}  // namespace config
