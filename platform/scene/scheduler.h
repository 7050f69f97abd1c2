#pragma once

#include <vector>

#include "platform/scene/routine.h"

// Steps the routines of components, in the order they were started.
namespace platform::scheduler {

enum class Moment { FixedStep, Frame, EndOfFrame };

// Takes the first step. The routine joins its owner's list before that, so it can be stopped from inside the step.
RoutineHandle Start(Routine routine, std::vector<RoutineHandle>& ownersRoutines);
// Resumes every routine whose wait is over at this moment of the frame.
void Resume(Moment moment);
void Shutdown();

}  // namespace platform::scheduler
