#pragma once
// The scene "dark_eye": the shared battle scene tree with the dark eye's
// root, HUD and scene component.
namespace ns_scene_dark_eye {

void build_scene_dark_eye();

}  // namespace ns_scene_dark_eye
