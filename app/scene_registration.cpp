/*
 * Puts the client together: it clears what an earlier client in the same process left in the
 * shared managers, joins the subsystems through their links and gives the app one builder per
 * scene file. compose is the way in; it resets, attaches the network, calls register_scenes and
 * adds a listener that registers the templates depending on loaded tables. The builders registered
 * here run when a scene is opened. The login builder and the tool builders first make the services
 * that live on across scenes, and the other scenes built here rely on those being there already.
 */
#include "scene_registration.h"
#include "battle_look_templates.h"
#include "menu_figure_templates.h"
#include "bullet_templates.h"
#include "unit_model_templates.h"

#include "ability_links.h"
#include "frame_links.h"
#include "goods_links.h"
#include "equipment_links.h"
#include "chemistry_links.h"
#include "world_map_links.h"
#include "services_links.h"
#include "chat_links.h"
#include "shop_links.h"
#include "pick_shop_links.h"
#include "trophy_links.h"
#include "stage_select_links.h"
#include "hero_links.h"
#include "soldier_links.h"
#include "obj_make_links.h"
#include "blacksmith_links.h"
#include "login_view.h"
#include "map_view.h"
#include "tactics_links.h"
#include "card_links.h"
#include "card_screen_links.h"
#include "equipment_screen_links.h"
#include "party_links.h"
#include "equipment_equip_links.h"
#include "unit_links.h"
#include "ability_engine_links.h"
#include "hero_battle_links.h"
#include "battle_side_links.h"
#include "combat_links.h"
#include "skill_links.h"
#include "skill_kind_links.h"
#include "battle_kind_links.h"
#include "hero_screen_links.h"
#include "story_links.h"
#include "arena_links.h"
#include "tower_links.h"
#include "dungeon_links.h"
#include "dark_eye_links.h"
#include "battle_mode_links.h"
#include "guild_links.h"
#if CLIENT_TOOLS
#include "tools/map_tool/scene_map_tool.h"
#include "tools/op_tool/scene_op_tool.h"
#endif

#include <map>
#include <set>
#include <string>

#include "abilities/stat_detail_links.h"
#include "battle/stage_battle/battle_scene_build.h"
#include "battle/stage_battle/scene_game_build.h"
#include "battle_modes/dungeon_boss/scene_dungeon_boss_build.h"
#include "battle_modes/dark_eye/scene_dark_eye_build.h"
#include "battle_modes/pvp_basic/scene_pvp_basic_build.h"
#include "battle_modes/infinity_tower/scene_infinity_tower_build.h"
#include "battle_modes/dungeon_fire_mountain/scene_dungeon_fire_mountain_build.h"
#include "battle_modes/dungeon_martin/scene_dungeon_martin_build.h"
#include "battle_modes/dungeon_slime/scene_dungeon_slime_build.h"
#include "battle_modes/guild_battle/scene_guild_battle_build.h"
#include "battle_modes/guild_battle_monster/scene_guild_battle_monster_build.h"
#include "lobby/scene_lobby_build.h"
#include "world_map/map_ui_build.h"
#include "stories/comics/story_templates.h"
#include "stories/scenes/story_scene_build.h"
#include "stories/tutorials/script_registration.h"
#include "engine/app.h"
#include "engine/art_names.h"
#include "engine/game_object.h"
#include "engine/ui_event_system.h"
#include "frame/game_info_mgr.h"
#include "frame/game_mgr.h"
#include "frame/lang_mgr.h"
#include "frame/loading_obj_mgr.h"
#include "frame/loading_title.h"
#include "frame/login_loading.h"
#include "frame/resource_loader.h"
#include "frame/resource_objects.h"
#include "frame/save_data_mgr.h"
#include "frame/scene_enum.h"
#include "frame/scene_info.h"
#include "frame/scene_links.h"
#include "frame/scene_loading.h"
#include "frame/scene_login.h"
#include "frame/scene_mgr.h"
#include "frame/sound_loader.h"
#include "frame/sound_mgr.h"
#include "frame/startup_links.h"
#include "frame/time_updater.h"
#include "ui/loading_look.h"
#include "ui/popup_layers.h"
#include "ui/popup_setup.h"
#include "frame/timer.h"
#include "network/session_popup_templates.h"
#include "network/game_connect_startup.h"
#include "network/http_connect.h"
#include "network/session_startup.h"
#include "ui/tutorial_startup.h"
#include "network/user_account_popup_templates.h"
#include "network/login_startup.h"
#include "ui/esc_input_checker.h"
#include "ui/notice_until_read.h"
#include "ui/popup_mgr.h"
#include "ui/tutorial_info_mgr.h"
#include "ui/ui_raycast_mgr.h"

