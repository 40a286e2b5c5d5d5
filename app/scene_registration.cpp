#include "scene_registration.h"

#include "engine/app.h"

namespace client {

namespace {

struct scene_row {
  std::string_view name;
  engine::scene_builder builder;
};

// Empty until the scene roots exist.
void build_login() {}

}  // namespace

void register_scenes(engine::app& in_app) {
  const scene_row rows[] = {
      {FIRST_SCENE, build_login},
  };
  for (const scene_row& row : rows) in_app.register_scene(row.name, row.builder);
}

}  // namespace client
