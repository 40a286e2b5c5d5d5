#include "battle_look_templates.h"

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <type_traits>

#include "arena/dark_eye/dark_eye_mgr.h"
#include "arena/dungeon/dungeon_mgr.h"
#include "battle/frame/reward_ingame.h"
#include "battle_modes/dungeon_boss/scene_dungeon_boss.h"
#include "battle_modes/dungeon_fire_mountain/scene_dungeon_fire_mountain.h"
#include "battle_modes/dungeon_martin/scene_dungeon_martin.h"
#include "battle_modes/infinity_tower/scene_infinity_tower.h"
#include "battle_modes/pvp_basic/scene_pvp_basic.h"
#include "combat/buff_mgr.h"
#include "combat/effect_abstract.h"
#include "combat/effect_factory.h"
#include "combat/effect_mgr.h"
#include "combat/particle_factory.h"
#include "combat/particle_mgr.h"
#include "combat/particle_world.h"
#include "engine/game_object.h"
#include "engine/particle_system.h"
#include "engine/physics.h"
#include "engine/renderer.h"
#include "engine/skeleton_animation.h"
#include "engine/templates.h"
#include "engine/art_names.h"
#include "engine/ui_art_frame.h"
#include "engine/ui_graphic.h"
#include "engine/ui_rect_transform.h"
#include "frame/scene_enum.h"
#include "ui/picture_template.h"
#include "ui/tween_alpha.h"
#include "ui/ui_place.h"
#include "units/buff_factory.h"
#include "units/buff_icons.h"
#include "units/monster_local_data.h"
#include "world_map/map_mgr.h"
#include "world_map/stage_data_mgr.h"

