/*
 * Builds the first scene's resource and sound objects in one call, checking for a current app
 * before the first object is made, so that -1 means nothing was created. The looping audio source,
 * the sound player and its effect loader share one object, while the others each get their own.
 */
#include "frame/resource_objects.h"

#include "engine/app.h"
#include "engine/audio.h"
#include "engine/game_object.h"
#include "frame/material_mgr.h"
#include "frame/resource_loader.h"
#include "frame/shader_loader.h"
#include "frame/sound_loader.h"
#include "frame/sound_mgr.h"

namespace ns_loader {

int create_resource_objects() {
  if (!engine::app::current()) return -1;
  engine::create_object("resource_loader")->add_component<resource_loader>();
  engine::create_object("shader_loader")->add_component<shader_loader>(SHADER_SPINE_NORMAL, SHADER_SPINE_TINT);
  engine::create_object("material_mgr")->add_component<lib_material::material_mgr>(MATERIAL_GRAY);
  engine::game_object* sound = engine::create_object("sound_mgr");
  sound->add_component<engine::audio_source>()->set_loop(true);
  sound->add_component<ns_sound::sound_mgr>();
  sound->add_component<ns_sound::sound_loader>()->set_items_from_content();
  return 1;
}

}  // namespace ns_loader
