// The measurements of bingo-measure. Each reports its figures, and wants a process of its own.
#pragma once

#include <chrono>

/// Plays six cards on every level for the game's own work and draw calls, and then draws the busiest.
void MeasureRoundFrames();
/// Opens every screen and plays every level, for the longest frame and the peak of memory.
void MeasureTour();
/// Compares the memory after round 200 with that after round 20.
void MeasureGrowth();
/// Runs the game's real loop, for the time from `launched` until its first frame has been drawn.
void MeasureStart(std::chrono::system_clock::time_point launched);
/// Starts with `count` orders of the desktop store waiting, for the time until the map is up and all are granted.
void MeasureWaitingOrders(int count);
/// Runs the game's real loop, for its use of the processor while the level map is left alone.
void MeasureIdle();
/// Visits the game, with BINGO_SLOW_DISK=1 on a slow disk, for its longest frame and the syncs that came on the main
/// thread.
void MeasureSlowDisk();
