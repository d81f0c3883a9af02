/*
 * Hands each new object the next id from one shared counter, the first getting 1.
 */
#include "engine/core/Object.h"

namespace engine {

namespace {
int g_nextInstanceId = 0;
}

Object::Object() : m_instanceId(++g_nextInstanceId) {}

}  // namespace engine
