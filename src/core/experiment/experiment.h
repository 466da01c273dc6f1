#pragma once

#include <chrono>

namespace trajectoire::experiment {

// The throw, in the user units of the scene (a little under a pixel each)
// and simulated seconds: a ball thrown up from a cart that rolls along the
// ground at constant speed.
inline constexpr float xStart = 50;           // units: the cart body's centre at t = 0
inline constexpr float yStart = 50;           // units: the cart body's centre, all run long
inline constexpr float yLaunch = yStart + 5;  // units: the ball's centre at t = 0
inline constexpr float vx = 40;               // units per second: the cart's speed
inline constexpr float vy = 80;               // units per second: the ball's upward speed at t = 0
inline constexpr double halfGravity = 4.8;    // units per second squared: half of 9.6
inline constexpr float landingDistance = 4;   // units: the ball is back once this close to the cart's height

// A run's pace: the slow-motion scroll bar sets how many time steps make a
// simulated second, and each step is shown at least `stepSlot` of real time,
// so that at 100 steps the throw plays in real time.
inline constexpr int fewestStepsPerSecond = 10;
inline constexpr int mostStepsPerSecond = 1000;
inline constexpr int stepsPerSecondAtStart = 100;
inline constexpr std::chrono::milliseconds stepSlot{10};

}  // namespace trajectoire::experiment
