/*
 * Shows one held card's next level step and starts an attempt when the button is tapped. The popup
 * keeps just an inventory index: each refresh looks the card up again in the player's own store,
 * hands it to the card view and then to the detail panel, which rebuilds its texts, ingredients,
 * cost and chance. A tap goes to the blacksmith manager, and the card manager's item refresh event
 * leads back to the same redraw. The panel holds its own shared pointer to the card it last took,
 * and the tap acts on that one, so a card must have been set before the button does anything.
 */
#include "item_screens/card/card_reinforcement_popup.h"

#include "abilities/ability_mgr.h"
#include "frame/lang_mgr.h"
#include "frame/util_lang.h"
#include "frame/util_mgr.h"
#include "item_screens/card/card_texts.h"
#include "items/card_blacksmith_mgr.h"
#include "items/card_data.h"
#include "items/card_info.h"
#include "items/card_info_mgr.h"
#include "items/card_mgr.h"
#include "ui/notice_mgr.h"
#include "ui/popup_links.h"

namespace ns_card_ui::reinforcement {
namespace {

constexpr int32_t MAX_LV = ns_card::card_enum::MAX_LV_DEFAULT;

std::string text_of(std::string_view in_key) { return lang_mgr::instance().get_text(in_key); }

// The card's rolled ability at a level, by its row's level-up rule.
ns_ability::util_level_up::numbers_ptr ability_at(const ns_card::card_info& in_card, int32_t in_lv) {
  // The row's entry supplies the level-up rule and the card supplies the rolled ability, so both
  // are needed. Null means there is no ability to describe, and str_ability turns it into an empty
  // text.
  const ns_card::card_data* row = in_card.card_data_row();
  const auto entry = row ? row->get_ability_using_index(in_card.ability_list_index()) : nullptr;
  if (!entry || !in_card.ability()) return nullptr;
  return ns_ability::ability_mgr::instance().calc_ability_stat(in_card.ability(), in_lv, entry->level_up_type(),
                                                               entry->level_up_value());
}

// A ratio now, or "now -> next" before the maximum.
std::string str_ratio(float in_ratio, float in_inc, bool in_is_max) {
  if (in_is_max) return texts::str_percent(in_ratio);
  // The increment is added once because the preview looks a single level ahead: a ratio of 0.5
  // with an increment of 0.1 shows the percentages of 0.5 and 0.6.
  return texts::fill("{0} -> {1}", {texts::str_percent(in_ratio), texts::str_percent(in_ratio + in_inc)});
}

}  // namespace

// --- detail ---

void detail::awake() {
  const util_mgr& util = util_mgr::instance();
  // The two arrays are paired by position and the loop runs over the names, so a new text must be
  // added to both at the same place.
  engine::ref<engine::text>* texts_[] = {&txt_name_, &txt_lv_, &txt_ability_, &txt_prob_, &txt_max_lv_};
  const char* names[] = {"txt_name", "txt_lv", "txt_ability", "txt_prob", "txt_max_lv"};
  for (size_t i = 0; i < std::size(names); ++i) {
    *texts_[i] = util.find_obj<engine::text>(owner(), names[i]);
    util.check_null(TAG, texts_[i]->get(), names[i]);
  }
  ingredient_list_ = util.find_obj<ingredient_list>(owner(), "ingredient_list");
  btn_reinforcement_ = util.find_obj<btn_type2>(owner(), "btn_reinforcement");
  util.check_null(TAG, ingredient_list_.get(), "ingredient_list");
  util.check_null(TAG, btn_reinforcement_.get(), "btn_reinforcement");
}

// Both refusals come before the first widget is written, so a false result leaves the drawn panel
// as it was.
bool detail::set_info(const std::shared_ptr<ns_card::card_info>& in_card) {
  if (!in_card || !in_card->card_data_row()) return false;
  card_info_ = in_card;
  const util_mgr& util = util_mgr::instance();
  const int32_t lv = in_card->level();
  const bool is_max = lv >= MAX_LV;
  const ns_card_blacksmith::card_blacksmith_mgr& smith = ns_card_blacksmith::card_blacksmith_mgr::instance();
  const auto data = is_max ? nullptr : smith.make_reinforcement_data(in_card.get());
  if (!is_max && !data) return false;
  // A card at level 3 shows the level texts of 3 and 4 with an arrow between them; a card at the
  // maximum shows its own level alone.
  const std::string step = is_max ? ns_card::card_mgr::str_level(lv)
                                  : texts::fill("{0} -> {1}", {ns_card::card_mgr::str_level(lv),
                                                               ns_card::card_mgr::str_level(lv + 1)});
  util.set_text(txt_name_.get(), texts::fill(text_of("CARD_REINFORCEMENT_TITLE"),
                                             {in_card->card_data_row()->name(), util.str_color(step, "#CC00CC")}));
  util.set_text(txt_lv_.get(),
                util.str_line(texts::fill(text_of("CARD_LV_DESC"), {std::to_string(lv), std::to_string(MAX_LV)})));
  // The maximum label and the widgets of a try have opposite visibility. All four are set on every
  // call because the same panel is redrawn when its card moves from the last step to the maximum.
  util.set_visible_obj(txt_max_lv_.get(), is_max);
  util.set_visible_obj(ingredient_list_.get(), !is_max);
  util.set_visible_obj(txt_prob_.get(), !is_max);
  util.set_visible_obj(btn_reinforcement_.get(), !is_max);
  const std::string ability = in_card->type() == ns_card::card_enum::type::MONSTER ? str_monster(*in_card, is_max)
                                                                            : str_ability(*in_card, is_max);
  if (!ability.empty()) util.set_text(txt_ability_.get(), ability);
  // At the maximum data is null, so everything that reads it has to stay below this return.
  if (is_max) return true;
  if (btn_type2* btn = btn_reinforcement_.get())
    btn->set_info(static_cast<btn_type2::goods_type>(data->goods_type()), static_cast<int32_t>(data->cost()));
  if (ingredient_list* row = ingredient_list_.get()) row->set_info_using_data(data.get());
  const std::string chance = texts::str_percent(smith.get_reinforcement_prob(in_card.get()));
  util.set_text(txt_prob_.get(),
                util.str_color(texts::fill(text_of("EQUIPMENT_REINFORCEMENT_PROB"), {chance}), "#FF0000"));
  return true;
}

// Works out the rolled ability at the card's level and, below the maximum, once more one level up,
// then has the ability manager word the difference. If either result is missing the text is empty,
// and set_info then writes nothing.
std::string detail::str_ability(ns_card::card_info& in_card, bool in_is_max) const {
  const ns_ability::ability_mgr& abilities = ns_ability::ability_mgr::instance();
  const auto now = ability_at(in_card, in_card.level());
  if (!now) return {};
  if (in_is_max) return util_mgr::instance().str_line(abilities.str_ability_using_data(now.get(), -1, -1, "", false, true));
  const auto next = ability_at(in_card, in_card.level() + 1);
  if (!next) return {};
  return util_mgr::instance().str_line(abilities.str_ability_diff(next.get(), now.get(), -1, -1, "#00FFFF", "#CC00CC", true));
}

// Uses the data row without a check, relying on set_info having refused a card that has none. The
// ratios come from the card at its present level and the increments from the row.
std::string detail::str_monster(ns_card::card_info& in_card, bool in_is_max) const {
  const ns_card::card_monster_data* monster = in_card.card_data_row()->monster_data();
  const auto ratios = in_card.stat_summoner_using_level();
  if (!monster || !ratios) return {};
  // The values fill the language text by position: attack, defense, skill attack, skill defense,
  // hp. A change of order here has to be matched in the SUMMON_RATIO2 text.
  std::string out = texts::str_monster_count(*monster) + "\n" +
                    texts::fill(text_of("SUMMON_RATIO2"),
                                {str_ratio(ratios->attack_ratio(), monster->attack().inc, in_is_max),
                                 str_ratio(ratios->defense_ratio(), monster->defense().inc, in_is_max),
                                 str_ratio(ratios->skill_attack_ratio(), monster->skill_attack().inc, in_is_max),
                                 str_ratio(ratios->skill_defense_ratio(), monster->skill_defense().inc, in_is_max),
                                 str_ratio(ratios->hp_ratio(), monster->hp().inc, in_is_max)});
  texts::add_src_stat(*monster, out);
  return out;
}

// Nothing is redrawn here; the panel changes when the refresh event for this card reaches the
// popup.
void detail::onReinforcementClick() {
  if (!card_info_) return;
  ns_popup::links::play_click_sound();
  ns_card_blacksmith::card_blacksmith_mgr::instance().reinforcement(card_info_.get());
}

// --- card_reinforcement ---

void card_reinforcement::init() {
  const util_mgr& util = util_mgr::instance();
  card_contents_ = util.find_obj<overview::contents_abstract>(owner(), "contents");
  detail_ = util.find_obj<detail>(owner(), "detail");
  txt_close_help_ = util.find_obj<engine::text>(owner(), "txt_close_help");
  util.check_null(TAG, card_contents_.get(), "contents");
  util.check_null(TAG, detail_.get(), "detail");
  util.check_null(TAG, txt_close_help_.get(), "txt_close_help");
  util.set_text(txt_close_help_.get(), texts::fill(text_of("CLOSE_HELP"), {util_lang::instance().str_click()}));
}

bool card_reinforcement::add_event() {
  if (!popup::add_event()) return false;
  listen(ns_card::card_mgr::instance().event_item_refresh, this, &card_reinforcement::onRefresh);
  return true;
}

bool card_reinforcement::set_info(const obj_list& in_obj_list) {
  if (!in_obj_list || in_obj_list->empty()) return false;
  // The index is stored before refresh runs, since both refresh and onRefresh read it from the
  // member and not from an argument.
  inventory_index_ = util_mgr::instance().convert_to_type<int32_t>(in_obj_list, 0, 0);
  if (inventory_index_ < 0) return false;
  if (refresh()) return true;
  ns_notice::notice_mgr::instance().show_error_notice("");
  return false;
}

// Fetches the card afresh so that the drawing follows what the store holds now. The view is filled
// first and the panel second, and true needs both to accept the card.
bool card_reinforcement::refresh() {
  const auto card = ns_card::card_info_mgr_my::instance().get_item(inventory_index_);
  overview::contents_abstract* view = card_contents_.get();
  if (!card || !view || !view->set_info(card.get(), ns_team::team_enum::MY_TEAM, true)) return false;
  detail* panel = detail_.get();
  return panel && panel->set_info(card);
}

void card_reinforcement::onRefresh(int32_t in_inventory_index) {
  // The event covers the whole inventory, so refreshes of other cards are skipped, as are those
  // that arrive while the popup is not active.
  if (is_active_and_enabled() && in_inventory_index == inventory_index_) refresh();
}

}  // namespace ns_card_ui::reinforcement
