#pragma once
#include "engine/device/Gallery.h"
#include "engine/device/Haptics.h"
#include "engine/device/Microphone.h"
#include "engine/device/Permission.h"
#include "engine/device/PermissionPrompt.h"
#include "engine/device/Toast.h"
#include "engine/device/UrlOpener.h"
