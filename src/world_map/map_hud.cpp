/*
 * Drives the buttons laid over the story map and the guild map, and the marker that stands at the
 * edge of the view while the current stage is out of sight. hud_abstract wakes by running init,
 * add_event and reset, then binds the shared buttons; hud and hud_guild supply those three steps
 * for their own parts. Clicks end in a callback from scene_map_links, a popup, a scene change or a
 * move of the map, and some also move a tutorial on. util_current_stage works out the marker's
 * place, from the camera's rectangle if there is one and otherwise from the screen.
 */
#include "world_map/map_hud.h"

#include <algorithm>
#include <vector>

#include "engine/ui_button.h"
#include "engine/ui_canvas.h"
#include "engine/ui_rect_transform.h"
#include "engine/ui_screen.h"
#include "frame/game_event_mgr.h"
#include "frame/game_info_mgr.h"
#include "frame/lang_mgr.h"
#include "frame/loading_mgr.h"
#include "frame/log_mgr.h"
#include "frame/scene_enum.h"
#include "frame/scene_mgr.h"
#include "frame/sound_helper.h"
#include "frame/time_mgr.h"
#include "frame/timer.h"
#include "goods/text_fill.h"
#include "ui/camera_mgr.h"
#include "ui/popup_mgr.h"
#include "ui/tutorial_mgr.h"
#include "world_map/map_mgr.h"
#include "world_map/scene_map_links.h"

