/*
 * Keeps one shader_loader registered across scene loads through a shared ref that awake fills.
 */
#include "frame/shader_loader.h"

#include "engine/game_object.h"
#include "engine/ref.h"

namespace ns_loader {
namespace {

engine::ref<shader_loader>& live_instance() {
  static engine::ref<shader_loader> instance;
  return instance;
}

}  // namespace

shader_loader* shader_loader::instance() { return live_instance().get(); }

void shader_loader::awake() {
  shader_loader* first = instance();
  // A newcomer returns before registering, so the first component stays the instance.
  if (first && first != this) {
    engine::destroy(owner());
    return;
  }
  live_instance() = this;
  owner()->keep_across_loads();
}

}  // namespace ns_loader