namespace client {

namespace {

using builder = std::function<void(engine::game_object&)>;

constexpr const char* EFFECT_SKELETON = "battle_effect";
constexpr const char* BUFF_SKELETON = "buff_icon";
constexpr std::string_view REAL = "/real/";
constexpr std::string_view OVERVIEW = "/overview/";
constexpr std::string_view FIELD = "/field/";
constexpr std::string_view DROPS = "prefab/reward/ingame/";
constexpr const char* DROP_KINDS[] = {"normal", "hero_free", "equipment_free", "equipment_hidden", "card_free",
                                      "equipment_hidden_random"};
// Behind the units (their bodies sort at 0), the ground over the sky; the
// patches of hits and particles over the units.
constexpr int SKY_ORDER = -20;
constexpr int GROUND_ORDER = -10;
constexpr int PATCH_ORDER = 5;
// The sky and the ground strip span every mode's field (x from 0, up to
// three common fields long) and the view above and below it; the horizon
// lies just above where ground units stand (y up to 0.6).
constexpr float SPAN_LEFT = -20.0f;
constexpr float SPAN_RIGHT = 140.0f;
constexpr float HORIZON = 1.0f;
constexpr float SKY_TOP = 12.0f;
constexpr float GROUND_BOTTOM = -12.0f;
constexpr float EFFECT_PATCH = 0.5f;
constexpr float PARTICLE_PATCH = 0.3f;
constexpr float PARTICLE_SECONDS = 0.4f;
constexpr float DROP_PATCH = 0.4f;
// A buff icon: a small patch over its frame, the slow's percent beside it in
// hundredths of a world unit, as the unit's name is.
constexpr float BUFF_PATCH = 0.3f;
constexpr float BUFF_TEXT_SCALE = 0.01f;
constexpr engine::vec2 BUFF_TEXT_SIZE{100.0f, 30.0f};
constexpr int BUFF_TEXT_FONT = 18;
// Overview pictures: the sky over the upper part of the picture, the ground below.
constexpr float OVERVIEW_HORIZON = 0.45f;
// A background picture's width to its height where it is laid side by side.
constexpr float LANDSCAPE_ASPECT = 2.0f;

bool has(std::string_view in_path, std::string_view in_part) { return in_path.find(in_part) != std::string_view::npos; }

// A colour of the name's own, mixed toward the base, so neighbouring
// stages differ a little while every sky reads as sky.
engine::color tinted(engine::color in_base, std::string_view in_name) {
  const size_t h = std::hash<std::string_view>{}(in_name);
  const auto vary = [h](int in_shift) { return (static_cast<float>((h >> in_shift) & 0xff) / 255.0f - 0.5f) * 0.16f; };
  return {std::clamp(in_base.r + vary(0), 0.0f, 1.0f), std::clamp(in_base.g + vary(8), 0.0f, 1.0f),
          std::clamp(in_base.b + vary(16), 0.0f, 1.0f), 1.0f};
}

// What an effect shows, told by its file's name.
enum class effect_kind { dead, heal, thunder, text, hit };

effect_kind kind_of_effect(std::string_view in_file) {
  if (has(in_file, "dead")) return effect_kind::dead;
  if (has(in_file, "heal")) return effect_kind::heal;
  if (has(in_file, "thunder") || has(in_file, "lightning")) return effect_kind::thunder;
  if (has(in_file, "miss") || has(in_file, "bubble") || has(in_file, "talk")) return effect_kind::text;
  return effect_kind::hit;
}

engine::color effect_color(std::string_view in_file) {
  switch (kind_of_effect(in_file)) {
    case effect_kind::dead: return {0.35f, 0.55f, 1.0f, 0.9f};
    case effect_kind::heal: return {0.4f, 1.0f, 0.5f, 0.9f};
    case effect_kind::thunder: return {1.0f, 0.95f, 0.35f, 0.9f};
    case effect_kind::text: return {0.95f, 0.95f, 0.95f, 0.9f};
    case effect_kind::hit: break;
  }
  return {1.0f, 0.55f, 0.15f, 0.9f};
}

// The art set's figure of the effect (its halo frames).
std::string effect_figure(std::string_view in_file) {
  switch (kind_of_effect(in_file)) {
    case effect_kind::dead: return "figure/effect/dead";
    case effect_kind::heal: return "figure/effect/heal";
    case effect_kind::thunder: return "figure/effect/thunder";
    case effect_kind::text: return "figure/effect/text";
    case effect_kind::hit: break;
  }
  return "figure/effect/hit";
}

using ns_ui::world_patch;

void build_effect(engine::game_object& io_root, engine::color in_color, const std::string& in_figure) {
  auto* effect = io_root.add_component<ns_effect::effect_spine>();
  engine::game_object* model = engine::create_object("model", &io_root);
  auto* skeleton = model->add_component<engine::skeleton_animation>();
  skeleton->set_skeleton_data(EFFECT_SKELETON);
  const bool pictured = skeleton->set_figure(in_figure) == 1;
  model->add_component<engine::mesh_renderer>();
  effect->set_model_obj(model);
  // The effect's own rectangle: one unit square standing on its foot.
  auto* box = engine::create_object("rect", &io_root)->add_component<engine::box_collider>();
  box->set_center({0.0f, 0.5f, 0.0f});
  box->set_size({1.0f, 1.0f, 1.0f});
  effect->set_rect_collider(box);
  // A patch only where the set has no picture for the effect.
  if (!pictured) world_patch(*model, "spark", {0.0f, 0.5f}, {EFFECT_PATCH, EFFECT_PATCH}, in_color, PATCH_ORDER);
}

engine::color buff_color(int32_t in_buff_index) {
  using B = ns_buff::buff_enum;
  switch (in_buff_index) {
    case B::POISON: return {0.55f, 0.9f, 0.3f, 0.9f};
    case B::SHIELD: return {0.45f, 0.7f, 1.0f, 0.9f};
    case B::SLOW: return {0.5f, 0.6f, 0.95f, 0.9f};
    case B::STUN: return {1.0f, 0.9f, 0.3f, 0.9f};
    default: return {0.85f, 0.45f, 0.9f, 0.9f};
  }
}

// The buff's icon of its kind (the shield's and the slow's behave on their
// own) over the "buff_icon" skeleton, with its frame box and a patch.
template <class Icon>
void build_buff_icon(engine::game_object& io_root, engine::color in_color) {
  auto* icon = io_root.add_component<Icon>();
  engine::game_object* model = engine::create_object("model", &io_root);
  model->add_component<engine::skeleton_animation>()->set_skeleton_data(BUFF_SKELETON);
  model->add_component<engine::mesh_renderer>();
  icon->set_model_obj(model);
  auto* box = engine::create_object("rect", &io_root)->add_component<engine::box_collider>();
  box->set_center({0.0f, BUFF_PATCH / 2.0f, 0.0f});
  box->set_size({BUFF_PATCH, BUFF_PATCH, 1.0f});
  icon->set_rect_collider(box);
  world_patch(*model, "pic", {0.0f, BUFF_PATCH / 2.0f}, {BUFF_PATCH, BUFF_PATCH}, in_color, PATCH_ORDER);
  if constexpr (std::is_same_v<Icon, ns_buff::buff_slow>) {
    engine::game_object* txt = engine::create_object("txt", &io_root);
    txt->set_local_position({BUFF_PATCH, BUFF_PATCH / 2.0f, 0.0f});
    txt->set_local_scale({BUFF_TEXT_SCALE, BUFF_TEXT_SCALE, 1.0f});
    txt->add_component<engine::rect_transform>()->set_size_delta(BUFF_TEXT_SIZE);
    auto* label = txt->add_component<engine::text>();
    label->set_font_size(BUFF_TEXT_FONT);
    label->set_raycast_target(false);
    icon->set_text(label);
  }
}

// The buff row whose icon the path names; NONE when no row does.
int32_t buff_index_of(std::string_view in_path) {
  for (int32_t index = 0; index < ns_buff::buff_enum::END; ++index) {
    const auto row = ns_buff::buff_mgr::instance().get_data(index);
    if (row && !row->filename().empty() && ns_buff::buff_factory::get_path(row->filename()) == in_path) return index;
  }
  return ns_buff::buff_enum::NONE;
}

builder buff_builder(std::string_view in_path) {
  const int32_t index = buff_index_of(in_path);
  const engine::color c = buff_color(index);
  if (index == ns_buff::buff_enum::SLOW)
    return [c](engine::game_object& io_root) { build_buff_icon<ns_buff::buff_slow>(io_root, c); };
  if (index == ns_buff::buff_enum::SHIELD)
    return [c](engine::game_object& io_root) { build_buff_icon<ns_buff::buff_shield>(io_root, c); };
  return [c](engine::game_object& io_root) { build_buff_icon<ns_buff::buff_abstract>(io_root, c); };
}

void build_particle(engine::game_object& io_root, engine::color in_color) {
  auto* system = io_root.add_component<engine::particle_system>();
  system->set_duration(PARTICLE_SECONDS);
  system->set_start_lifetime(PARTICLE_SECONDS);
  world_patch(io_root, "spark", {0.0f, 0.25f}, {PARTICLE_PATCH, PARTICLE_PATCH}, in_color, PATCH_ORDER);
}

// The art set's picture of a background: its path without "prefab/" and
// the view it is made for, so a stage's battle and its overview show one
// picture ("prefab/background/game/real/bg/3" is "background/game/bg/3").
std::string art_name_of(std::string_view in_path) {
  std::string name(in_path.starts_with("prefab/") ? in_path.substr(7) : in_path);
  for (const std::string_view view : {REAL, OVERVIEW})
    if (const size_t at = name.find(view); at != std::string::npos) name.replace(at, view.size(), "/");
  return name;
}

// A battle's background: the sky over the whole span; its field: the ground strip below the horizon.
void build_real_background(engine::game_object& io_root, std::string_view in_path) {
  const float middle = (SPAN_LEFT + SPAN_RIGHT) / 2.0f, width = SPAN_RIGHT - SPAN_LEFT;
  const std::string picture = art_name_of(in_path);
  if (has(in_path, FIELD)) {
    ns_ui::build_backdrop(io_root, "ground", picture, {middle, (HORIZON + GROUND_BOTTOM) / 2.0f},
                          {width, HORIZON - GROUND_BOTTOM}, LANDSCAPE_ASPECT, tinted({0.36f, 0.46f, 0.26f, 1.0f}, in_path),
                          GROUND_ORDER);
    return;
  }
  ns_ui::build_backdrop(io_root, "sky", picture, {middle, (SKY_TOP + HORIZON) / 2.0f}, {width, SKY_TOP - HORIZON},
                        LANDSCAPE_ASPECT, tinted({0.42f, 0.58f, 0.78f, 1.0f}, in_path), SKY_ORDER);
}

// The stage select's small picture: a UI image over its holder's upper or lower part.
void build_overview_background(engine::game_object& io_root, std::string_view in_path) {
  ns_ui::stretch_over_parent(io_root);
  auto* rect = io_root.get_component<engine::rect_transform>();
  const bool is_field = has(in_path, FIELD);
  rect->set_anchor_min({0.0f, is_field ? 0.0f : OVERVIEW_HORIZON});
  rect->set_anchor_max({1.0f, is_field ? OVERVIEW_HORIZON : 1.0f});
  // Anchors keep the object's position: read it again from the band's anchors.
  rect->set_anchored_position({0.0f, 0.0f});
  auto* picture = io_root.add_component<engine::image>();
  picture->set_color(is_field ? tinted({0.36f, 0.46f, 0.26f, 1.0f}, in_path) : tinted({0.42f, 0.58f, 0.78f, 1.0f}, in_path));
  picture->set_raycast_target(false);
  io_root.add_component<engine::art_frame>()->set_picture(art_name_of(in_path));
}

void build_drop(engine::game_object& io_root, std::string_view in_path) {
  engine::game_object* picture = world_patch(io_root, "pic", {0.0f, DROP_PATCH / 2.0f}, {DROP_PATCH, DROP_PATCH},
                                       {1.0f, 0.85f, 0.3f, 1.0f}, PATCH_ORDER);
  // The fade works on the picture's own body; held opaque until the drop's life fades it.
  auto* fade = picture->add_component<::tween_alpha>();
  fade->set_alpha_from(1.0f);
  fade->set_alpha_to(1.0f);
  if (in_path.ends_with("/normal")) {
    io_root.add_component<ns_reward::ingame::reward_normal>()->set_sprite_renderer(
        picture->get_component<engine::sprite_renderer>());
    return;
  }
  io_root.add_component<ns_reward::ingame::reward_abstract>();
}

builder builder_of(const std::string& in_path) {
  if (in_path.starts_with(ns_effect::effect_factory::PATH_FORMAT)) {
    const engine::color c = effect_color(in_path);
    const std::string figure = effect_figure(in_path);
    return [c, figure](engine::game_object& io_root) { build_effect(io_root, c, figure); };
  }
  if (in_path.starts_with(ns_particle::particle_factory::PATH_FORMAT)) {
    const engine::color c = effect_color(in_path);
    return [c](engine::game_object& io_root) { build_particle(io_root, c); };
  }
  if (in_path.starts_with(ns_buff::buff_factory::PATH_FORMAT)) return buff_builder(in_path);
  if (in_path.starts_with(DROPS)) return [in_path](engine::game_object& io_root) { build_drop(io_root, in_path); };
  if (has(in_path, OVERVIEW))
    return [in_path](engine::game_object& io_root) { build_overview_background(io_root, in_path); };
  return [in_path](engine::game_object& io_root) { build_real_background(io_root, in_path); };
}

void add_stage_backgrounds(std::set<std::string>& io_paths) {
  const map::map_mgr& maps = map::map_mgr::instance();
  const map::stage_data_mgr& stages = map::stage_data_mgr::instance();
  for (const int32_t index : stages.index_list()) {
    const map::stage_data_ptr stage = stages.get_item(index);
    if (!stage) continue;
    const std::string bg = std::to_string(maps.get_bg_index(stage.get()));
    const std::string field = std::to_string(maps.get_field_index(stage.get()));
    for (const std::string_view kind : {REAL, OVERVIEW}) {
      io_paths.insert("prefab/background/game" + std::string(kind) + "bg/" + bg);
      io_paths.insert("prefab/background/game" + std::string(kind) + "field/" + field);
    }
  }
}

void add_mode_backgrounds(std::set<std::string>& io_paths) {
  for (const std::string_view path :
       {ns_scene_dungeon_boss::scene_dungeon_boss::PATH_BG, ns_scene_dungeon_boss::scene_dungeon_boss::PATH_FIELD,
        ns_scene_dungeon_fire_mountain::scene_dungeon_fire_mountain::PATH_BG,
        ns_scene_dungeon_fire_mountain::scene_dungeon_fire_mountain::PATH_FIELD,
        ns_scene_dungeon_martin::scene_dungeon_martin::PATH_BG, ns_scene_dungeon_martin::scene_dungeon_martin::PATH_FIELD,
        ns_scene_infinity_tower::scene_infinity_tower::PATH_BG, ns_scene_infinity_tower::scene_infinity_tower::PATH_FIELD,
        ns_scene_pvp_basic::scene_pvp_basic::PATH_BG, ns_scene_pvp_basic::scene_pvp_basic::PATH_FIELD})
    io_paths.insert(std::string(path));
  for (const char* kind : {"bg/", "field/"}) {
    io_paths.insert(std::string("prefab/background/infinity_tower/overview/") + kind + "infinity_tower");
    io_paths.insert(std::string("prefab/background/pvp/overview/") + kind + "pvp_basic");
  }
}

// The dungeons' and dark eye's definitions are made once, the dungeons' with
// their enemies from the monster table and the names from the texts: asking
// for them before the tables load would leave the boss dungeon without its
// enemies for the whole run.
void add_defined_mode_backgrounds(std::set<std::string>& io_paths) {
  if (ns_unit::monster::local_data::instance().item_count() == 0) return;
  for (int32_t scene = 0; scene < ns_scene::scene_enum::END; ++scene) {
    if (const auto* dungeon = ns_dungeon::dungeon_mgr::instance().get_data(scene)) {
      io_paths.insert(dungeon->path_overview_bg());
      io_paths.insert(dungeon->path_overview_field());
    }
    if (const auto* dark_eye = ns_dark_eye::dark_eye_mgr::instance().get_data(scene)) {
      for (const std::string* path : {&dark_eye->path_overview_bg(), &dark_eye->path_overview_field(),
                                      &dark_eye->path_real_bg(), &dark_eye->path_real_field()})
        io_paths.insert(*path);
    }
  }
}

}  // namespace

std::vector<std::string> battle_look_paths() {
  std::set<std::string> paths;
  const ns_effect::effect_mgr& effects = ns_effect::effect_mgr::instance();
  for (int32_t type = 0; type < ns_effect::effect_enum::END; ++type)
    if (const ns_effect::effect_info* row = effects.get_effect_info(type))
      paths.insert(ns_effect::effect_factory::PATH_FORMAT + row->filename());
  for (int32_t type = 0; type < ns_particle::particle_enum::END; ++type)
    paths.insert(ns_particle::particle_factory::PATH_FORMAT + ns_particle::particle_mgr::get_filename(type));
  for (const auto weather : {ns_particle::particle_world::type::RAIN, ns_particle::particle_world::type::SNOW})
    paths.insert(ns_particle::particle_world::get_path(weather));
  for (int32_t index = 0; index < ns_buff::buff_enum::END; ++index)
    if (const auto row = ns_buff::buff_mgr::instance().get_data(index); row && !row->filename().empty())
      paths.insert(ns_buff::buff_factory::get_path(row->filename()));
  for (const char* kind : DROP_KINDS) paths.insert(std::string(DROPS) + kind);
  add_stage_backgrounds(paths);
  add_mode_backgrounds(paths);
  add_defined_mode_backgrounds(paths);
  // A mode without a picture of its own names none.
  paths.erase(std::string());
  return {paths.begin(), paths.end()};
}

int register_battle_look_templates() {
  int registered = 0;
  std::vector<std::string> pictures;
  for (const std::string& path : battle_look_paths()) {
    if (!engine::has_template(path) && engine::register_template(path, builder_of(path)) == 1) ++registered;
    if (path.starts_with("prefab/background/")) pictures.push_back(art_name_of(path));
  }
  engine::register_picture_names(pictures);
  return registered;
}

}  // namespace client
