/*
 * Compares the frame count at construction with the present one.
 */
#include "platform/assets/pending.h"

#include "platform/scene/frame_time.h"

FrameGate::FrameGate() : frame_(FrameTime::Count()) {}

bool FrameGate::IsOpen() const { return FrameTime::Count() > frame_; }
