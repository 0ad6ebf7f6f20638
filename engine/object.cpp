/*
 * Hands out instance ids counting from 1 and creates life tokens.
 */
#include "engine/object.h"

#include <atomic>

namespace engine {

namespace {
std::atomic<int> next_id{1};
}

Object::Object() : id_(next_id.fetch_add(1)), life_(std::make_shared<char>(0)) {}

Object::~Object() = default;

}  // namespace engine
