/*
 * Fills the story stores during the basic-info walk and registers the story templates. The four
 * steps form two pairs, comics then notes: an action empties a store, and a reader then hands the
 * packet to that store's connect manager. The readers share the walk's field position through
 * io_index.
 */
#include "stories/story_startup.h"

#include "network/basic_info_steps.h"
#include "stories/comics/story_connect_mgr.h"
#include "stories/comics/story_info_mgr.h"
#include "stories/comics/story_manage.h"
#include "stories/comics/story_templates.h"
#include "stories/notes/story_note_connect_mgr.h"
#include "stories/notes/story_note_info_mgr.h"
#include "stories/notes/story_note_templates.h"

namespace ns_story {
namespace {

// The walk's story steps, right after the goods section.
constexpr int STEP_RESET_STORIES = 4;
constexpr int STEP_STORIES = 5;
constexpr int STEP_RESET_NOTES = 6;
constexpr int STEP_NOTES = 7;

}  // namespace

void plug_basic_info(ns_game::basic_info_registry& in_registry) {
  using ns_story_note::story_note_connect_mgr;
  using ns_story_note::story_note_info_mgr;
  // The lambdas capture nothing and fetch the singleton when they run, so plugging in touches no
  // store.
  in_registry.set_action(STEP_RESET_STORIES, [] { story_info_mgr::instance().reset(); });
  in_registry.set_reader(STEP_STORIES,
                         [](const lib_network::packet* in_fields, int& io_index) {
                           // The reader's result is an int: 1 for a section that was read, 0 for
                           // one that failed.
                           return story_connect_mgr::instance().story_retrieve(in_fields, io_index) ? 1 : 0;
                         });
  in_registry.set_action(STEP_RESET_NOTES,
                         [] { story_note_info_mgr::instance().reset(); });
  in_registry.set_reader(STEP_NOTES,
                         [](const lib_network::packet* in_fields, int& io_index) {
                           return story_note_connect_mgr::instance().story_note_retrieve(in_fields, io_index) ? 1 : 0;
                         });
}

int register_all_story_templates() {
  // C++ leaves the order of these three calls open, so none may rely on another having registered
  // first.
  return register_story_templates() + register_story_manage_templates() +
         ns_story_note::register_story_note_templates();
}

}  // namespace ns_story
