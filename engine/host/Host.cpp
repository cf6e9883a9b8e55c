/*
 * Records each static host call before handing it to the backend, and keeps analytics events while
 * analytics are enabled. callStaticMethod builds one record that serves the call log, the trace
 * line and the backend, so the three agree on what was called.
 */
#include "engine/host/Host.h"

#include "engine/core/BoundedLog.h"
#include "engine/core/Console.h"

namespace engine {

HostResult SimulatedHostBackend::call(const HostCallRecord& call) {
    HostResult result;
    result.ok = true;
    // Other methods succeed too, but leave value at its default.
    if (call.method == "isNetworkConnected") result.value = Value(online_);
    return result;
}

HostResult HostBridge::callStaticMethod(const std::string& className, const std::string& method,
                                        std::vector<HostArg> args, const std::string& signature) {
    HostCallRecord record{className, method, std::move(args), signature};
    // Recorded before the backend runs, so a call that then fails is in the log as well.
    appendBounded(calls_, record);
    if (trace_) log("[host] " + describeHostCall(record));
    return backend_->call(record);
}

// Integers print bare and strings in quotes, without escaping: arguments 5 and "a" to
// AppActivity.f give AppActivity.f(5, "a"), followed by the signature if one was named.
std::string describeHostCall(const HostCallRecord& call) {
    std::string text = call.className + "." + call.method + "(";
    for (size_t i = 0; i < call.args.size(); ++i) {
        if (i) text += ", ";
        if (const auto* number = std::get_if<int64_t>(&call.args[i]))
            text += std::to_string(*number);
        else
            text += "\"" + std::get<std::string>(call.args[i]) + "\"";
    }
    text += ")";
    if (!call.signature.empty()) text += " " + call.signature;
    return text;
}

void Analytics::startLevel(const std::string& level) { record("startLevel", level); }

void Analytics::finishLevel(const std::string& level) { record("finishLevel", level); }

void Analytics::record(const std::string& kind, const std::string& level) {
    if (!enabled_) return;
    appendBounded(events_, AnalyticsEvent{kind, level});
    if (trace_) log("[analytics] " + kind + " " + level);
}

}  // namespace engine
