#pragma once
// Joins the story stores to the login and the story screens to the app:
// the basic-info walk's story steps (the comic reset and section, the note
// reset and section) call the stores and the readers, and the story and
// note templates are registered. Called by the application's composition.
namespace ns_game {
class basic_info_registry;
}

namespace ns_story {

// The four basic-info steps only (tests give their own registry).
void plug_basic_info(ns_game::basic_info_registry& in_registry);
// The story viewer, the note popups and every comic and note picture; the
// number registered now.
int register_all_story_templates();

}  // namespace ns_story
