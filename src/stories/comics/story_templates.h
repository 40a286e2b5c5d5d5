#pragma once
// The comic scene's root, the story viewer's template and the comics'
// templates under "prefab/popup/story/{type,zv_type,tirn_type}/".
namespace ns_story {

// Registers the viewer and every comic with the current app; the number
// registered now.
int register_story_templates();
// Builds scene STORY's root: a screen canvas with the popup layers and the
// comic scene's component.
void build_scene_story();

}  // namespace ns_story
