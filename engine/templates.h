#pragma once
// Object templates ("prefab/..."): registered by path with a builder that
// fills a fresh root object, instantiated under a parent. Registrations
// belong to the current app.
#include <functional>
#include <string_view>

namespace engine {

class game_object;

// Fills in_root (already named after the path's last part, active, not yet
// awake) with components and children.
using template_builder = std::function<void(game_object& in_root)>;

// 1 when registered; 0 when the path is empty or taken, or the builder empty;
// -1 without an app.
int register_template(std::string_view in_path, template_builder in_builder);
bool has_template(std::string_view in_path);
// Builds the template under in_parent (null: a root). Its components wake
// after the whole template is built, when it ends up active. Null for an
// unknown path, a parent being destroyed, or without an app.
game_object* instantiate(std::string_view in_path, game_object* in_parent = nullptr);

}  // namespace engine
