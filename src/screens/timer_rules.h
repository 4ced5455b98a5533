#pragma once
// How long a timed power-up lasts: its bar counts ticks of a tenth of a second of game time.
namespace sb {

constexpr float kTimerTickSeconds = 0.1f;
constexpr int kBoardTimerTicks = 300;         // the hoverboard lasts the same at every level
constexpr float kLongFlightExtraSeconds = 3;  // the long jetpack cruises on once its bar is full
constexpr float kTimerRestartSeconds = 0.2f;  // the running timer must see its flag cleared first

// Ticks of a level-based timer: 10 s at level 0, 3 s more per level, with no upper bound.
constexpr int PowerUpTimerTicks(int level) { return level * 30 + 100; }

}  // namespace sb
