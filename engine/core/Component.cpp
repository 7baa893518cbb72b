/*
 * Answers tag queries through the owning game object; an unattached component matches no tag at
 * all.
 */
#include "engine/core/Component.h"

#include "engine/core/GameObject.h"

namespace engine {

const std::string& Component::tag() const {
    static const std::string none;
    return _gameObject ? _gameObject->tag() : none;
}

bool Component::CompareTag(const std::string& t) const { return _gameObject && _gameObject->CompareTag(t); }

}  // namespace engine
