/*
 * Finds where the arc starts and ends, reading the objects' transforms on each call so that it
 * follows moving objects.
 */
#include "platform/render/LightningEffect.h"

#include "platform/core/Object.h"

namespace plat {

glm::vec3 LightningEffect::StartPosition() const {
  return startPoint ? startPoint->transform().position() : transform().position();
}

glm::vec3 LightningEffect::EndPosition() const {
  return endPoint ? endPoint->transform().position() : transform().position();
}

}  // namespace plat
