/*
 * Shows a row of tappable slots for guild teams that hold buffs. slot_guild subscribes to the map
 * refresh event on awake, and each refresh destroys the old slots and builds new ones from the
 * buffs that scene_map_links supplies. The template must be registered before that, or refresh
 * gives up. A tap on a slot opens the overview for its team.
 */
#include "world_map/map_slot_guild.h"

#include "engine/templates.h"
#include "engine/ui_button.h"
#include "engine/ui_graphic.h"
#include "engine/ui_rect_transform.h"
#include "frame/atlas_mgr.h"
#include "frame/game_info_mgr.h"
#include "frame/log_mgr.h"
#include "frame/sound_helper.h"
#include "ui/layout_refresh.h"
#include "ui/ui_place.h"
#include "world_map/map_menu.h"
#include "world_map/map_mgr.h"
#include "world_map/scene_map_links.h"

namespace ns_scene_map {

void slot_guild_buff::awake() {
  engine::game_object* img = owner()->find_child("img_slot");
  img_slot_ = img ? img->get_component<engine::image>() : nullptr;
  engine::game_object* txt = owner()->find_child("txt");
  txt_ = txt ? txt->get_component<engine::text>() : nullptr;
  if (!txt_.get()) log_mgr::instance().log_error(TAG, "txt");
  if (auto* btn = get_component<engine::button>()) btn->add_on_click([this] { onClick(); });
}

bool slot_guild_buff::set_info(int32_t in_guild_type, const std::map<int32_t, float>& in_buffs) {
  // The checks come before any member is changed, so a refused call keeps the former team, symbol
  // and text.
  if (in_guild_type == -1 || in_buffs.empty()) return false;
  const std::string text = str_guild_buff(in_buffs, scene_map_links::instance().stat_name_brief);
  if (text.empty()) return false;
  guild_type_ = in_guild_type;
  const auto& symbol = scene_map_links::instance().guild_symbol_buff;
  // The symbol is optional: without the image or the link the slot still shows its text and counts
  // as filled.
  if (engine::image* img = img_slot_.get(); img && symbol)
    img->set_sprite(ns_atlas::atlas_mgr::instance().get_sprite(ns_atlas::atlas_enum::COMMON, symbol(in_guild_type)));
  if (engine::text* txt = txt_.get()) txt->set_text(text);
  return true;
}

void slot_guild_buff::onClick() {
  // A click that arrives while the map is being scrolled is dropped, with no sound and no
  // overview.
  if (game_info_mgr::instance().is_scrolling()) return;
  ns_sound::sound_helper::instance().play_effect_btn_click();
  const auto& overview = scene_map_links::instance().guild_show_buff_stage_overview;
  if (overview) overview(guild_type_);
}

void slot_guild::awake() {
  if (!engine::has_template(PATH_ITEM)) log_mgr::instance().log_error(TAG, "prefab_item");
  items_.clear();
  add_event();
  refresh();
}

bool slot_guild::add_event() {
  // Listens only when the base class accepts the call.
  if (!ComponentCustomCallback::add_event()) return false;
  listen(map::map_mgr::instance().event_map_refresh, this, &slot_guild::onMapRefresh);
  return true;
}

void slot_guild::dispose_items() {
  // A ref may no longer hold its slot, hence the null test. The owner is destroyed, not just the
  // component, so the whole slot object goes.
  for (const auto& slot : items_)
    if (slot_guild_buff* made = slot.get()) engine::destroy(made->owner());
  items_.clear();
}

int slot_guild::refresh() {
  if (!engine::has_template(PATH_ITEM)) return 0;
  // Clearing first keeps repeated refreshes from piling up slots. If the buff link is unset, the
  // list simply ends up empty and the result is still 1.
  dispose_items();
  const auto& buffs_of = scene_map_links::instance().guild_make_stage_buff_items;
  for (int32_t team = 0; team < TEAM_COUNT && buffs_of; ++team) {
    const std::map<int32_t, float> buffs = buffs_of(team);
    if (!buffs.empty()) add_item(team, buffs);
  }
  ::layout_refresh::dispatch_refresh();
  return 1;
}

int slot_guild::add_item(int32_t in_guild_type, const std::map<int32_t, float>& in_buffs) {
  engine::game_object* made = engine::instantiate(PATH_ITEM, owner());
  slot_guild_buff* slot = made ? made->get_component<slot_guild_buff>() : nullptr;
  // The object already exists when set_info decides, so a refusal has to destroy it again. Only
  // filled slots reach items_.
  if (!slot || !slot->set_info(in_guild_type, in_buffs)) {
    engine::destroy(made);
    return 0;
  }
  items_.emplace_back(slot);
  return 1;
}

namespace {

// One slot: the team's buff symbol on the left, its buff text beside it; the
// whole slot takes the tap.
constexpr engine::vec2 SLOT_SIZE{260.0f, 56.0f};
constexpr engine::vec2 SYMBOL_SIZE{44.0f, 44.0f};
constexpr float SLOT_GAP = 6.0f;
constexpr engine::color SLOT_COLOR{0.22f, 0.2f, 0.32f, 0.9f};

void build_slot(engine::game_object& in_root) {
  in_root.add_component<engine::rect_transform>()->set_size(SLOT_SIZE);
  in_root.add_component<engine::image>()->set_color(SLOT_COLOR);
  in_root.add_component<engine::button>();
  ns_ui::add_pinned(in_root, "img_slot", ns_ui::at::LEFT, {SLOT_GAP, 0.0f}, SYMBOL_SIZE)
      ->add_component<engine::image>();
  // Three gaps are taken off: before the symbol, between symbol and text, and after the text. That
  // gives 260 - 44 - 18 = 198.
  const float text_width = SLOT_SIZE.x - SYMBOL_SIZE.x - 3.0f * SLOT_GAP;
  auto* txt = ns_ui::add_pinned(in_root, "txt", ns_ui::at::RIGHT, {-SLOT_GAP, 0.0f}, {text_width, SLOT_SIZE.y})
                  ->add_component<engine::text>();
  txt->set_font_size(16);
  txt->set_alignment(engine::text_anchor::middle_left);
  for (const char* part : {"img_slot", "txt"}) ns_ui::make_decoration(*in_root.find_child(part));
  // Added last, after the children and the button that its awake looks up.
  in_root.add_component<slot_guild_buff>();
}

}  // namespace

int register_slot_guild_templates() { return engine::register_template(slot_guild::PATH_ITEM, build_slot); }

}  // namespace ns_scene_map
