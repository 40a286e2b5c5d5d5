#pragma once
// The card screens' composed texts: placeholders filled in order, ratios as
// percentages, and the three descriptions of a card (its back, the front of
// a catalogue view, the front of an owned card).
#include <initializer_list>
#include <string>
#include <string_view>

namespace ns_card {
class card_data;
class card_info;
class card_monster_data;
}  // namespace ns_card

namespace ns_card_ui::texts {

// Every "{i}" of the text replaced by the i-th value.
std::string fill(std::string in_text, std::initializer_list<std::string_view> in_values);
// A ratio as a percentage with one decimal, written without trailing zeros ("150", "12.5").
std::string str_percent(float in_ratio);
// One value when both ends are equal, "{0}~{1}" otherwise.
std::string str_percent_range(float in_min, float in_max);

// "CARD_MONSTER_DESC" of the summoned monster's name and count.
std::string str_monster_count(const ns_card::card_monster_data& in_monster);
// A line break and the source stat's text, when the monster names one.
void add_src_stat(const ns_card::card_monster_data& in_monster, std::string& io_str);

std::string str_back_desc(const ns_card::card_data& in_data);
std::string str_catalogue_desc(const ns_card::card_data& in_data);
std::string str_owned_desc(ns_card::card_info& in_card);

}  // namespace ns_card_ui::texts
