#pragma once
// Keeps a window to at most one present per display refresh. A renderer with working vsync
// blocks in its present and needs no help; one without it (software, or vsync the driver
// ignores) returns at once, and the loop sleeps out the rest of the refresh period instead.
namespace engine {

class FramePacer {
public:
    static constexpr double kFallbackRefreshHz = 60;

    explicit FramePacer(double refreshHz = kFallbackRefreshHz) { setRefreshRate(refreshHz); }

    // 0 or less (the display does not say): 60 Hz.
    void setRefreshRate(double hz);
    double period() const { return period_; }

    // How long to sleep after a frame that began at `frameStart` and whose present returned at
    // `now` (seconds on a steady clock), so that the frame lasts at least one period. A frame
    // that already took that long, waiting for vsync or being slow, sleeps nothing.
    double sleepAfterPresent(double frameStart, double now) const;

private:
    double period_ = 1.0 / kFallbackRefreshHz;
};

}  // namespace engine
