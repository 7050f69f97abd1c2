#pragma once

#include "platform/scene/routine.h"

// Steps the routines of components, in the order they were started.
namespace platform::scheduler {

enum class Moment { FixedStep, Frame, EndOfFrame };

// Takes the first step. `handle` is set before it, so that the routine can be stopped from inside that step.
void Start(Routine routine, RoutineHandle& handle);
// Resumes every routine whose wait is over at this moment of the frame.
void Resume(Moment moment);
void Shutdown();

}  // namespace platform::scheduler
