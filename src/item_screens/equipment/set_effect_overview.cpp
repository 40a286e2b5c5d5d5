/*
 * Describes one equipment set for one hero: its name, its pictures, a line per piece telling
 * whether it is worn, owned or missing, and a line per set ability coloured by how many pieces are
 * worn. set_info() finds the set from an equipment index, counts the worn pieces and fills each
 * block in turn. A scene or hero of -1 means there is no wearer, so no piece counts as worn. The
 * builder and init() share the children's names, which must stay the same in both.
 */
#include "item_screens/equipment/set_effect_overview.h"

#include <cctype>

#include "abilities/ability_mgr.h"
#include "engine/game_object.h"
#include "item_screens/equipment/popup_close_button.h"
#include "engine/ui_button.h"
#include "engine/ui_graphic.h"
#include "frame/lang_mgr.h"
#include "frame/util_mgr.h"
#include "hero_screens/hero_screen_texts.h"
#include "item_screens/equipment/action_popup_parts.h"
#include "items/equipment_base_data.h"
#include "items/equipment_enum.h"
#include "items/equipment_equip_info_mgr.h"
#include "items/equipment_info.h"
#include "items/equipment_info_mgr.h"
#include "items/equipment_mgr.h"
#include "items/equipment_set_data.h"
#include "items/equipment_tables.h"
#include "ui/grid_place.h"
#include "ui/popup_place.h"
#include "ui/popup_templates.h"
#include "ui/ui_place.h"

