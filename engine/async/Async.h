#pragma once
#include "engine/async/Awaitables.h"
#include "engine/async/CancellationToken.h"
#include "engine/async/Routine.h"
#include "engine/async/Scheduler.h"
#include "engine/async/Task.h"
