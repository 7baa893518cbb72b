/*
 * Gives objects process-wide ids counting from 1 and ties the shared liveness record to their
 * construction and destruction.
 */
#include "engine/core/Object.h"

#include <atomic>

namespace engine {

namespace {
std::atomic<uint64_t> g_nextId{1};
}

Object::Object() : _id(g_nextId++), _life(std::make_shared<ObjectLife>()) { _life->object = this; }

Object::~Object() { _life->object = nullptr; }

const char* Object::TypeName() const { return "Object"; }

}  // namespace engine
