#pragma once
#include "engine/ui/Image.h"
#include "framework/Kit/FrameByFrame.h"

// Plays a list of sprites on an image.
class FrameByFrameImage : public FrameByFrame<FrameByFrameImage, engine::Image> {
public:
    ENGINE_TYPE_NAME("FrameByFrameImage")
    engine::Ref<engine::Image> m_Image;  // its own when not set
    static constexpr auto kTarget = &FrameByFrameImage::m_Image;

    engine::Image* Image() const { return m_Image.get(); }
};
