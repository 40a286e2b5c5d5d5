/*
 * Supplies the region editor's own pieces to the shared formation editor builder. Two functions
 * each build one hero box for a list, and registration ties them to prefab paths that the lists
 * are later given as item templates, so the paths must be registered before a list makes items.
 * components() gathers callbacks, each of which dresses one object that the shared builder hands
 * in. build_party_set_template does the registering itself and then passes these callbacks on.
 */
#include "guild/screens/guild_party_set_templates.h"

#include "engine/templates.h"
#include "frame/lang_mgr.h"
#include "guild/screens/guild_party_set.h"
#include "guild/screens/guild_party_set_heroes.h"
#include "parties/party_replace_templates.h"
#include "parties/party_set_place.h"
#include "parties/party_set_templates.h"
#include "parties/party_tab_template_kit.h"
#include "ui/part_looks.h"
#include "ui/popup_templates.h"
#include "ui/ui_place.h"

namespace ns_guild::select::party_set {
namespace {

namespace editor = map::stage_select::party_set;
using namespace ns_party::tab_template;

constexpr const char* HAVE_ITEM = "prefab/guild_party_set/have_item";
constexpr const char* ALL_ITEM = "prefab/guild_party_set/all_item";
constexpr engine::vec2 GIVE_UP_SIZE{240.0f, 48.0f};
constexpr engine::vec2 GIVE_UP_OFFSET{-20.0f, 80.0f};
constexpr engine::vec2 CHECK_SIZE{200.0f, 34.0f};

// The selection frame and the countdown text are extra children that the all-heroes box does not
// have. The component goes on last, once these children exist.
void build_have_item(engine::game_object& in_root) {
  editor::build_hero_box(in_root);
  ns_ui::add_new_mark(in_root);
  ns_ui::make_selection_frame(*image_node(&in_root, "img_select"));
  text_node(&in_root, "txt_injury_cooltime");
  in_root.add_component<have::have_item>();
}

void build_all_item(engine::game_object& in_root) {
  editor::build_hero_box(in_root);
  in_root.add_component<all::all_item>();
}

template <class T>
editor::party_set_components::adder plain() {
  return [](engine::game_object& io_obj) { io_obj.add_component<T>(); };
}

template <class T>
editor::party_set_components::adder slot_list(bool in_is_joker) {
  // The flag is captured by value because the callback runs after slot_list has returned.
  return [in_is_joker](engine::game_object& io_obj) {
    io_obj.add_component<T>()->set_item_template(editor::slot_item_template_path(in_is_joker));
  };
}

template <class T>
editor::party_set_components::adder hero_list(const char* in_item) {
  // Only the pointer is copied, so in_item must outlive the callback; the path constants passed
  // here do.
  return [in_item](engine::game_object& io_obj) { io_obj.add_component<T>()->templates = {in_item}; };
}

editor::party_set_components components() {
  editor::party_set_components c;
  c.kind = editor::editor_kind::GENERAL;
  c.editor = [](engine::game_object& io_root) {
    ns_ui::pin_in_parent(*ns_popup::build_button(io_root, "btn_give_up"), ns_ui::at::BOTTOM_RIGHT, GIVE_UP_OFFSET,
                         GIVE_UP_SIZE);
    // Laid out by now: the box goes under the owned list, off its heroes.
    if (engine::game_object* box = io_root.find_child("inventory/part_have/slot_empty_only"))
      editor::place_under_hero_list(*box, CHECK_SIZE);
    io_root.add_component<party_set>();
  };
  c.party_list = slot_list<party_list>(false);
  c.joker_list = slot_list<joker_list>(true);
  c.overview = [](engine::game_object& io_obj) {
    auto* preview = io_obj.add_component<overview>();
    preview->set_item_template(editor::overview_item_template_path());
    preview->set_transform_rect(io_obj.find_child("list"));
  };
  c.inventory = plain<inventory>();
  c.part_have = [](engine::game_object& io_panel) {
    // The top-left corner with no offset is only provisional: the editor callback looks the box up
    // by this name and moves it under the hero list.
    engine::game_object* box =
        ns_party::relace::build_check_box(io_panel, "slot_empty_only", ns_ui::at::TOP_LEFT, {}, CHECK_SIZE);
    if (engine::game_object* txt = box->find_child("txt"))
      if (auto* label = txt->get_component<engine::text>()) label->set_text(lang_mgr::instance().get_text("SLOT_EMPTY_ONLY"));
    io_panel.add_component<have::part_have>();
  };
  c.have_list = hero_list<have::have_list>(HAVE_ITEM);
  c.part_all = plain<all::part_all>();
  c.all_list = hero_list<all::all_list>(ALL_ITEM);
  // No set tabs are built at all, so a lookup of "tab_team" under the editor finds nothing.
  c.has_set_tabs = false;
  return c;
}

}  // namespace

int register_party_set_templates() {
  // Both registrations run whatever the first one returns, since a sum does not short-circuit. The
  // result is 2 when both are new and 0 when both were there already.
  return (register_once(HAVE_ITEM, build_have_item) ? 1 : 0) + (register_once(ALL_ITEM, build_all_item) ? 1 : 0);
}

engine::game_object* build_party_set_template(engine::game_object& in_parent) {
  register_party_set_templates();
  return editor::build_party_set_template(in_parent, components());
}

}  // namespace ns_guild::select::party_set
