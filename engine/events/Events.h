#pragma once
#include "engine/events/Multicast.h"
#include "engine/events/WiredEvent.h"
