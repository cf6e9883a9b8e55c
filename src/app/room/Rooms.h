#pragma once
// The rooms table: each room's wheel, cabin by cabin, and what each cabin opens. The room scene,
// `R` (the cabin pictures) and the asset generator (what each cabin picture shows) all read it,
// so a cabin or a room game is one row here. Plain data: no engine, no scene.
#include <iterator>
#include <span>
#include <string>
#include <variant>

namespace rooms {

// The room games. Which scene each builds is MiniGames.cpp's; its cabin icon is drawn by the
// game's asset-generator file.
enum class GameId { Pairs, Jigsaw, Stickers };

// A cabin that asks the host to play video `number`.
struct Video {
    int number;
};
// A cabin that opens the room game `id`, built with the room's number.
struct Game {
    GameId id;
};
using Cabin = std::variant<Video, Game>;

struct Room {
    int number;
    double step;            // degrees between neighbouring spokes
    bool restartsHubMusic;  // on entering; room 1 lets the house's or a game's music play on
    std::span<const Cabin> cabins;
};

// Cabin 1 hangs at the top of a wheel that has not turned yet; the others follow clockwise.
inline constexpr Game kPairs{GameId::Pairs}, kJigsaw{GameId::Jigsaw}, kStickers{GameId::Stickers};
inline constexpr Cabin kRoom1[] = {
    Video{1}, Video{2}, Video{3}, Video{4}, Video{5}, kPairs, kJigsaw, kStickers,
};
inline constexpr Cabin kRoom2[] = {
    Video{6}, Video{7}, Video{8}, Video{9}, kPairs, kJigsaw, kStickers,
};
inline constexpr Cabin kRoom3[] = {
    Video{10}, Video{11}, Video{12}, Video{13}, Video{14}, kPairs, kJigsaw, kStickers,
};

// Room 2's step is 51.4, not 360 / 7: its gap between the last and the first spoke is 51.6.
inline constexpr Room kRooms[] = {
    {1, 45.0, false, kRoom1},
    {2, 51.4, true, kRoom2},
    {3, 45.0, true, kRoom3},
};
inline constexpr int kRoomCount = int(std::size(kRooms));

// The number itself for a room of the table; any other number is treated as room 1.
constexpr int known(int number) { return number >= 1 && number <= kRoomCount ? number : 1; }
constexpr const Room& room(int number) { return kRooms[known(number) - 1]; }

// A room game's value for the room `number`, from its table of one value per room in room
// order: a table with a row too few or too many does not compile.
template <class T>
constexpr const T& ofRoom(const T (&byRoom)[kRoomCount], int number) {
    return byRoom[known(number) - 1];
}

// The line a room and each of its games print as they build their screen.
inline std::string consoleLine(int number) {
    return "----------> scenes" + std::to_string(known(number));
}

// `R` image key of the picture of cabin i (from 1) of a room: "r_s1_dlam1" ...
inline std::string cabinPictureKey(int number, int cabin) {
    return "r_s" + std::to_string(number) + "_dlam" + std::to_string(cabin);
}

}  // namespace rooms
