/*
 * Runs the story album popup and builds the templates it needs. init fills a part base with tabs
 * and parts keyed by story set; a tab click or the popup's parameter then picks one of them
 * through set_part. The builders in the second half create the objects that the first half finds
 * by name, so a name such as "contents" or "item_zv" has to change in both halves together.
 */
#include "stories/comics/story_manage.h"

#include <string>

#include "engine/game_object.h"
#include "engine/templates.h"
#include "engine/ui_button.h"
#include "engine/ui_graphic.h"
#include "engine/ui_rect_transform.h"
#include "frame/lang_mgr.h"
#include "frame/util_mgr.h"
#include "stories/comics/story_album_lists.h"
#include "stories/comics/story_mgr.h"
#include "stories/notes/story_note_mgr.h"
#include "ui/part_looks.h"
#include "ui/popup_links.h"
#include "ui/popup_place.h"
#include "ui/popup_templates.h"
#include "ui/tab_abstract.h"
#include "ui/ui_place.h"

namespace ns_story {

// --- the popup ----------------------------------------------------------------------------

void story_manage::init() {
  // Made before the next two calls, which use it without a check.
  part_base_ = std::make_unique<part_base<story_enum::type>>();
  init_tab();
  init_part();
  if (engine::game_object* close = owner()->find_child("btn_close"))
    if (auto* btn = close->get_component<engine::button>()) btn->add_on_click([this] { onCloseClick(); });
}

bool story_manage::init_tab() {
  engine::game_object* contents = owner()->find_child("contents");
  engine::game_object* tab = contents != nullptr ? contents->find_child("tab") : nullptr;
  if (tab == nullptr) return false;
  init_tab_internal(story_enum::ZV, tab, "item_zv", "STORY_ZV");
  init_tab_internal(story_enum::TIRN, tab, "item_tirn", "STORY_TIRN");
  init_tab_internal(story_enum::VARO, tab, "item_varo", "STORY_VARO");
  return true;
}

bool story_manage::init_tab_internal(story_enum::type in_type, engine::game_object* in_tab,
                                     std::string_view in_obj_name, std::string_view in_key) {
  // The set is copied into the closure, so each button keeps its own set after this call returns.
  return part_base_->add_tab(in_type, in_tab, in_obj_name, [this, in_type] { onClickTab(in_type); },
                             lang_mgr::instance().get_text(in_key));
}

bool story_manage::init_part() {
  engine::game_object* contents = owner()->find_child("contents");
  if (contents == nullptr) return false;
  part_base_->add_part(story_enum::ZV, contents, "zv");
  part_base_->add_part(story_enum::TIRN, contents, "tirn");
  part_base_->add_part(story_enum::VARO, contents, "varo");
  return true;
}

void story_manage::onClickTab(story_enum::type in_type) {
  if (did_click()) return;
  ns_popup::links::play_click_sound();
  set_part(in_type);
}

bool story_manage::set_part(story_enum::type in_type) {
  if (!part_base_) return false;
  // The set is chosen before the refresh, which is given no set and works on the current part.
  part_base_->set_type(in_type, false);
  part_base_->refresh_current_part(nullptr);
  return true;
}

bool story_manage::set_info(const obj_list& in_obj_list) {
  if (!in_obj_list || in_obj_list->empty()) return false;
  set_part(util_mgr::instance().convert_to_type<story_enum::type>(in_obj_list, 0, story_enum::ZV));
  return true;
}

void story_manage::dispose() {
  remove_event();
  if (part_base_) part_base_->dispose();
  // After the reset set_part answers false, so a late call can't reach a disposed part.
  part_base_.reset();
  popup::dispose();
}

// --- the templates: stand-in pictures, named after what they show --------------------------

namespace {

using engine::vec2;
namespace at = ns_ui::at;

// Of the 390 in height the tab strip takes 48 at the top and the list 300 at the bottom, which
// leaves 42 between them.
constexpr vec2 CONTENTS_SIZE{720.0f, 390.0f};
constexpr vec2 LIST_SIZE{720.0f, 300.0f};
// An item's height is the picture, the 30 high text and a margin of 5 at top and bottom: 150 + 30
// + 10 = 190 here, and 100 + 30 + 10 = 140 for the grid items. Change one of these sizes and the
// picture and text overlap or drift apart.
constexpr vec2 ITEM_SIZE{150.0f, 190.0f};
constexpr vec2 PIC_SIZE{130.0f, 150.0f};
constexpr vec2 GRID_ITEM_SIZE{150.0f, 140.0f};
constexpr vec2 GRID_PIC_SIZE{130.0f, 100.0f};
constexpr std::string_view ZV_ITEM = "prefab/popup/story/item/zv_item";
constexpr std::string_view TIRN_ITEM = "prefab/popup/story/item/tirn_item";
constexpr std::string_view VARO_ITEM = "prefab/popup/story/item/varo_item";
constexpr int32_t EVENT_PICTURES = 9;

// Names count from 1 while positions count from 0: "zv_note" with a count of 2 gives "zv_note1" at
// 0 and "zv_note2" at 1. A count of 0 gives an empty list.
std::vector<engine::sprite_ptr> pictures(const std::string& in_prefix, int32_t in_count) {
  std::vector<engine::sprite_ptr> out;
  for (int32_t at = 0; at < in_count; ++at)
    out.push_back(std::make_shared<engine::sprite>(engine::sprite{in_prefix + std::to_string(at + 1), ""}));
  return out;
}

template <class Item>
engine::template_builder item_of(vec2 in_size, vec2 in_pic_size) {
  // The sizes are captured by value because the builder runs after item_of has returned.
  return [in_size, in_pic_size](engine::game_object& in_root) {
    in_root.add_component<engine::rect_transform>()->set_size_delta(in_size);
    ns_ui::make_cell(*in_root.add_component<engine::image>())->set_raycast_target(true);
    in_root.add_component<engine::button>();
    ns_ui::pin_in_parent(*ns_ui::add_part(in_root, "img_pic"), at::TOP, {0.0f, -5.0f}, in_pic_size);
    in_root.find_child("img_pic")->add_component<engine::image>();
    ns_ui::pin_in_parent(*ns_popup::build_text(in_root, "txt"), at::BOTTOM, {0.0f, 5.0f}, {in_size.x, 30.0f});
    // Added last, when the button, picture and text it belongs with are all in place.
    in_root.add_component<Item>();
  };
}

// Builds one set's part: an area with a child "list" that fills it. in_name has to be the name
// init_part passes to add_part for the same set.
template <class Part, class List>
void build_part(engine::game_object& in_contents, const char* in_name, std::string_view in_item,
                album_sprites in_sprites) {
  engine::game_object* part = ns_ui::add_part(in_contents, in_name);
  ns_ui::pin_in_parent(*part, at::BOTTOM, {0.0f, 0.0f}, LIST_SIZE);
  engine::game_object* view = ns_ui::add_part(*part, "list");
  ns_ui::stretch_over_parent(*view);
  ns_ui::make_ground(*view->add_component<engine::image>());
  auto* list = view->add_component<List>();
  list->templates = {std::string(in_item)};
  // The list has its item template and its pictures before the part component is added to the
  // object above it.
  list->set_sprites(std::move(in_sprites));
  part->add_component<Part>();
}

void build_story_manage(engine::game_object& in_root) {
  ns_popup::build_popup_root(in_root);
  ns_popup::build_close_button(in_root);
  engine::game_object* contents = ns_ui::add_part(in_root, "contents");
  ns_ui::pin_in_parent(*contents, at::MIDDLE, {0.0f, -20.0f}, CONTENTS_SIZE);
  engine::game_object* tabs = ns_ui::add_part(*contents, "tab");
  ns_ui::pin_in_parent(*tabs, at::TOP, {0.0f, 0.0f}, {CONTENTS_SIZE.x, 48.0f});
  int slot = 0;
  for (const char* name : {"item_zv", "item_tirn", "item_varo"}) {
    engine::game_object* tab = ns_popup::build_button(*tabs, name);
    // The tabs stand 180 apart and are 172 wide, so they start at 8, 188 and 368 with gaps of 8,
    // and the last ends at 540 of the 720 available. A fourth would still fit, ending at 720.
    ns_ui::pin_in_parent(*tab, at::TOP_LEFT, {8.0f + static_cast<float>(slot++) * 180.0f, -2.0f}, {172.0f, 44.0f});
    tab->add_component<tab_abstract>();
  }
  // END follows the last value of an enum that starts at 0, so it doubles as the count: 13 zv
  // comics and 21 tirn comics, the intro included. A comic added before END gets its picture name
  // without a change here.
  const auto zv_toons = static_cast<int32_t>(story_enum::zv_index::END);
  const auto zv_notes = static_cast<int32_t>(ns_story_note::story_note_enum::zv_index::END);
  const auto tirn_toons = static_cast<int32_t>(story_enum::tirn_index::END);
  // The three lists are comics, notes and events, in that order; a set without one of them passes
  // an empty list.
  build_part<zv::part_zv, zv::list>(*contents, "zv", ZV_ITEM,
                                    {pictures("zv_scene", zv_toons), pictures("zv_note", zv_notes), {}});
  build_part<tirn::part_tirn, tirn::list>(*contents, "tirn", TIRN_ITEM, {pictures("tirn_scene", tirn_toons), {}, {}});
  // The varo pictures run from "scene1" to "scene15", one for each index including
  // SCENE_13_PREVIEW. Their numbers therefore part from the template numbers of
  // story_mgr::get_path after the preview: position 13 holds picture "scene14", while the template
  // for index 13 is "scene13".
  build_part<varo::part_varo, varo::list>(
      *contents, "varo", VARO_ITEM,
      {pictures("scene", story_enum::END), pictures("note", ns_story_note::story_note_enum::END),
       pictures("event", EVENT_PICTURES)});
  // Added once the tree is complete, since init looks up the close button, tabs and parts in it.
  in_root.add_component<story_manage>();
}

constexpr ns_popup::popup_builder_row BUILDERS[] = {
    {ns_popup::popup_enum::index::STORY_MANAGE, build_story_manage},
};

}  // namespace

int register_story_manage_templates() {
  // The item paths are the same constants that build_part puts in each list's templates, so the
  // lists ask for the names registered here.
  return engine::register_template(ZV_ITEM, item_of<zv::item>(ITEM_SIZE, PIC_SIZE)) +
         engine::register_template(TIRN_ITEM, item_of<tirn::item>(GRID_ITEM_SIZE, GRID_PIC_SIZE)) +
         engine::register_template(VARO_ITEM, item_of<varo::item>(ITEM_SIZE, PIC_SIZE)) +
         ns_popup::register_popup_builders(BUILDERS);
}

}  // namespace ns_story