namespace ns_equipment {
namespace {

using eq_type = equipment_enum::type;
constexpr std::string_view ABILITY_COLOR = "#00FFFF";

template <class T>
T* widget(engine::game_object* in_root, const char* in_path) {
  engine::game_object* obj = in_root->find_child(in_path);
  return obj ? obj->get_component<T>() : nullptr;
}

// The base of the item the hero wears in that type in that scene; -1 when the slot is empty.
int32_t worn_base(int32_t in_scene, int32_t in_hero, int32_t in_type) {
  const int32_t index =
      ns_equipment_equip::equipment_equip_info_mgr_my::instance().get_inventory_index(in_scene, in_hero, in_type);
  // A negative index and an index with no item behind it both end as -1, so callers need not tell
  // them apart.
  const auto item = index >= 0 ? equipment_info_mgr_my::instance().get_info_using_inventory_index(index) : nullptr;
  return item ? item->base_index() : -1;
}

// Drops the last line break; nothing to cut in an empty text.
std::string without_last_break(std::string in_text) {
  if (!in_text.empty() && in_text.back() == '\n') in_text.pop_back();
  return in_text;
}

}  // namespace

void equipment_set_effect_overview::init() {
  const util_mgr& util = util_mgr::instance();
  txt_name_ = widget<engine::text>(owner(), "txt_name");
  txt_equipment_ = widget<engine::text>(owner(), "txt_equipment");
  txt_ability_ = widget<engine::text>(owner(), "txt_ability");
  pic_list_ = widget<pic_list>(owner(), "pic_list");
  util.check_null(TAG, txt_name_.get(), "txt_name");
  util.check_null(TAG, txt_equipment_.get(), "txt_equipment");
  util.check_null(TAG, txt_ability_.get(), "txt_ability");
  util.check_null(TAG, pic_list_.get(), "pic_list");
  // This is the base colour for whole texts. The set's name and the ability heading add none of
  // their own, while piece and ability lines carry their own colour.
  for (engine::text* txt : {txt_name_.get(), txt_equipment_.get(), txt_ability_.get()})
    if (txt) util.set_color(txt, STR_COLOR_SET);
}

bool equipment_set_effect_overview::set_info(const obj_list& in_obj_list) {
  // The list must hold three entries in this order: scene, hero, equipment index.
  if (!in_obj_list || in_obj_list->size() < 3) return false;
  const util_mgr& util = util_mgr::instance();
  const int32_t scene = util.convert_to_type<int32_t>(in_obj_list, 0, 0);
  const int32_t hero = util.convert_to_type<int32_t>(in_obj_list, 1, 0);
  const int32_t equipment_index = util.convert_to_type<int32_t>(in_obj_list, 2, 0);
  if (equipment_index < 0) return false;
  const equipment_mgr& equipment = equipment_mgr::instance();
  const auto set = equipment.get_set_data_using_equipment_index(equipment_index);
  // Both lookups happen before any text is written, so an index without a set or base data leaves
  // the popup as it was.
  if (!set || !equipment.get_base_data_using_index(equipment_index)) return false;
  const int count = find_set_count(scene, hero, set->index());
  if (txt_name_) txt_name_->set_text(util.str_bracket_hard(set->name()));
  if (pic_list_) pic_list_->set_info(set.get());
  set_equipment(scene, hero, *set);
  set_ability(*set, count);
  return true;
}

int equipment_set_effect_overview::find_set_count(int32_t in_scene, int32_t in_hero, int32_t in_set_index) {
  // The answer is -1, not 0, in each case without a count: no wearer, no equip info, or a set that
  // is not among those found.
  if (in_scene == -1 || in_hero == -1) return -1;
  if (!ns_equipment_equip::equipment_equip_info_mgr_my::instance().get_equip_info(in_scene, in_hero, false)) return -1;
  // Each slot is passed as the base index worn there, with -1 for an empty one, so the arguments
  // must keep this order of types.
  const auto found = local_set_data::instance().find_equip_set(
      worn_base(in_scene, in_hero, static_cast<int32_t>(eq_type::WEAPON)),
      worn_base(in_scene, in_hero, static_cast<int32_t>(eq_type::SHIELD)),
      worn_base(in_scene, in_hero, static_cast<int32_t>(eq_type::RING)),
      worn_base(in_scene, in_hero, static_cast<int32_t>(eq_type::NECKLACE)));
  if (!found) return -1;
  // The worn pieces may complete parts of more than one set, so the result is searched for the set
  // on display.
  for (const equipment_set_equip_data& s : *found)
    if (s.index() == in_set_index) return s.set_count();
  return -1;
}

void equipment_set_effect_overview::set_equipment(int32_t in_scene, int32_t in_hero, const equipment_set_data& in_set) {
  std::string text;
  // Pieces are grouped by type in the enum's numeric order; a type whose list is null, or whose
  // pieces give no line, adds nothing.
  for (int t = 0; t < equipment_set_data::TYPE_COUNT; ++t)
    if (const auto* bases = in_set.get_equipment_base_index_list(static_cast<eq_type>(t))) {
      const std::string lines = str_equipment(in_scene, in_hero, t, *bases);
      if (!lines.empty()) text += lines + "\n";
    }
  // Each group was added with a break after it, so one is left over at the end and is cut here.
  if (txt_equipment_) txt_equipment_->set_text(without_last_break(std::move(text)));
}

std::string equipment_set_effect_overview::str_equipment(int32_t in_scene, int32_t in_hero, int32_t in_type,
                                                         const std::vector<int32_t>& in_base_indices) {
  std::string lines;
  for (int32_t base : in_base_indices) {
    const std::string line = str_equipment_internal(in_scene, in_hero, in_type, base);
    if (line.empty()) continue;
    // The break goes in front of each line but the first, and skipped pieces leave no blank line
    // between their neighbours.
    if (!lines.empty()) lines += "\n";
    lines += line;
  }
  return lines;
}

std::string equipment_set_effect_overview::str_equipment_internal(int32_t in_scene, int32_t in_hero, int32_t in_type,
                                                                  int32_t in_base_index) {
  if (in_base_index < 0) return {};
  const auto base = equipment_mgr::instance().get_base_data(in_base_index);
  if (!base) return {};
  const lang_mgr& lang = lang_mgr::instance();
  // Worn means that this very base sits in the slot; another item of the same type there does not
  // count. The -1 tests keep the slot lookup from running without a wearer.
  const bool worn = in_scene != -1 && in_hero != -1 && worn_base(in_scene, in_hero, in_type) == in_base_index;
  // Being worn is tested first, so a piece that is both worn and owned is marked as worn.
  const char* status = worn ? "EQUIP"
                       : equipment_info_mgr_my::instance().is_exist_equipment_using_base_data(base.get()) ? "HAVE"
                                                                                                        : "NONE";
  // The status word reads as a caption, as "(Held)" and "(None)" do; its key also fills a notice mid-sentence.
  std::string word = lang.get_text(status);
  // The cast to unsigned char is required because toupper is undefined for negative values other
  // than EOF, which a plain char can hold. Only the first byte is changed.
  if (!word.empty()) word[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(word[0])));
  // A piece named Ring with the word "held" becomes "- Ring(Held)".
  const std::string line = ns_hero_ui::str_fill("{0}({1})", {ns_hero_ui::str_fill("- {0}", {base->name()}), word});
  // Only a worn piece gets the set colour; one that is merely owned is coloured like a missing one
  // and differs by its word alone.
  return util_mgr::instance().str_color(line, worn ? STR_COLOR_SET : STR_COLOR_NONE);
}