namespace client {

namespace {

// --- services that outlive every scene, made by the first scene once ------------

void make_persistent_services() {
  // Each service is made only while its instance() is still null, so coming back to the login
  // scene adds no second copy. A new service that outlives scenes needs the same kind of check.
  if (!ns_scene::scene_mgr::instance()) {
    engine::game_object* obj = engine::create_object("scene_mgr");
    obj->add_component<ns_scene::scene_mgr>();
  }
  // The look is built only on an object that was just made, so an existing loading object is not
  // decorated twice and a null from make_object is passed over.
  if (!loading_obj_mgr::instance())
    if (engine::game_object* loading = loading_obj_mgr::make_object()) ns_ui::build_loading_look(*loading);
  if (!ns_loader::resource_loader::instance()) ns_loader::create_resource_objects();
  // The time updater has no check of its own: it shares the timer's object and is made or skipped
  // together with it.
  if (!ns_timer::timer::instance()) {
    engine::game_object* obj = engine::create_object("timer");
    obj->add_component<ns_timer::timer>();
    obj->add_component<time_updater>();
  }
  // The event system is covered by the same check as the back key checker and sits on its object.
  // Adding it anywhere else would need a check of its own, or there could be two of them.
  if (!ns_input_checker::esc_input_checker::instance()) {
    engine::game_object* obj = engine::create_object("input");
    obj->add_component<ns_input_checker::esc_input_checker>();  // keeps itself across loads
    obj->add_component<engine::event_system>();
  }
}

// --- scene roots ---------------------------------------------------------------------

#if CLIENT_TOOLS
// Both tools ask before they save: the popups' services and layers, with the
// persistent input object holding the event system. The layers go on the
// tool's canvas, after its panels, so a question is drawn and tapped in front.
void build_op_tool() {
  make_persistent_services();
  ns_popup::build_popup_layers(ns_op_tool::build_scene_op_tool(false));
}

void build_map_tool() {
  make_persistent_services();
  ns_popup::build_popup_layers(ns_map_tool::build_scene_map_tool(false));
}
#endif

void build_login() {
  make_persistent_services();
  engine::game_object* root = engine::create_object("scene_login");
  engine::game_object* gauge = engine::create_object("loading_gauge", root);
  engine::game_object* title = engine::create_object("loading_title", gauge);
  engine::game_object* title_kr = engine::create_object("txt_title_kr", gauge);
  engine::game_object* debug = engine::create_object("txt_debug", gauge);
  auto* title_part = title->add_component<ns_scene_login::loading_title>();
  // login_loading receives its title part and both text objects as it is added, so they have to
  // exist before this line.
  gauge->add_component<ns_scene_login::login_loading>(title_part, title_kr, debug);
  build_login_view(*root, *gauge);
  ns_popup::build_popup_layers(root);
  // Added last, when the gauge, the login view and the popup layers are all in place under the
  // root, so the scene's own code finds them from its first moment.
  root->add_component<ns_scene_login::scene_login>(gauge);
}

// Makes neither the persistent services nor popup layers of its own; the services come from the
// scene that ran before it.
void build_loading() {
  engine::game_object* root = engine::create_object("scene_loading");
  root->add_component<ns_scene_loading::scene_loading>();
}

// The scenes whose subsystems fill them in; until then each is an empty root
// named after its file.
const std::map<std::string, engine::scene_builder, std::less<>>& scene_builders() {
  // Built on the first call and kept for later ones. The keys must equal the file names in the
  // scene table exactly: register_scenes walks the table and looks names up here, so an entry
  // under a name the table lacks is never registered, and a table name missing here falls back to
  // an empty scene.
  static const std::map<std::string, engine::scene_builder, std::less<>> builders{
      {"login", build_login},
      {"loading", build_loading},
      {"lobby", ns_scene_lobby::build_scene_lobby},
      {"map", build_map},
      {"game", ns_scene_game::build_scene_game},
      {"dungeon_boss", ns_scene_dungeon_boss::build_scene_dungeon_boss},
      {"dark_eye", ns_scene_dark_eye::build_scene_dark_eye},
      {"pvp_basic", ns_scene_pvp_basic::build_scene_pvp_basic},
      {"infinity_tower", ns_scene_infinity_tower::build_scene_infinity_tower},
      {"dungeon_slime", ns_scene_dungeon_slime::build_scene_dungeon_slime},
      {"dungeon_fire_mountain", ns_scene_dungeon_fire_mountain::build_scene_dungeon_fire_mountain},
      {"dungeon_martin", ns_scene_dungeon_martin::build_scene_dungeon_martin},
      {"guild_battle", ns_scene_guild_battle::build_scene_guild_battle},
      {"guild_battle_monster", ns_scene_guild_battle_monster::build_scene_guild_battle_monster},
      {"story", ns_story::build_scene_story},
      {"story_morvelane_1", ns_scene_story_ingame::build_scene_story_morvelane_1},
      {"story_morvelane_2", ns_scene_story_ingame::build_scene_story_morvelane_2},
      {"story_note_1", ns_scene_story_ingame::build_scene_story_note_1},
      {"story_as_revival_before", ns_scene_story_ingame::build_scene_story_as_revival_before},
      {"story_as_revival_after", ns_scene_story_ingame::build_scene_story_as_revival_after},
      {"story_moon", ns_scene_story_ingame::build_scene_story_moon},
      {"story_peter_as_1", ns_scene_story_ingame::build_scene_story_peter_as_1},
      {"story_peter_as_2", ns_scene_story_ingame::build_scene_story_peter_as_2},
      {"story_cinema_intro", ns_scene_story_ingame::build_scene_story_cinema_intro},
  };
  return builders;
}

// The name is captured by copy because the builder may run long after register_scenes has
// returned, and the table the name came from is a local there. Capturing a reference would leave
// it dangling.
engine::scene_builder empty_scene(const std::string& in_filename) {
  return [in_filename] { engine::create_object(in_filename); };
}

// --- links from the frame to the subsystems built so far ------------------------------

void connect_scene_links() {
  // These slots are filled before the first scene has made the back key checker, so reset_back_key
  // looks the checker up on each call and does nothing while there is none. The popup manager is
  // reached by reference and needs no such test.
  ns_scene::scene_links& links = ns_scene::scene_links::instance();
  links.reset_back_key = [] {
    if (auto* checker = ns_input_checker::esc_input_checker::instance()) checker->reset();
  };
  links.reset_popups = [] { ns_popup::popup_mgr::instance().reset(); };
}

void connect_startup_links() {
  ns_scene_login::startup_links& links = ns_scene_login::startup_links::instance();
  links.reset_ui_raycast = [] { ns_raycast::ui_raycast_mgr::instance().reset(); };
  // The startup code names tutorials by plain numbers; the cast to the tutorial index happens here
  // and in mark_tutorial_done, so both must go on using the same numbering.
  links.is_tutorial_done = [](int in_tutorial) {
    return ns_tutorial::tutorial_info_mgr::instance().is_exist(static_cast<ns_tutorial::tutorial_enum::index>(in_tutorial));
  };
  // Saved and reported to the server unless it was already marked.
  links.mark_tutorial_done = [](int in_tutorial) {
    ns_tutorial::tutorial_info_mgr::instance().push_data(static_cast<ns_tutorial::tutorial_enum::index>(in_tutorial),
                                                         true, true);
  };
}

// The stat detail popup names the battle scene the unit's stats are for.
void connect_battle_scene_links() {
  // Before the scene manager has been made the name is an empty string, so the popup gets a value
  // it can show in either case.
  ns_stat_detail::stat_detail_links::instance().scene_name = [](int32_t in_scene) {
    const ns_scene::scene_mgr* scenes = ns_scene::scene_mgr::instance();
    return scenes != nullptr ? scenes->str_name(in_scene) : std::string();
  };
}

}  // namespace

// The empty view means that there is no such tool. Without CLIENT_TOOLS that is the answer for
// every name, and the cast to void keeps the unused parameter from raising a warning.
std::string_view tool_scene(std::string_view in_tool) {
#if CLIENT_TOOLS
  if (in_tool == "map") return ns_map_tool::SCENE_NAME;
  if (in_tool == "op") return ns_op_tool::SCENE_NAME;
#endif
  (void)in_tool;
  return {};
}

// The links are filled before a scene is registered, so no builder registered here can run with
// them half joined. Several of these calls write to the same link object: the object making, party
// and pick shop links each fill slots of scene_map_links. They use different slots; if two calls
// assigned the same one, the later call would win without notice.
void register_scenes(engine::app& in_app) {
  connect_scene_links();
  connect_battle_scene_links();
  connect_startup_links();
  connect_frame_links();
  connect_ability_links();
  connect_tactics_links();
  connect_unit_links();
  connect_combat_links();
  ns_popup::install_popups();
  ns_network::connect_session_startup();
  ns_tutorial::connect_tutorial();
  ns_tutorial::register_tutorial_scripts();
  ns_network::connect_login_startup();
  ns_network::connect_game_connect();
  connect_goods_links();
  connect_equipment_links();
  connect_chemistry_links();
  connect_world_map_links();
  connect_hero_links();
  connect_card_links();
  connect_skill_links();
  connect_skill_kind_links();
  connect_equipment_equip_links();
  connect_soldier_links();
  connect_obj_make_links();
  connect_blacksmith_links();
  connect_battle_kind_links();
  connect_party_links();
  connect_ability_engine_links();
  connect_hero_battle_links();
  connect_battle_side_links();
  connect_stage_select_links();
  connect_hero_screen_links();
  ns_scene_game::set_menu_builder(fill_menu);
  connect_story_links();
  connect_services_links();
  connect_chat_links();
  connect_shop_links();
  connect_trophy_links();
  connect_card_screen_links();
  connect_arena_links();
  connect_tower_links();
  connect_dungeon_links();
  connect_dark_eye_links();
  connect_battle_mode_links();
  connect_guild_links();
  connect_equipment_screen_links();
  connect_pick_shop_links();
  ns_network::register_session_popup_templates();
  ns_network::register_user_account_popup_templates();
  // The table is needed only during this function. What the app keeps must therefore not point
  // into it.
  ns_scene::util_scene_info table;
  table.init();
  std::set<std::string, std::less<>> registered;
  for (int index = 0; index < ns_scene::scene_enum::END; ++index) {
    // A number without a row gives null and is skipped before its file name is read. insert
    // answers false for a name already seen, so the first row with a file name registers it and
    // later rows sharing it are passed over: four rows with one file lead to one registration.
    const ns_scene::scene_info* row = table.get_item(index);
    // The four dark-eye scenes share one file.
    if (!row || !registered.insert(row->filename()).second) continue;
    // A scene without a builder is still registered, with a bare root object, so opening it is
    // possible for each row of the table.
    const auto found = scene_builders().find(row->filename());
    in_app.register_scene(row->filename(),
                          found != scene_builders().end() ? found->second : empty_scene(row->filename()));
  }
#if CLIENT_TOOLS
  // Developer scenes outside the table: only --tool map and --tool op open them.
  in_app.register_scene(ns_map_tool::SCENE_NAME, build_map_tool);
  in_app.register_scene(ns_op_tool::SCENE_NAME, build_op_tool);
#endif
}

// The resets must stay ahead of attach and register_scenes, because they act on managers shared by
// the whole process. Placed after them, a reset could wipe what was just set up for this app. A
// manager that gains state tied to one client needs its reset in this first part too.
void compose(engine::app& in_app) {
  // The popups of a client composed before (a test's earlier app) are gone with it.
  ns_popup::popup_mgr::instance().start_clean();
  ns_notice::notice_until_read::instance().reset();
  // Its clock starts again at 0: an earlier client's last pick or buy must not throttle the first one here.
  game_mgr::instance().reset_action_time();
  // Its login loads the texts from its content, as a new program does.
  lang_mgr::instance().start_clean();
  // A new program has nothing queued: an earlier client's unanswered requests (to its server) are dropped.
  lib_network::http_connect::instance().reset(false);
  // Comes after the reset above, so the queue is already empty when the connection is tied to the
  // new app.
  lib_network::http_connect::instance().attach(in_app);
  register_scenes(in_app);
  engine::register_picture_names({std::string(ns_scene_lobby::BACKDROP_PICTURE), std::string(ns_scene_map::GROUND_PICTURE)});
  // The unit and projectile templates, the menu figures and the battle's looks follow the tables, which load in
  // the login scene.
  in_app.add_scene_listener([](const std::string&) {
    // These calls run for each scene the app announces, not once, so each has to bear being
    // repeated. The menu figures, for example, skip a path that already has a template: while no
    // rows are loaded they register nothing, the first announcement after loading adds them, and
    // later ones add only what is new.
    register_unit_model_templates();
    register_bullet_templates();
    register_menu_figure_templates();
    register_battle_look_templates();
  });
}

}  // namespace client
