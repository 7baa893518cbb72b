#pragma once
// Umbrella header of the render module.
#include "engine/render/Font.h"
#include "engine/render/Graphics2D.h"
#include "engine/render/PngCodec.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