int equipment_set_effect_overview::set_ability(const equipment_set_data& in_set, int in_count) {
  const std::vector<int> counts = in_set.ability_index_list();
  // A set without abilities returns 0 here and leaves the ability text unwritten; otherwise the
  // answer is 1.
  if (counts.empty()) return 0;
  const util_mgr& util = util_mgr::instance();
  const lang_mgr& lang = lang_mgr::instance();
  std::string text = util.str_bracket_hard(lang.get_text("SET_EFFECT")) + "\n";
  for (int k : counts) {
    const std::string ability = ns_ability::ability_mgr::instance().str_ability_using_data(
        in_set.get_ability(k), -1, -1, ABILITY_COLOR, false, true);
    const std::string line = ns_hero_ui::str_fill(
        "- {0} : {1}", {ns_hero_ui::str_fill(lang.get_text("SET"), {std::to_string(k)}), ability});
    // An ability is lit when at least its number of pieces is worn: with 3 worn, the lines for 2
    // and 3 take the set colour and the line for 4 does not.
    text += util.str_color(line, in_count >= k ? STR_COLOR_SET : STR_COLOR_NONE) + "\n";
  }
  // The heading was added with its own break, so the text cannot be empty here and its last
  // character is a break.
  text.pop_back();
  if (txt_ability_) txt_ability_->set_text(text);
  return 1;
}

namespace {
constexpr int PIC_COLUMNS = 6;
constexpr engine::vec2 PIC_CELL{80.0f, 80.0f};
constexpr float PIC_GAP = 6.0f;
}  // namespace

void build_set_effect_overview(engine::game_object& in_root) {
  register_set_pic_item_template();
  constexpr float EDGE = 20.0f;
  // Six cells with five gaps between them: 6 * (80 + 6) - 6 = 510 wide.
  constexpr engine::vec2 PICS{PIC_COLUMNS * (PIC_CELL.x + PIC_GAP) - PIC_GAP, PIC_CELL.y};
  const engine::vec2 panel = ns_popup::PANEL_SIZE;
  ns_popup::build_popup_root(in_root);
  // The set's name along the top (clear of the close button), its pieces'
  // pictures side by side under it, then the piece lines and the set's
  // abilities, each shrinking to its box when the set is long.
  action::place_panel_lines(in_root, {{"txt_name", EDGE, 40.0f}, {"txt_equipment", 170.0f, 110.0f},
                                      {"txt_ability", 290.0f, panel.y - 290.0f - EDGE}});
  engine::game_object* pics = ns_ui::add_part(in_root, "pic_list");
  // The row is centred and starts at 2 * 20 + 40 = 80, below the name's box, which ends at 60. It
  // ends at 160, ahead of the piece lines at 170.
  ns_popup::place_on_panel(*pics, (panel.x - PICS.x) / 2.0f, 2.0f * EDGE + 40.0f, PICS);
  pics->add_component<pic_list>();
  pics->add_component<ns_ui::grid_place>()->set_grid(PIC_COLUMNS, PIC_CELL, PIC_GAP);
  // The component is added after the texts and the picture list, so init() can find them by name.
  ns_equipment::add_close_button(in_root, *in_root.add_component<equipment_set_effect_overview>());
}

}  // namespace ns_equipment
