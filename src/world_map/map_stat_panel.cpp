/*
 * Builds and runs the two stat panels of the map's HUD. A build function lays out a grid and adds
 * the panel; once awake, the panel fills the grid from a registered template and subscribes to
 * events, which it passes on to the entry concerned. Story entries read their numbers from the
 * stat info manager. Guild entries call the functions held in scene_map_links, with a default
 * where one is unset, and get score and attack count from an event. The entry templates must be
 * registered before a panel wakes, or it stays empty.
 */
#include "world_map/map_stat_panel.h"

#include <array>
#include <utility>

#include "engine/templates.h"
#include "engine/ui_button.h"
#include "engine/ui_rect_transform.h"
#include "frame/atlas_mgr.h"
#include "frame/lang_mgr.h"
#include "frame/log_mgr.h"
#include "frame/sound_helper.h"
#include "frame/util_mgr.h"
#include "goods/text_fill.h"
#include "ui/grid_place.h"
#include "ui/layout_refresh.h"
#include "ui/ui_place.h"
#include "world_map/map_hud_layout.h"
#include "world_map/map_mgr.h"
#include "world_map/map_sprites.h"
#include "world_map/map_stat_info_mgr.h"
#include "world_map/map_stat_mgr.h"
#include "world_map/scene_map_links.h"

