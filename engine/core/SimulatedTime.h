#pragma once
// Simulated time advances in frame steps of a float number of seconds.
namespace engine {

// Time comparisons tolerate float noise from summing many frame steps.
inline constexpr double kTimeEpsilon = 1e-6;

}  // namespace engine
