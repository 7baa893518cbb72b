/*
 * Builds a group's slash-separated path by recursing up its parents.
 */
#include "engine/audio/AudioMixerGroup.h"

namespace engine {

std::string AudioMixerGroup::path() const {
    return _parent ? _parent->path() + "/" + name() : name();
}

}  // namespace engine
