#include "engine/object.h"

namespace engine {

namespace detail {
void release(life_block* in_block) noexcept {
  if (in_block && --in_block->holders == 0) delete in_block;
}
}  // namespace detail

object::object() : life_(new detail::life_block{}) {}

object::~object() {
  life_->alive = false;
  detail::release(life_);
}

}  // namespace engine
