#pragma once
// Loads a mode's background or field template; the frame's handler places it
// when it arrives, unless the scene is gone by then.
#include <string>
#include <string_view>

#include "battle/frame/scene_ingame_abstract.h"
#include "engine/ref.h"
#include "frame/template_loader.h"

namespace ns_battle_mode {

using part_load_handler = void (ns_scene_ingame::scene_ingame_abstract::*)(const std::string&,
                                                                          const ns_factory::object_template&,
                                                                          const logic::enums::obj_list&);

// False without a loader or for an empty path.
template <class S>
bool load_scene_part(S* in_scene, std::string_view in_path, part_load_handler in_on_complete) {
  ns_factory::template_loader* loader = ns_factory::template_loader::current();
  if (loader == nullptr || in_path.empty()) return false;
  const engine::ref<S> self(in_scene);
  auto on_complete = [self, in_on_complete](const std::string& in_loaded, const ns_factory::object_template& in_template,
                                            const logic::enums::obj_list& in_list) {
    if (S* scene = self.get()) (scene->*in_on_complete)(in_loaded, in_template, in_list);
  };
  return loader->load(std::string(in_path), std::move(on_complete), nullptr, {}) == 1;
}

}  // namespace ns_battle_mode