namespace ns_scene_map {

namespace {

using tuto = ns_tutorial::tutorial_enum;
using popup_index = ns_popup::popup_enum::index;

// The warehouse pages the HUD opens.
constexpr int32_t WAREHOUSE_REWARD_BOX = 1;
constexpr int32_t WAREHOUSE_OBJ_MAKE = 2;
// Given to the dungeon popup's callback while the matching tutorial plays; otherwise it gets -1.
constexpr int32_t DUNGEON_BOSS_SCENE = 6;
constexpr int32_t DUNGEON_SLIME_SCENE = 16;

scene_map_links& links() { return scene_map_links::instance(); }

void click_sound() { ns_sound::sound_helper::instance().play_effect_btn_click(); }

engine::game_object* find_ref(const engine::game_object* in_root, std::string_view in_name, std::string_view in_tag) {
  engine::game_object* found = in_root->find_child(in_name);
  if (!found) log_mgr::instance().log_error(in_tag, in_name);
  return found;
}

// Unlike find_ref this stays silent when the child or its button is missing, so the shared list of
// buttons can be bound on a HUD that has only some of them.
void on_click(const engine::game_object* in_root, std::string_view in_name, std::function<void()> in_handler) {
  engine::game_object* obj = in_root->find_child(in_name);
  if (auto* btn = obj ? obj->get_component<engine::button>() : nullptr) btn->add_on_click(std::move(in_handler));
}

bool show_popup(popup_index in_index) { return ns_popup::popup_mgr::instance().show(in_index, nullptr); }

// -1 stands for no guild, and is also the answer while the callback is not linked.
int32_t my_team() { return links().guild_my_team ? links().guild_my_team() : -1; }

bool point_at(const engine::game_object* in_button, float in_inset) {
  ns_tutorial::tutorial_mgr& tutorials = ns_tutorial::tutorial_mgr::instance();
  // A button that is hidden, itself or through a parent, counts as missing. The tutorial is then
  // ended instead of being left waiting for a click that cannot come.
  if (in_button && in_button->active_in_hierarchy() && tutorials.next_step_using_obj(in_button, in_inset)) return true;
  tutorials.end(false);
  return false;
}

}  // namespace

// --- the common buttons ----------------------------------------------------------------

void hud_abstract::awake() {
  // init goes first, because reset and the event handlers work on the references it finds.
  init();
  add_event();
  reset();
  const engine::game_object* root = owner();
  on_click(root, "btn_option", [this] { onOptionClick(); });
  on_click(root, "btn_warehouse", [this] { onWarehouseClick(); });
  on_click(root, "btn_party", [this] { onPartyClick(); });
  on_click(root, "btn_lobby", [this] { onLobbyClick(); });
  on_click(root, "btn_chat", [this] { onChatClick(); });
  on_click(root, "btn_guild_board", [this] { onGuildBoardClick(); });
  on_click(root, "btn_event", [this] { onEventClick(); });
  on_click(root, "btn_album", [this] { onAlbumClick(); });
  on_click(root, "btn_message", [this] { onMessageClick(); });
  on_click(root, "btn_mission", [this] { onMissionClick(); });
}

void hud_abstract::onOptionClick() {
  click_sound();
  show_popup(popup_index::OPTION);
}

void hud_abstract::onWarehouseClick() {
  if (links().warehouse_show_manage) links().warehouse_show_manage(WAREHOUSE_REWARD_BOX, 1);
  click_sound();
}

void hud_abstract::onPartyClick() {
  click_sound();
  const ns_scene::scene_mgr* scenes = ns_scene::scene_mgr::instance();
  // The callback needs the battle scene whose party is meant, so without a scene manager only the
  // sound is played.
  if (scenes && links().party_show_manage) links().party_show_manage(scenes->current_battle_scene_index_for_party());
}

void hud_abstract::onLobbyClick() {
  click_sound();
  if (ns_scene::scene_mgr* scenes = ns_scene::scene_mgr::instance())
    scenes->change_scene(ns_scene::scene_enum::LOBBY, true, true, true);
}

void hud_abstract::onChatClick() {
  click_sound();
  show_popup(popup_index::CHAT);
}

void hud_abstract::onGuildBoardClick() {
  // A player without a guild is asked to register and does not get the board.
  if (my_team() == -1) {
    show_guild_register_popup();
    return;
  }
  click_sound();
  if (links().guild_show_board) links().guild_show_board();
}

void hud_abstract::onEventClick() {
  click_sound();
  if (links().attendance_show_notice) links().attendance_show_notice();
}

void hud_abstract::onObjMakeClick() {
  if (links().warehouse_show_manage) links().warehouse_show_manage(WAREHOUSE_OBJ_MAKE, 0);
  click_sound();
  // The warehouse page is asked for first, so the tutorial's next step starts after that call.
  ns_tutorial::tutorial_mgr::instance().next_step_if_playing({tuto::OBJ_MAKE_2});
}

void hud_abstract::onAlbumClick() {
  click_sound();
  show_popup(popup_index::ALBUM);
}

void hud_abstract::onMessageClick() {
  click_sound();
  show_popup(popup_index::MESSAGE_BOX);
}

void hud_abstract::onMissionClick() {
  click_sound();
  show_popup(popup_index::MISSION_MANAGE);
}

bool hud_abstract::show_guild_register_popup() {
  const lang_mgr& lang = lang_mgr::instance();
  logic::enums::callback_with_obj on_register;
  subscription handle = on_register.connect([](const logic::enums::obj_list&) {
    // Asked again at the moment of the confirmation, because the player may have joined a guild
    // while the popup stood open.
    if (my_team() == -1 && links().guild_enable_get) links().guild_enable_get(guild_enable::SHOW_REGISTER, -1);
  });
  return ns_popup::popup_mgr::instance().show_common_confirm_popup(
      lang.get_text("GUILD"), lang.get_text("GUILD_BOARD_ERROR_JOIN"), on_register, nullptr, {}, nullptr,
      lang.get_text("REGISTER"), true);
}

// Starts the fade and leaves the change itself to a timer, so in_then runs MODE_CHANGE_DELAY later
// and not before this returns. Whatever in_then captures has to stay valid until then; the callers
// here capture nothing.
void hud_abstract::start_mode_change(std::function<void()> in_then) {
  game_event_mgr::instance().dispatch_move_tween_start(false, false);
  loading_mgr::instance().show_transition_tween(MODE_CHANGE_FADE);
  if (ns_timer::timer* timers = ns_timer::timer::instance())
    timers->start_using_sec(
        ns_timer::timer_enum::MODE_CHANGE, MODE_CHANGE_DELAY, true,
        [alive = listener_life().state(), then = std::move(in_then)](const logic::enums::obj_list&) {
          // The timer may fire after this HUD is gone. The lambda therefore holds the life state
          // and not the HUD, and drops the change when that state says the HUD has ended.
          if (*alive) then();
        },
        nullptr, true);
}

// --- the current-stage marker's figure ---------------------------------------------

void current_stage::awake() {
  engine::game_object* unit = find_ref(owner(), "unit", TAG);
  unit_ = unit ? unit->get_component<ns_unit::unit_ui>() : nullptr;
  // The figure is there to be looked at, so its own button is switched off.
  if (ns_unit::unit_ui* view = unit_.get()) view->set_btn_interactable(false);
}

// --- the story map's HUD ---------------------------------------------------------------

void hud::init() {
  // References are kept for the parts that are later shown, hidden or pointed at by a tutorial;
  // the other buttons only get a click handler.
  const engine::game_object* root = owner();
  obj_current_stage_ = find_ref(root, "obj_current_stage", TAG);
  btn_pvp_ = find_ref(root, "btn_pvp", TAG);
  btn_dungeon_ = find_ref(root, "btn_dungeon", TAG);
  btn_obj_make_ = find_ref(root, "btn_obj_make", TAG);
  btn_guild_ = find_ref(root, "btn_guild", TAG);
  on_click(root, "btn_pvp", [this] { onPvpClick(); });
  on_click(root, "btn_dungeon", [this] { onDungeonClick(); });
  on_click(root, "btn_dark_eye", [this] { onDarkEyeClick(); });
  on_click(root, "btn_infinity_tower", [this] { onInfinityTowerClick(); });
  on_click(root, "btn_obj_make", [this] { onObjMakeClick(); });
  on_click(root, "btn_guild", [this] { onGuildModeClick(); });
  on_click(root, "btn_story", [this] { onStoryClick(); });
  on_click(root, "obj_current_stage", [this] { onCurrentStageMoveClick(); });
}

int hud::reset() {
  // The marker stays hidden until event_current_stage_pos_find gives it a place.
  set_visible_current_stage(false);
  return 1;
}

bool hud::add_event() {
  if (!ComponentCustomCallback::add_event()) return false;
  listen(game_event_mgr::instance().event_current_stage_pos_find, this, &hud::onCurrentStagePosFind);
  listen(ns_tutorial::tutorial_mgr::instance().event_state_change, this, &hud::onTutoStateChange);
  return true;
}

bool hud::set_visible_current_stage(bool in_visible) {
  engine::game_object* marker = obj_current_stage_.get();
  if (!marker) return false;
  marker->set_active(in_visible);
  return true;
}

void hud::onPvpClick() {
  click_sound();
  if (links().pvp_show_select_popup) links().pvp_show_select_popup(-1);
  ns_tutorial::tutorial_mgr::instance().next_step_if_playing({tuto::PVP_BASIC_2});
}

void hud::onDungeonClick() {
  click_sound();
  // Read before the popup opens and before the tutorial moves on, since the scene depends on the
  // step being played. During DUNGEON_SLIME the popup gets 16, during DUNGEON_BOSS_2 it gets 6,
  // and otherwise -1.
  const tuto::index current = ns_tutorial::tutorial_mgr::instance().current_type();
  int32_t scene = -1;
  if (current == tuto::DUNGEON_BOSS_2) scene = DUNGEON_BOSS_SCENE;
  if (current == tuto::DUNGEON_SLIME) scene = DUNGEON_SLIME_SCENE;
  if (links().dungeon_show_select_popup) links().dungeon_show_select_popup(scene);
  ns_tutorial::tutorial_mgr::instance().next_step_if_playing({tuto::DUNGEON_SLIME, tuto::DUNGEON_BOSS_2});
}

void hud::onDarkEyeClick() {
  click_sound();
  if (links().dark_eye_show_select_popup) links().dark_eye_show_select_popup(-1);
}

void hud::onInfinityTowerClick() {
  click_sound();
  if (links().infinity_tower_show_select_popup) links().infinity_tower_show_select_popup();
}

void hud::onStoryClick() {
  click_sound();
  if (links().story_show_manage) links().story_show_manage();
}

void hud::onGuildModeClick() {
  click_sound();
  // Members go to the guild map behind a fade. Others are sent straight to registration, and only
  // that path moves the registration tutorial on.
  if (my_team() != -1) {
    start_mode_change([] {
      // The callback is looked up when the timer fires, not when the button is clicked.
      if (links().guild_enable_get) links().guild_enable_get(guild_enable::MODE_ON, -1);
    });
    return;
  }
  if (links().guild_enable_get) links().guild_enable_get(guild_enable::SHOW_REGISTER, -1);
  ns_tutorial::tutorial_mgr::instance().next_step_if_playing({tuto::GUILD_REGISTER_2});
}

void hud::onCurrentStageMoveClick() {
  const int32_t current = map::map_mgr::instance().recent_play_stage_index();
  // With no recent stage there is nowhere to move to, and the marker is left as it is.
  if (current < 0) return;
  // The map is about to move to the stage, so the marker goes at once; the next position event
  // decides afresh whether it is needed.
  set_visible_current_stage(false);
  map::map_mgr::instance().dispatch_move_to_stage(current, CURRENT_STAGE_MOVE_TIME);
}

void hud::onCurrentStagePosFind() { util_current_stage().find_current_stage_pos(obj_current_stage_.get()); }

void hud::onTutoStateChange(tuto::state::value in_state, const std::any&) {
  // Without this test a hidden HUD would find its buttons inactive, and point_at would end the
  // running tutorial.
  if (!is_active_and_enabled()) return;
  switch (in_state) {
    case tuto::state::FIND_BATTLE_BTN: {
      const tuto::index current = ns_tutorial::tutorial_mgr::instance().current_type();
      // During BATTLE_START and CARD_FREE the PvP button is not the one to point at, so the state
      // is left alone and the tutorial is not ended.
      if (current != tuto::BATTLE_START && current != tuto::CARD_FREE) point_at(btn_pvp_.get(), 10.0f);
      return;
    }
    case tuto::state::FIND_DUNGEON_BTN: point_at(btn_dungeon_.get(), 10.0f); return;
    case tuto::state::FIND_OBJ_MAKE_BTN: point_at(btn_obj_make_.get(), 20.0f); return;
    case tuto::state::FIND_GUILD_BTN: point_at(btn_guild_.get(), 20.0f); return;
    default: return;
  }
}

// --- the guild map's HUD -----------------------------------------------------------------

void hud_guild::init() {
  engine::game_object* txt = find_ref(owner(), "txt_battle_cooltime", TAG);
  txt_battle_cooltime_ = txt ? txt->get_component<engine::text>() : nullptr;
  on_click(owner(), "btn_story_mode", [this] { onStoryModeClick(); });
}

int hud_guild::reset() {
  // The cooldown text stays hidden until a refresh brings at least one second.
  if (engine::text* txt = txt_battle_cooltime_.get()) txt->owner()->set_active(false);
  return 1;
}

bool hud_guild::add_event() {
  if (!ComponentCustomCallback::add_event()) return false;
  listen(scene_map_events::instance().event_battle_cooltime_refresh, this, &hud_guild::onBattleCooltimeRefresh);
  return true;
}

void hud_guild::onStoryModeClick() {
  click_sound();
  start_mode_change([] {
    if (links().guild_set_mode) links().guild_set_mode(false, true, false);
  });
}

void hud_guild::onBattleCooltimeRefresh(int32_t in_seconds) {
  engine::text* txt = txt_battle_cooltime_.get();
  if (!txt) return;
  // Zero and negative times hide the text; 1 is the last value shown.
  if (in_seconds < 1) {
    txt->owner()->set_active(false);
    return;
  }
  // The text is filled before the object is switched on, so it does not appear with the previous
  // time.
  txt->set_text(ns_goods::filled_text(lang_mgr::instance().get_text("GUILD_ATTACK_COOLTIME_DESC"),
                                      ns_time::time_mgr::instance().time_to_str_num2(in_seconds)));
  txt->owner()->set_active(true);
}

// --- the guild board button ------------------------------------------------------------------

void btn_guild_board::awake() {
  obj_alarm_ = find_ref(owner(), "obj_alarm", TAG);
  if (engine::game_object* mark = obj_alarm_.get()) mark->set_active(false);
  add_event();
}

bool btn_guild_board::add_event() {
  if (!ComponentCustomCallback::add_event()) return false;
  listen(scene_map_events::instance().event_board_count_refresh, this, &btn_guild_board::onBoardCountRefresh);
  return true;
}

void btn_guild_board::onBoardCountRefresh(int32_t in_count) {
  engine::game_object* mark = obj_alarm_.get();
  if (!mark) return;
  // Any difference from the stored count lights the mark, not just a rise. With 5 stored, a count
  // of 6 or 4 shows it, while 5 and 0 do not.
  mark->set_active(in_count >= 1 && in_count != game_info_mgr::instance().guild_board_count());
}

// --- the current-stage marker ------------------------------------------------------------------

std::optional<engine::vec2> util_current_stage::place(engine::vec2 in_stage, const ns_rect::rect& in_camera,
                                                      float in_unit) {
  const float x = in_stage.x;
  const float y = in_stage.y;
  // The edges count as inside. No value means the stage is in view and needs no marker.
  if (in_camera.left() <= x && x <= in_camera.right() && in_camera.bottom() <= y && y <= in_camera.top())
    return std::nullopt;
  // Both axes are clamped, even if the stage is outside on only one. With a view from 0 to 100,
  // side margins of 10 and in_unit 1, x = 150 becomes 90 and x = 40 stays. std::clamp needs its
  // low bound at or below its high one, so the view has to be larger than its two margins
  // together.
  return engine::vec2{std::clamp(x, in_camera.left() + MARGIN_LEFT * in_unit, in_camera.right() - MARGIN_RIGHT * in_unit),
                      std::clamp(y, in_camera.bottom() + MARGIN_BOTTOM * in_unit, in_camera.top() - MARGIN_TOP * in_unit)};
}

int util_current_stage::find_current_stage_pos(engine::game_object* in_marker) const {
  const engine::game_object* stage = map::map_mgr::instance().transform_current_stage();
  // 0 means nothing could be decided, and the marker keeps its place and visibility; 1 means it
  // was placed or hidden.
  if (!in_marker || !stage) return 0;
  std::optional<engine::vec2> placed;
  // With a camera, the stage's position is compared with the camera's rectangle directly and the
  // result is used as it comes. The step aside from the buttons belongs to the screen path only.
  if (const std::optional<ns_rect::rect> camera = ns_camera::camera_mgr::instance().camera_rect()) {
    const engine::vec3 pos = stage->position();
    placed = place({pos.x, pos.y}, *camera);
  } else if (!place_on_screen(*stage, *in_marker, placed)) {
    return 0;
  }
  // Only x and y are replaced; z is kept, so the marker stays at its depth.
  if (placed) in_marker->set_position({placed->x, placed->y, in_marker->position().z});
  // An empty place hides the marker, because the stage itself can be seen.
  in_marker->set_active(placed.has_value());
  return 1;
}

namespace {

// A rectangle in world space.
struct world_box {
  float left = 0.0f, bottom = 0.0f, right = 0.0f, top = 0.0f;
  // Grows this box to the smallest one that holds both.
  void join(const world_box& in_other) {
    left = std::min(left, in_other.left);
    bottom = std::min(bottom, in_other.bottom);
    right = std::max(right, in_other.right);
    top = std::max(top, in_other.top);
  }
};

world_box box_of(const engine::rect_transform& in_rect) {
  const auto corners = in_rect.world_corners();
  // Starts at a real corner and not at the zero box, which would pull the world's origin into the
  // result. Taking minimum and maximum makes the order of the corners irrelevant.
  world_box box{corners[0].x, corners[0].y, corners[0].x, corners[0].y};
  for (const engine::vec3& c : corners) box.join({c.x, c.y, c.x, c.y});
  return box;
}

// What a HUD button shows: its face and its shown parts (a badge stands out of its corner).
world_box reach_of(const engine::game_object& in_button, const engine::rect_transform& in_rect) {
  // Goes one level deep: a button's direct children count, their own children do not.
  world_box reach = box_of(in_rect);
  for (const engine::game_object* part : in_button.children())
    if (const auto* rect = part->get_component<engine::rect_transform>(); rect && part->active_in_hierarchy())
      reach.join(box_of(*rect));
  return reach;
}

}  // namespace

// The marker at the edge must not cover a HUD button's caption or badge: it
// steps aside from the buttons' columns towards the screen's middle.
engine::vec2 util_current_stage::clear_of_buttons(const engine::game_object& in_marker, engine::vec2 in_at,
                                                  float in_middle_x, float in_gap) {
  const auto* marker_rect = in_marker.get_component<engine::rect_transform>();
  // Without a rectangle there is no size to test, and without a parent there are no neighbours, so
  // the point goes back unchanged.
  if (!marker_rect || !in_marker.parent()) return in_at;
  const world_box own = box_of(*marker_rect);
  // in_at is taken as the marker's centre, hence the half sizes.
  const float half_w = (own.right - own.left) / 2.0f, half_h = (own.top - own.bottom) / 2.0f;
  for (const engine::game_object* part : in_marker.parent()->children()) {
    const auto* rect = part->get_component<engine::rect_transform>();
    // Only shown siblings that carry a button can push the marker.
    if (part == &in_marker || !rect || !part->active_in_hierarchy() || !part->get_component<engine::button>()) continue;
    const world_box reach = reach_of(*part, *rect);
    // Being clear on one side is enough. Touching at exactly the gap counts as apart, so a place
    // just beside a button is accepted. With half_w 20 and gap 5, a marker at x = 85 is apart from
    // a button that ends at 60, since 85 - 20 - 5 = 60.
    const bool apart = in_at.x + half_w + in_gap <= reach.left || in_at.x - half_w - in_gap >= reach.right ||
                       in_at.y + half_h + in_gap <= reach.bottom || in_at.y - half_h - in_gap >= reach.top;
    if (apart) continue;
    // Only x changes, and each later button is tested against the moved x. With the middle at 400,
    // half_w 20 and gap 5, a button from 0 to 60 sends the marker right to 60 + 5 + 20 = 85, and
    // one from 740 to 800 sends it left to 740 - 5 - 20 = 715. A button centred exactly on the
    // middle sends it left.
    in_at.x = (reach.left + reach.right) / 2.0f < in_middle_x ? reach.right + in_gap + half_w
                                                             : reach.left - in_gap - half_w;
  }
  return in_at;
}

// The map is drawn on a canvas of its own with no camera: its view is the
// screen. The stage is read in screen points through its canvas, placed
// with the margins in the marker canvas's points, and put back into the
// marker canvas's world.
bool util_current_stage::place_on_screen(const engine::game_object& in_stage, const engine::game_object& in_marker,
                                         std::optional<engine::vec2>& out_placed) {
  const auto* stage_canvas = in_stage.get_component_in_parent<engine::canvas>(true);
  const auto* marker_canvas = in_marker.get_component_in_parent<engine::canvas>(true);
  // Without both canvases the two positions cannot be compared; false makes the caller leave the
  // marker alone.
  if (!stage_canvas || !marker_canvas) return false;
  const engine::vec3 pos = in_stage.position();
  const engine::vec2 at = stage_canvas->world_to_screen({pos.x, pos.y});
  const engine::vec2 screen = engine::screen_size();
  // The margins are in units but the clamp below works in screen points, so a unit is turned into
  // canvas units and then scaled. At 100 canvas units per unit and a scale factor of 2, a margin
  // of 1 would take 200 points.
  const float unit = CANVAS_UNITS_PER_UNIT * marker_canvas->scale_factor();
  // The view is the whole screen, with zero at its left and bottom edges.
  out_placed = place(at, ns_rect::rect(0.0f, screen.x, screen.y, 0.0f), unit);
  // This is success too: the stage is on the screen, and the empty place tells the caller to hide
  // the marker.
  if (!out_placed) return true;
  const float gap = MARGIN_GAP * marker_canvas->scale_factor();
  const float middle = marker_canvas->screen_to_world({screen.x / 2.0f, screen.y / 2.0f}).x;
  // The point is converted to world space before the buttons are tested, because clear_of_buttons
  // measures them by their world corners. The middle is converted for the same reason.
  out_placed = clear_of_buttons(in_marker, marker_canvas->screen_to_world(*out_placed), middle, gap);
  return true;
}

}  // namespace ns_scene_map
