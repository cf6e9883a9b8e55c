#pragma once
// The calls into the host activity `AppActivity`. Callers decide whether to call (most only
// on Android) and ignore the outcome, except the network query.
#include <optional>
#include <string>
#include <vector>

#include "engine/host/Host.h"

namespace HostCall {

inline constexpr const char* kActivity = "AppActivity";

engine::HostResult call(const std::string& method, std::vector<engine::HostArg> args = {},
                        const std::string& signature = "");

void showFullAds();                               // sendMSG_ShowFullADS
void showAd();                                    // sendMSG_showAd
void closeAppDialog();                            // sendMSG_ColoseAPPDialog
void playVideoIndex(int video);                   // sendMSG_PlayVideoIndex, "(I)V"
void toMore();                                    // sendMSG_toMore
void updateMediaImages(const std::string& path);  // sendUpdateMediaImagesMessage
// isNetworkConnected, "()Z": the method's result, whatever the success flag says; nothing when
// the host gave no answer.
std::optional<bool> isNetworkConnected();

}  // namespace HostCall