namespace ns_scene_map {

namespace {

using stat_type = map::map_enum::stat_type;
constexpr std::string_view COLOR_RED = "#FF0000";
constexpr int32_t ATTACK_WARN_MAX = 9;

// A missing child or component is logged under the caller's tag and gives null. Callers keep that
// null and test it at each use, so an entry that lacks one part still shows the others.
template <class T>
T* find_ref(const engine::game_object* in_root, std::string_view in_name, std::string_view in_tag) {
  engine::game_object* found = in_root->find_child(in_name);
  T* part = found ? found->get_component<T>() : nullptr;
  if (!part) log_mgr::instance().log_error(in_tag, in_name);
  return part;
}

std::string num(int64_t in_value) { return util_mgr::instance().str_num(in_value); }

std::string text_of(std::string_view in_key) { return lang_mgr::instance().get_text(in_key); }

std::string filled(std::string_view in_key, const std::string& in_value) {
  return ns_goods::filled_text(text_of(in_key), in_value);
}

// Counts from 0 to 9 come out red, 10 and above plain. Negative counts are raised to 0 first, so
// -3 shows as a red 0.
std::string attack_text(int32_t in_count) {
  const int32_t count = std::max(0, in_count);
  return count <= ATTACK_WARN_MAX ? util_mgr::instance().str_color(num(count), COLOR_RED) : num(count);
}

// Calling an empty std::function throws, so an unset link is answered with the default instead.
int32_t call_or(const std::function<int32_t()>& in_link, int32_t in_default) { return in_link ? in_link() : in_default; }

void refresh_layouts() { ::layout_refresh::dispatch_refresh(); }

}  // namespace

// --- the story map's panel --------------------------------------------------------------------

void map_stat_item::awake() {
  img_pic_ = find_ref<engine::image>(owner(), "img_pic", TAG);
  txt_value_ = find_ref<engine::text>(owner(), "txt_value", TAG);
  if (auto* btn = get_component<engine::button>()) btn->add_on_click([this] { onClick(); });
}

// The counter is looked up first: a kind without one returns 0 and leaves type_, picture and value
// as they were. That keeps type_, which a press uses, in step with what the entry shows.
int map_stat_item::set_info(stat_type in_type) {
  const auto record = map::map_stat_info_mgr::instance().get_item(in_type);
  if (!record) return 0;
  type_ = in_type;
  set_pic(in_type);
  set_value(record->have_count(), record->total_count());
  refresh_layouts();
  return 1;
}

// Without a sprite for the kind, the picture already set stays in place.
int map_stat_item::set_pic(stat_type in_type) {
  engine::image* img = img_pic_.get();
  const engine::sprite_ptr sprite =
      ns_atlas::atlas_mgr::instance().get_sprite(ns_atlas::atlas_enum::COMMON, map::map_sprites::get_map_icon_pic(in_type));
  if (!img || !sprite) return 0;
  img->set_sprite(sprite);
  return 1;
}

int map_stat_item::set_value(int32_t in_have, int32_t in_total) {
  engine::text* txt = txt_value_.get();
  if (!txt) return 0;
  // str_num() groups the digits, so 1234 of 12000 reads "1,234/12,000".
  txt->set_text(num(in_have) + "/" + num(in_total));
  return 1;
}

void map_stat_item::onClick() {
  ns_sound::sound_helper::instance().play_effect_btn_click();
  map::map_stat_mgr::instance().show_overview(type_);
}

void map_stat::awake() {
  init_items();
  add_event();
}

int map_stat::init_items() {
  // Checked before the list is cleared, so a missing template leaves the present entries listed.
  if (!engine::has_template(PATH_ITEM)) return 0;
  items_.clear();
  // END is the bound and gets no entry of its own. Entries are created in enum order.
  for (int type = static_cast<int>(stat_type::STAGE); type < static_cast<int>(stat_type::END); ++type)
    add_item(static_cast<stat_type>(type));
  refresh_layouts();
  return 1;
}

int map_stat::add_item(stat_type in_type) {
  if (in_type == stat_type::NONE) return 0;
  engine::game_object* made = engine::instantiate(PATH_ITEM, owner());
  map_stat_item* entry = made ? made->get_component<map_stat_item>() : nullptr;
  if (!entry) return 0;
  // set_info() writes through the references that the entry's awake() fills; while they are null,
  // picture and value are skipped without an error.
  entry->set_info(in_type);
  items_.emplace_back(entry);
  return 1;
}

bool map_stat::add_event() {
  // The listeners are added only when the base class agrees; on its refusal the panel gets no
  // refresh events.
  if (!ComponentCustomCallback::add_event()) return false;
  listen(map::map_mgr::instance().event_map_stat_refresh, this, &map_stat::onRefresh);
  return true;
}

// NONE is answered up front because an entry that has not taken a kind yet also reports NONE and
// would match. References that have become null are passed over.
map_stat_item* map_stat::get_item(stat_type in_type) const {
  if (in_type == stat_type::NONE) return nullptr;
  for (const auto& entry : items_)
    if (map_stat_item* made = entry.get(); made && made->type() == in_type) return made;
  return nullptr;
}

// An event for a kind without an entry is ignored; otherwise the entry reads its counter again, as
// the event carries no numbers.
void map_stat::onRefresh(stat_type in_type) {
  if (map_stat_item* entry = get_item(in_type)) entry->set_info(in_type);
}

// --- the guild map's panel ------------------------------------------------------------------------

std::string_view str_guild_stat_name_key(guild_stat in_type) {
  // Indexed by the enum's value from SEASON = 0, so GRADE (1) gives "GRADE" and ATTACK_COUNT (6)
  // gives "ATTACK_COUNT2". NONE is -1 and gets an empty key. A new enum value needs its key at the
  // same position.
  static constexpr std::array<std::string_view, 7> KEYS{"SEASON",          "GRADE",        "GUILD",        "GUILD_SCORE",
                                                        "GUILD_MY_REGION", "GUILD_REGION", "ATTACK_COUNT2"};
  const int index = static_cast<int>(in_type);
  return index < 0 || index >= static_cast<int>(KEYS.size()) ? std::string_view() : KEYS[static_cast<size_t>(index)];
}

std::string str_guild_stat_value(guild_stat in_type) {
  const scene_map_links& l = scene_map_links::instance();
  // With no team link the number is -1, which is then handed to the region and rank links as it
  // is.
  const int32_t team = call_or(l.guild_my_team, -1);
  switch (in_type) {
    case guild_stat::GRADE: return l.guild_str_my_grade ? l.guild_str_my_grade() : std::string();
    case guild_stat::GUILD: return l.guild_str_my_team_name ? l.guild_str_my_team_name() : std::string();
    // The score has no link to ask: it starts at 0 here and refresh_score() writes the real one.
    case guild_stat::SCORE: return filled("SCORE", "0");
    case guild_stat::MY_REGION: return num(call_or(l.guild_my_region_count, 0));
    case guild_stat::GUILD_REGION: {
      // The regions to hold are the story map's stages, so the total comes from the STAGE counter.
      // Holding 5 of 100 gives "5/100" on the first line and the rank in brackets on the second.
      const auto total = map::map_stat_info_mgr::instance().get_item(stat_type::STAGE);
      const int32_t held = l.guild_region_count ? l.guild_region_count(team) : 0;
      const int32_t rank = l.guild_rank ? l.guild_rank(team) : 0;
      return num(held) + "/" + num(total ? total->total_count() : 0) + "\n(" + filled("RANK", num(rank)) + ")";
    }
    // The starting text, a red 0 followed by "/10".
    case guild_stat::ATTACK_COUNT: return attack_text(0) + "/" + num(map_stat_guild_item::ATTACK_MAX);
    default: return std::string();
  }
}

void map_stat_guild_item::awake() {
  txt_name_ = find_ref<engine::text>(owner(), "txt_name", TAG);
  txt_value_ = find_ref<engine::text>(owner(), "txt_value", TAG);
  img_ = find_ref<engine::image>(owner(), "img", TAG);
}

int map_stat_guild_item::set_info(guild_stat in_type) {
  if (in_type == guild_stat::NONE) return 0;
  type_ = in_type;
  if (engine::text* name = txt_name_.get()) name->set_text(text_of(str_guild_stat_name_key(in_type)));
  return refresh();
}

// Works the value out again from str_guild_stat_value(). For SCORE and ATTACK_COUNT that is the
// fixed starting text, as their live numbers come only through refresh_score() and
// refresh_attack_count().
int map_stat_guild_item::refresh() {
  if (type_ == guild_stat::NONE) return 0;
  if (engine::text* value = txt_value_.get()) value->set_text(str_guild_stat_value(type_));
  // Only the guild entry has a picture, the team's symbol; the other kinds share the template and
  // hide the image.
  if (type_ == guild_stat::GUILD) {
    const scene_map_links& l = scene_map_links::instance();
    const int32_t team = call_or(l.guild_my_team, -1);
    set_img(l.guild_team_symbol ? l.guild_team_symbol(team) : std::string());
  } else if (engine::image* img = img_.get()) {
    img->owner()->set_active(false);
  }
  refresh_layouts();
  return 1;
}

// An empty name and a sprite the atlas can't supply end alike: the image is cleared and hidden,
// and 0 is returned. A later call with a valid name shows it again.
int map_stat_guild_item::set_img(const std::string& in_sprite) {
  engine::image* img = img_.get();
  if (!img) return 0;
  const engine::sprite_ptr sprite = in_sprite.empty()
                                        ? nullptr
                                        : ns_atlas::atlas_mgr::instance().get_sprite(ns_atlas::atlas_enum::COMMON, in_sprite);
  img->set_sprite(sprite);
  img->owner()->set_active(sprite != nullptr);
  return sprite ? 1 : 0;
}

// Does nothing on an entry of another kind. The line break puts the rank on the second line of the
// value, as the template's height allows for.
int map_stat_guild_item::refresh_score(int32_t in_score, int32_t in_rank) {
  engine::text* value = txt_value_.get();
  if (type_ != guild_stat::SCORE || !value) return 0;
  value->set_text(filled("SCORE", num(in_score)) + "\n(" + filled("RANK", num(in_rank)) + ")");
  refresh_layouts();
  return 1;
}

int map_stat_guild_item::refresh_attack_count(int32_t in_count) {
  engine::text* value = txt_value_.get();
  if (!value) return 0;
  // Just the count, coloured by the same rule as the starting text: 9 is red, 10 is plain.
  value->set_text(attack_text(in_count));
  refresh_layouts();
  return 1;
}

void map_stat_guild::awake() {
  init_items();
  add_event();
}

int map_stat_guild::init_items() {
  if (!engine::has_template(PATH_ITEM)) return 0;
  items_.clear();
  // Both ends are included, which gives six entries. SEASON has a name key but no entry, so
  // get_item() returns null for it.
  for (int type = static_cast<int>(guild_stat::GRADE); type <= static_cast<int>(guild_stat::ATTACK_COUNT); ++type) {
    engine::game_object* made = engine::instantiate(PATH_ITEM, owner());
    map_stat_guild_item* entry = made ? made->get_component<map_stat_guild_item>() : nullptr;
    // An entry that can't be made is left out and the loop goes on, so the remaining kinds still
    // appear.
    if (!entry) continue;
    entry->set_info(static_cast<guild_stat>(type));
    items_.emplace_back(entry);
  }
  refresh_layouts();
  return 1;
}

// Three sources feed the panel: an event naming one statistic, a map change that affects the
// region counts, and the player's own record with score, rank and attacks.
bool map_stat_guild::add_event() {
  if (!ComponentCustomCallback::add_event()) return false;
  scene_map_events& events = scene_map_events::instance();
  listen(events.event_guild_stat_refresh, this, &map_stat_guild::onRefresh);
  listen(map::map_mgr::instance().event_map_refresh, this, &map_stat_guild::onMapRefresh);
  listen(events.event_score_my_record_refresh, this, &map_stat_guild::onMyRecordRefresh);
  return true;
}

map_stat_guild_item* map_stat_guild::get_item(guild_stat in_type) const {
  for (const auto& entry : items_)
    if (map_stat_guild_item* made = entry.get(); made && made->type() == in_type) return made;
  return nullptr;
}

int map_stat_guild::refresh_item(guild_stat in_type) {
  map_stat_guild_item* entry = get_item(in_type);
  return entry ? entry->refresh() : 0;
}

// The stage index isn't needed, since both region texts are read afresh in full.
void map_stat_guild::onMapRefresh(int32_t) {
  refresh_item(guild_stat::MY_REGION);
  refresh_item(guild_stat::GUILD_REGION);
}

// The two entries are looked up separately, so one that is missing doesn't hold back the other.
void map_stat_guild::onMyRecordRefresh(int32_t in_score, int32_t in_rank, int32_t in_attack) {
  if (map_stat_guild_item* score = get_item(guild_stat::SCORE)) score->refresh_score(in_score, in_rank);
  if (map_stat_guild_item* attack = get_item(guild_stat::ATTACK_COUNT)) attack->refresh_attack_count(in_attack);
}

// --- trees ------------------------------------------------------------------------------------------------

namespace {

// An entry: its picture on the left, its texts beside it; the whole entry
// takes the tap, its parts are decoration. Its ground is opaque: the map's
// nodes and lines passing under it would blur its texts.
constexpr engine::vec2 ITEM_SIZE{124.0f, 44.0f};
constexpr engine::vec2 PIC_SIZE{36.0f, 36.0f};
constexpr float ITEM_GAP = 4.0f;
constexpr engine::color ITEM_COLOR{0.16f, 0.18f, 0.26f, 1.0f};

template <class G>
G* graphic_child(engine::game_object& in_root, std::string_view in_name, engine::vec2 in_anchor, engine::vec2 in_offset,
                 engine::vec2 in_size) {
  engine::game_object* obj = ns_ui::add_pinned(in_root, in_name, in_anchor, in_offset, in_size);
  G* made = obj->add_component<G>();
  ns_ui::make_decoration(*obj);
  return made;
}

void item_root(engine::game_object& in_root) {
  in_root.add_component<engine::rect_transform>()->set_size(ITEM_SIZE);
  in_root.add_component<engine::image>()->set_color(ITEM_COLOR);
}

// Three gaps: left of the picture, between picture and text, and right of the text. 124 - 36 - 3 *
// 4 leaves 76.
constexpr float text_width() { return ITEM_SIZE.x - PIC_SIZE.x - 3.0f * ITEM_GAP; }

void build_stat_item(engine::game_object& in_root) {
  using namespace ns_ui::at;
  item_root(in_root);
  in_root.add_component<engine::button>();
  graphic_child<engine::image>(in_root, "img_pic", LEFT, {ITEM_GAP, 0.0f}, PIC_SIZE);
  graphic_child<engine::text>(in_root, "txt_value", RIGHT, {-ITEM_GAP, 0.0f}, {text_width(), ITEM_SIZE.y});
  // Added last, so the children that awake() looks up by name already exist. The names here and
  // there must agree.
  in_root.add_component<map_stat_item>();
}

void build_stat_guild_item(engine::game_object& in_root) {
  using namespace ns_ui::at;
  item_root(in_root);
  // The name on its line at the top; the value under it on two lines, the
  // score (or the count) on the first, its rank on the second: left to
  // wrap, it broke at every blank and shrank to an illegible size.
  constexpr float NAME_HEIGHT = 14.0f;
  struct part {
    const char* name;
    engine::vec2 anchor;
    float height;
  };
  // The two heights add up to the entry's own: 14 for the name and 44 - 14 = 30 for the value, so
  // the texts don't overlap.
  for (const part& each : {part{"txt_name", TOP_RIGHT, NAME_HEIGHT}, part{"txt_value", BOTTOM_RIGHT, ITEM_SIZE.y - NAME_HEIGHT}})
    graphic_child<engine::text>(in_root, each.name, each.anchor, {-ITEM_GAP, 0.0f}, {text_width(), each.height})
        ->set_best_fit(true);
  graphic_child<engine::image>(in_root, "img", LEFT, {ITEM_GAP, 0.0f}, PIC_SIZE);
  // It opens nothing: the map under it keeps the pointer.
  ns_ui::make_decoration(in_root);
  in_root.add_component<map_stat_guild_item>();
}

template <class Panel>
Panel* build_panel(engine::game_object& in_parent, std::string_view in_name) {
  // A grid of two columns under the HUD's right column of buttons, every
  // entry of the table fitting above the bottom menu.
  constexpr int COLUMNS = 2;
  // Rounds up, so an odd number of kinds still gets a row for the last one: 9 kinds give (9 + 2 -
  // 1) / 2 = 5 rows. The guild panel uses the same size, though it has fewer entries.
  constexpr int ROWS = (static_cast<int>(map::map_enum::stat_type::END) + COLUMNS - 1) / COLUMNS;
  constexpr float EDGE = hud_layout::EDGE;
  constexpr float TOP = hud_layout::RIGHT_COLUMN_BOTTOM;
  // The width is 2 * 124 + 4 = 252. The height counts 48 for each row, one gap after the last row
  // included.
  constexpr engine::vec2 SIZE{COLUMNS * ITEM_SIZE.x + (COLUMNS - 1) * ITEM_GAP, ROWS * (ITEM_SIZE.y + ITEM_GAP)};
  engine::game_object* root = engine::create_object(in_name, &in_parent);
  ns_ui::pin_in_parent(*root, ns_ui::at::TOP_RIGHT, {-EDGE, -TOP}, SIZE);
  // The grid goes on before the panel, so it is already in place when the panel creates its
  // entries.
  root->add_component<ns_ui::grid_place>()->set_grid(COLUMNS, ITEM_SIZE, ITEM_GAP);
  return root->add_component<Panel>();
}

}  // namespace

map_stat* build_map_stat(engine::game_object& in_parent) { return build_panel<map_stat>(in_parent, "map_stat"); }

map_stat_guild* build_map_stat_guild(engine::game_object& in_parent) {
  return build_panel<map_stat_guild>(in_parent, "map_stat_guild");
}

// Returns how many of the two templates were registered by this call, from 0 to 2; a result other
// than 1 isn't counted.
int register_map_stat_templates() {
  int made = engine::register_template(map_stat::PATH_ITEM, build_stat_item) == 1 ? 1 : 0;
  if (engine::register_template(map_stat_guild::PATH_ITEM, build_stat_guild_item) == 1) ++made;
  return made;
}

}  // namespace ns_scene_map
