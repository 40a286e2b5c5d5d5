/*
 * Works out which heroes a load copies and writes the conflict lines the popup shows before it.
 * make_load_hero_list gives the hero list that the hero, equipment and soldier functions take as
 * input, while the card text starts from a deck instead. The conflict functions look a thing up on
 * the source side, find who holds it on the other side, and add a line through add_line. Nothing
 * is stored here and no manager is changed, so the functions can be called again on each pass of
 * the chain.
 */
#include "parties/party_load_checks.h"

#include <algorithm>

#include "frame/lang_mgr.h"
#include "frame/scene_mgr.h"
#include "goods/text_fill.h"
#include "heroes/hero_mgr.h"
#include "heroes/soldier_info_mgr.h"
#include "heroes/soldier_mgr.h"
#include "items/card_equip_info_mgr.h"
#include "items/card_info_mgr.h"
#include "items/card_mgr.h"
#include "items/equipment_equip_info_mgr.h"
#include "items/equipment_info_mgr.h"
#include "items/equipment_mgr.h"
#include "parties/party_info_mgr.h"
#include "parties/party_links.h"
#include "parties/party_load_links.h"

namespace ns_party::load {

namespace {

constexpr int32_t EQUIPMENT_TYPE_COUNT = 4;  // weapon, shield, ring, necklace

// The stage of the region the hero defends, or -1 for none. Stage 0 is a real stage, so callers
// test for >= 0. An unset link also gives -1, which makes every hero count as free.
int32_t region_stage_of_hero(int32_t in_hero) {
  const auto& region_of = party_links::instance().region_of_hero;
  return in_hero >= 0 && region_of ? region_of(in_hero) : -1;
}

std::string stage_name(int32_t in_stage) {
  const auto& name = party_links::instance().str_stage_name;
  return name ? name(in_stage) : std::string();
}

std::string hero_name(int32_t in_hero) { return ns_unit::hero::hero_mgr::instance().str_name(in_hero); }

bool is_listed(int32_t in_hero, const std::vector<int32_t>& in_heroes) {
  return std::find(in_heroes.begin(), in_heroes.end(), in_hero) != in_heroes.end();
}

// "EQUIP_ING" naming the other hero.
std::string str_used_by(int32_t in_hero) {
  return ns_goods::filled_text(lang_mgr::instance().get_text("EQUIP_ING"), hero_name(in_hero));
}

// Puts the break before each line but the first, so the text has no trailing newline and stays
// empty when nothing was added. Callers rely on that emptiness to skip the question.
void add_line(std::string& io_text, const std::string& in_line) {
  if (!io_text.empty()) io_text += "\n";
  io_text += in_line;
}

// A hero of the target scene outside the copied heroes who uses the thing.
bool is_other_user(int32_t in_user, const std::vector<int32_t>& in_heroes) {
  // -1 means nobody uses the thing. A listed user is no conflict: with heroes 5 and 8 copied, an
  // item held by 8 in the target scene passes, while one held by 9 is reported.
  return in_user != -1 && !is_listed(in_user, in_heroes);
}

}  // namespace

// Without a scene manager a scene counts as an ordinary one, so defenders are not filtered out.
bool is_guild_scene(int32_t in_scene) {
  const ns_scene::scene_mgr* scenes = ns_scene::scene_mgr::instance();
  return scenes && scenes->is_guild_scene(in_scene);
}

std::optional<std::vector<int32_t>> make_load_hero_list(const load_ends& in_ends, bool in_include_guild_region_party) {
  const party_info_mgr& store = party_info_mgr_my::instance();
  const party_info* from = store.get_party_info(in_ends.from_scene, in_ends.from_set);
  const party_info* to = store.get_party_info(in_ends.to_scene, in_ends.to_set);
  // Compares the stored sets by address. No value (the set pair is unusable) differs from an empty
  // list (the source has no hero to copy), though check_load stops on both.
  if (!from || !to || from == to) return std::nullopt;
  const bool skip_defenders = is_guild_scene(in_ends.to_scene) && !in_include_guild_region_party;
  std::vector<int32_t> out;
  // Keeps the first place of a hero met twice and passes over empty slots (-1). Example: party 5,
  // -1, 8 and jokers 8, 3 give 5, 8, 3; if 8 defends a region and the target is a guild scene, the
  // result is 5, 3.
  auto take = [&](int32_t in_hero) {
    if (in_hero == -1 || is_listed(in_hero, out)) return;
    if (skip_defenders && region_stage_of_hero(in_hero) >= 0) return;
    out.push_back(in_hero);
  };
  for (int32_t slot : from->party_index_list()) take(from->get_party_hero_index(slot));
  for (int32_t slot : from->joker_index_list()) take(from->get_joker_hero_index(slot));
  return out;
}

// Needs a list made with defenders included; otherwise, for a guild target, the text comes out
// empty.
std::string str_guild_region_heroes(const std::vector<int32_t>& in_heroes) {
  std::string out;
  for (int32_t hero : in_heroes) {
    const int32_t stage = region_stage_of_hero(hero);
    if (stage >= 0) add_line(out, "- " + hero_name(hero) + " : " + stage_name(stage));
  }
  return out;
}

std::string str_guild_region_cards(int32_t in_scene, int32_t in_card_set) {
  const auto* deck = ns_card_equip::card_equip_info_mgr_my::instance().get_equip_info(in_scene, in_card_set);
  const auto& region_of = party_load_links::instance().card_region_stage;
  if (!deck || !region_of) return {};
  std::string out;
  for (int32_t slot : deck->index_list()) {
    const int32_t index = deck->get_inventory_index(slot);
    // Empty deck slots have a negative index and are not passed to the link.
    const int32_t stage = index >= 0 ? region_of(index) : -1;
    // The card is fetched only once a region is known to hold it; one that is not found gets no
    // line.
    const auto card = stage >= 0 ? ns_card::card_info_mgr_my::instance().get_item(index) : nullptr;
    if (card) add_line(out, "- " + ns_card::card_mgr::str_name_with_lv(card.get()) + " : " + stage_name(stage));
  }
  return out;
}

// For each copied hero and item type, takes the item worn in the source scene and asks who wears
// that same inventory item in the target scene. The two lookups use different scenes on purpose:
// the conflict lies at the target.
std::string str_equipment_used_by_others(const load_ends& in_ends, const std::vector<int32_t>& in_heroes) {
  const auto& wear = ns_equipment_equip::equipment_equip_info_mgr_my::instance();
  const auto& items = ns_equipment::equipment_info_mgr_my::instance();
  const auto& texts = ns_equipment::equipment_mgr::instance();
  std::string out;
  for (int32_t hero : in_heroes) {
    for (int32_t type = 0; type < EQUIPMENT_TYPE_COUNT; ++type) {
      const int32_t index = wear.get_inventory_index(in_ends.from_scene, hero, type);
      if (index < 0) continue;
      const int32_t user = wear.get_hero_index(in_ends.to_scene, index);
      // Null both when there is no conflict and when the item is not found, so the one test below
      // covers both cases.
      const auto item = is_other_user(user, in_heroes) ? items.get_info_using_inventory_index(index) : nullptr;
      if (!item) continue;
      // The hero in brackets brings the item from the source; the one named by str_used_by holds
      // it in the target scene.
      add_line(out, "- " + item->name() + "<" + texts.str_grade(static_cast<int32_t>(item->grade()), false) + ">(" +
                        hero_name(hero) + ") : " + str_used_by(user));
    }
  }
  return out;
}

std::string str_soldiers_used_by_others(const load_ends& in_ends, const std::vector<int32_t>& in_heroes) {
  const party_links& links = party_links::instance();
  // Both links are needed, one to list a hero's soldiers and one to find their holder. Without
  // either the text is empty and the load goes on without a question.
  if (!links.soldier_slots || !links.soldier_holder) return {};
  const auto& soldiers = ns_unit::soldier::soldier_info_mgr_my::instance();
  const auto& rows = ns_unit::soldier::soldier_mgr::instance();
  std::string out;
  for (int32_t hero : in_heroes) {
    // A hero may have several soldier slots, so one hero can add several lines.
    for (const party_links::soldier_slot& s : links.soldier_slots(in_ends.from_scene, hero)) {
      if (s.inventory_index < 0) continue;
      const int32_t user = links.soldier_holder(in_ends.to_scene, s.inventory_index);
      const auto soldier = is_other_user(user, in_heroes) ? soldiers.get_item(s.inventory_index) : nullptr;
      const auto row = soldier ? rows.get_data(static_cast<int32_t>(soldier->soldier_index())) : nullptr;
      if (!row) continue;
      add_line(out, "- " + rows.str_name_with_lv(row.get(), soldier->lv()) + "(" + hero_name(hero) + ") : " +
                        str_used_by(user));
    }
  }
  return out;
}

// Both arguments are language keys, not finished words: their texts replace {0} and {1} in the
// heading. in_lines is appended after the filling, so braces inside a name are left alone.
std::string str_load_exception(const char* in_kind_key, const char* in_name_sub_key, const std::string& in_lines) {
  const lang_mgr& lang = lang_mgr::instance();
  std::string text = lang.get_text("LOAD_EXCEPTION_EQUIPPED");
  ns_goods::fill_text(text, "{0}", lang.get_text(in_kind_key));
  ns_goods::fill_text(text, "{1}", lang.get_text(in_name_sub_key));
  return text + "\n\n" + in_lines;
}

}  // namespace ns_party::load
