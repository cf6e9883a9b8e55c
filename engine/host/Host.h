#pragma once
// The seam to the platform host: static calls on a host class (method name, arguments,
// a JNI-style signature) and usage-analytics events. Every call is recorded.
#include <cstdint>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/Value.h"

namespace engine {

using HostArg = std::variant<int64_t, std::string>;

struct HostResult {
    bool ok = false;
    Value value;
};

struct HostCallRecord {
    std::string className, method;
    std::vector<HostArg> args;
    std::string signature;
};

class HostBackend {
public:
    virtual ~HostBackend() = default;
    virtual HostResult call(const HostCallRecord& call) = 0;
};

// Desktop: no host; every call fails, silently.
class NoHostBackend : public HostBackend {
public:
    HostResult call(const HostCallRecord&) override { return {}; }
};

// The simulated Android host: succeeds, answers isNetworkConnected with the network state.
class SimulatedHostBackend : public HostBackend {
public:
    explicit SimulatedHostBackend(bool online) : online_(online) {}
    void setOnline(bool online) { online_ = online; }
    HostResult call(const HostCallRecord& call) override;

private:
    bool online_;
};

class HostBridge {
public:
    explicit HostBridge(std::unique_ptr<HostBackend> backend) : backend_(std::move(backend)) {}
    HostResult callStaticMethod(const std::string& className, const std::string& method,
                                std::vector<HostArg> args = {}, const std::string& signature = "");
    const std::vector<HostCallRecord>& calls() const { return calls_; }
    void clearCalls() { calls_.clear(); }
    void setTrace(bool t) { trace_ = t; }
    HostBackend& backend() { return *backend_; }
    void setBackend(std::unique_ptr<HostBackend> b) { backend_ = std::move(b); }

private:
    std::unique_ptr<HostBackend> backend_;
    std::vector<HostCallRecord> calls_;
    bool trace_ = false;
};

// "AppActivity.method(args) signature" as printed by traces and read by tests.
std::string describeHostCall(const HostCallRecord& call);

struct AnalyticsEvent {
    std::string kind;  // "startLevel" or "finishLevel"
    std::string level;
};

class Analytics {
public:
    // Desktop has no analytics service: events are dropped.
    explicit Analytics(bool enabled) : enabled_(enabled) {}
    void startLevel(const std::string& level);
    void finishLevel(const std::string& level);
    const std::vector<AnalyticsEvent>& events() const { return events_; }
    void setTrace(bool t) { trace_ = t; }

private:
    void record(const std::string& kind, const std::string& level);
    bool enabled_;
    bool trace_ = false;
    std::vector<AnalyticsEvent> events_;
};

}  // namespace engine
