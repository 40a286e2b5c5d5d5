/*
 * Shows the heroes defending a region as portraits in a horizontal list and opens the manage popup
 * for the player's own. defense::refresh chooses the records, the player's saved party for an own
 * region and the given list otherwise, and tags them with a team. list::make_items turns each
 * filled slot into an item, and the team then decides whether its portrait can be clicked. Records
 * given before the list is initialised are kept, and Init replays them.
 */
#include "guild/screens/region_defense.h"

#include "engine/game_object.h"
#include "engine/templates.h"
#include "engine/ui_button.h"
#include "engine/ui_graphic.h"
#include "engine/ui_rect_transform.h"
#include "frame/game_info_mgr.h"
#include "frame/scene_enum.h"
#include "frame/shared_enums.h"
#include "frame/util_mgr.h"
#include "guild/defence/guild_party_mgr.h"
#include "guild/rules/guild_stage_info_mgr.h"
#include "heroes/hero_info_mgr.h"
#include "heroes/hero_mgr.h"
#include "ui/list_view_scroller.h"
#include "ui/part_looks.h"
#include "ui/popup_links.h"
#include "ui/popup_templates.h"
#include "ui/popup_widgets.h"

namespace ns_guild::select::stage::defense {
namespace {
constexpr int32_t MY_TEAM = ns_team::team_enum::MY_TEAM;
constexpr int32_t ENEMY_TEAM = ns_team::team_enum::ENEMY_TEAM;
}  // namespace

bool item::init() {
  if (!ListViewItem::init()) return false;
  pic_ = ns_popup::find_widget<ns_pic::pic_hero>(owner(), "pic", TAG);
  if (auto* btn = owner()->get_component<engine::button>()) btn->add_on_click([this] { onClick(); });
  return true;
}

bool item::refresh() {
  ns_pic::pic_hero* portrait = pic_.get();
  if (!data_ || !portrait) return false;
  portrait->set_interactable(data_->team() == MY_TEAM);
  return portrait->set_info(static_cast<ns_pic::hero_index>(data_->party_data().hero_index_), -1,
                            static_cast<ns_team::team_enum::team_type>(data_->team()));
}

void item::onClick() {
  if (!data_ || data_->team() == ENEMY_TEAM) return;
  // Letting go after dragging the list would otherwise count as a click on the portrait under the
  // pointer.
  if (game_info_mgr::instance().is_scrolling() || ListView::ListViewScroller::is_scrolling()) return;
  // The record holds only a hero index, so the hero itself is looked up among the player's own; if
  // it is not there, the click does nothing, not even the sound.
  const auto hero = ns_unit::hero::hero_info_mgr_my::instance().get_item(
      static_cast<ns_unit::hero::hero_enum::index>(data_->party_data().hero_index_));
  if (!hero) return;
  ns_popup::links::play_click_sound();
  ns_unit::hero::hero_mgr::instance().show_manage(ns_scene::scene_enum::GUILD_BATTLE, hero.get());
}

bool list::Init() {
  if (!ListViewControllerUI_H::Init()) return false;
  if (is_reserved_) {
    is_reserved_ = false;
    make_items(party_list_reserved_, team_reserved_);
  }
  return true;
}

// Replaces the rows shown. False means the records were put aside, not lost; a second call before
// Init overwrites the first, so only the latest is replayed.
bool list::make_items(const ns_party::party_list& in_list, int32_t in_team) {
  if (!did_init()) {
    party_list_reserved_ = in_list;
    team_reserved_ = in_team;
    is_reserved_ = true;
    return false;
  }
  RecycleAll();
  // An index of -1 is a slot without a hero: valid records with heroes 4, -1 and 9 give two
  // portraits.
  for (const ns_party::party_data& record : in_list)
    if (record.is_valid() && record.hero_index_ != -1) AddDataItem(std::make_shared<item_data>(record, in_team));
  ViewUpdate(true);
  return true;
}

void defense::init() { list_ = ns_popup::find_widget<list>(owner(), "list", TAG); }

bool defense::refresh(const logic::enums::obj_list& in_obj_list) {
  // The owner's defence may come while the sub-tab was never shown.
  if (!list_) init();
  list* view = list_.get();
  if (!view || !in_obj_list || in_obj_list->size() < 2) return false;
  const int32_t stage = util_mgr::instance().convert_to_type<int32_t>(in_obj_list, 0, -1);
  // The pointer form of any_cast gives null on a type mismatch instead of throwing. The type must
  // match exactly, so a caller has to store a const party_list pointer; a non-const one counts as
  // no records.
  const auto* given = std::any_cast<const ns_party::party_list*>(&(*in_obj_list)[1]);
  std::optional<ns_party::party_list> records;
  if (given && *given) records = **given;
  int32_t team = ENEMY_TEAM;
  // For an own region the saved defence replaces whatever records came with the call, so none need
  // to be passed.
  if (guild_stage_info_mgr::instance().is_guild_my_region(stage)) {
    records = ns_guild_party::guild_party_mgr::instance().make_party_list(stage);
    team = MY_TEAM;
  }
  if (!records) return false;
  begin_refresh();
  return view->make_items(*records, team);
}

int register_item_template() {
  return engine::register_template(list::ITEM_TEMPLATE, [](engine::game_object& in_root) {
    in_root.add_component<engine::rect_transform>()->set_size_delta({110.0f, 130.0f});
    ns_ui::make_cell(*in_root.add_component<engine::image>())->set_raycast_target(true);
    auto* btn = in_root.add_component<engine::button>();
    engine::game_object* pic_obj = engine::create_object("pic", &in_root);
    pic_obj->add_component<engine::rect_transform>()->set_size_delta({100.0f, 100.0f});
    auto* portrait = engine::create_object("img_pic", pic_obj)->add_component<engine::image>();
    engine::text* name = ns_popup::build_text(*pic_obj, "txt_name")->get_component<engine::text>();
    auto* pic = pic_obj->add_component<ns_pic::pic_hero>();
    pic->set_img_pic(portrait);
    pic->set_txt_name(name, true);
    pic->set_btn(btn, true);
    // Added after the button and the portrait because item::init looks both of them up.
    in_root.add_component<item>();
  });
}

}  // namespace ns_guild::select::stage::defense
