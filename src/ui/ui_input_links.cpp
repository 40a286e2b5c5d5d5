/*
 * Fills the table of questions that input code asks of popups, scenes and tutorials with lambdas
 * that call the live services. Each lambda looks its service up when it is called, so wiring the
 * table needs none of them beforehand.
 */
#include "ui/ui_input_links.h"

#include "engine/game_object.h"
#include "frame/scene_mgr.h"
#include "ui/popup.h"
#include "ui/popup_mgr.h"
#include "ui/tutorial_mgr.h"

namespace ns_ui {
namespace {

using popup_index = ns_popup::popup_enum::index;

popup_index to_index(int in_index) { return static_cast<popup_index>(in_index); }

}  // namespace

input_links& input_links::instance() {
  // Runs once, on the first call; `made` is fully wired before it becomes the shared table.
  static input_links links = [] {
    input_links made;
    made.reset_to_defaults();
    return made;
  }();
  return links;
}

// Clearing the whole table first drops replaced entries; dispatch_party_equip_cancel stays empty
// afterwards.
void input_links::reset_to_defaults() {
  *this = input_links{};
  is_popup_show = [](int i) { return ns_popup::popup_mgr::instance().is_show(to_index(i)); };
  is_popup_show_anything = [] { return ns_popup::popup_mgr::instance().is_show_anything(); };
  is_popup_hide_using_back_btn = [](int i) {
    return ns_popup::popup_mgr::instance().is_hide_using_back_btn(to_index(i));
  };
  hide_popup = [](int i, bool in_use_tween) { return ns_popup::popup_mgr::instance().hide(to_index(i), in_use_tween); };
  is_in_popup = [](const engine::game_object* in_obj) {
    return in_obj && in_obj->get_component_in_parent<ns_popup::popup>(true) != nullptr;
  };
  is_current_scene_story = [] {
    // The scene service may be absent; the answer is then false.
    const ns_scene::scene_mgr* s = ns_scene::scene_mgr::instance();
    return s && s->is_current_scene_story();
  };
  is_tutorial_playing = [] {
    return ns_tutorial::tutorial_mgr::instance().is_playing({ns_tutorial::tutorial_enum::NONE});
  };
  tutorial_skip_confirm = [] { return ns_tutorial::tutorial_mgr::instance().skip_confirm(); };
  // The party editor fills dispatch_party_equip_cancel once it exists.
}

bool is_tutorial_playing() {
  // Calling an empty std::function throws, so the entry is tested first.
  const auto& f = input_links::instance().is_tutorial_playing;
  return f && f();
}

}  // namespace ns_ui
