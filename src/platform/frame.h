// The order of work within one frame. The window's loop, the test driver and the tests all step the game through here.
#pragma once

namespace Frame {

/// Everything but drawing: input, pending starts, updates, routines and tweens, late updates, deferred destroys.
void Step(float seconds);

}  // namespace Frame
