#pragma once
// The note popups' templates (viewer and overview) and the note pictures,
// one per note under "prefab/popup/story_note/type/" and ".../zv_type/".
namespace ns_story_note {

// Registers them with the current app; the number registered now.
int register_story_note_templates();

}  // namespace ns_story_note
