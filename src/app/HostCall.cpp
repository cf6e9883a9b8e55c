/*
 * Sends requests to the host as static method calls on one activity, found by name; each wrapper
 * fixes its method name and, where it passes or returns something, the matching JNI signature.
 */
#include "app/HostCall.h"

#include "engine/runtime/Runtime.h"

namespace HostCall {

engine::HostResult call(const std::string& method, std::vector<engine::HostArg> args,
                        const std::string& signature) {
    return engine::host().callStaticMethod(kActivity, method, std::move(args), signature);
}

void showFullAds() { call("sendMSG_ShowFullADS"); }
void showAd() { call("sendMSG_showAd"); }
void closeAppDialog() { call("sendMSG_ColoseAPPDialog"); }
void playVideoIndex(int video) { call("sendMSG_PlayVideoIndex", {int64_t(video)}, "(I)V"); }
void toMore() { call("sendMSG_toMore"); }
void updateMediaImages(const std::string& path) {
    call("sendUpdateMediaImagesMessage", {path}, "(Ljava/lang/String;)V");
}
std::optional<bool> isNetworkConnected() {
    engine::Value result = call("isNetworkConnected", {}, "()Z").value;
    // Checking the type first keeps a missing answer distinct from a plain false.
    if (result.type() != engine::Value::Type::Bool) return std::nullopt;
    return result.asBool();
}

}  // namespace HostCall
