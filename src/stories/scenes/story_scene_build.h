#pragma once
// The trees of the scripted story scenes: camera with its scroll over a
// field, the frame's background, field and menu parents, the scene's
// figures (skeletons) and props (pictures by their stand-ins), the tutorial
// overlay's canvas and controller (the talks), the popup layers (the skip
// question, the note viewer) and the scene.
namespace ns_scene_story_ingame {

// The field: x from 0 to FIELD_WIDTH.
inline constexpr float FIELD_WIDTH = 20.0f;
inline constexpr float FIELD_HEIGHT = 6.0f;

void build_scene_story_morvelane_1();
void build_scene_story_morvelane_2();
void build_scene_story_note_1();
void build_scene_story_as_revival_before();
void build_scene_story_as_revival_after();
void build_scene_story_moon();
void build_scene_story_peter_as_1();
void build_scene_story_peter_as_2();
// The intro cinema: the frame above plus the units' parent, the battle lists,
// the card hand and the falling field with its pieces and crystal.
void build_scene_story_cinema_intro();

}  // namespace ns_scene_story_ingame
