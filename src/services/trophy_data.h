/*
 * Declares the two trophy tables, each as a raw json record, a model built from it and a singleton
 * table. The table base hands each record to make_data, and load_complete then drops records whose
 * index doesn't match their key. Models are read through getters; only a trophy's name can be
 * rebuilt later, through reset_str().
 */
#pragma once
// The trophy table "data/trophy" and the random-trophy lists
// "data/trophy_reward_list"; lookups go by position.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "abilities/ability_paired_data.h"
#include "frame/local_data_abstract.h"
#include "ui/pic_enums.h"

namespace ns_trophy {

// The raw row under its json keys. The numbers start at -1, so a key left out stays apart from a
// real 0.
struct json_data {
  int32_t i = -1;
  int32_t t = -1;
  std::string n;
  int32_t m_l = -1;
  int32_t c_t = -1;
  int32_t c_i = -1;
  int32_t c_v = -1;
  int32_t c_v_i = -1;
  int32_t ab_i = -1;
  float ab_r = -1.0f;
  float ab_p = -1.0f;
  float ab_d = -1.0f;
  float ab_c = -1.0f;
  int32_t ab_t_t = -1;
  int32_t l_t = -1;
  float l_v = -1.0f;
  // Only 1 makes is_buy_enable() true; the default -1 and every other number mean no.
  int32_t b_c = -1;
  // Self is a template type, so one field list serves const and non-const records. A field added
  // above must be listed here too, or it keeps its default.
  template <class Self, class Visitor>
  static void visit_fields(Self& in_self, Visitor& in_visit) {
    // The index is the one required key, as load_complete checks it against the record's position.
    in_visit("i", in_self.i, json_required);
    in_visit("t", in_self.t);
    in_visit("n", in_self.n);
    in_visit("m_l", in_self.m_l);
    in_visit("c_t", in_self.c_t);
    in_visit("c_i", in_self.c_i);
    in_visit("c_v", in_self.c_v);
    in_visit("c_v_i", in_self.c_v_i);
    in_visit("ab_i", in_self.ab_i);
    in_visit("ab_r", in_self.ab_r);
    in_visit("ab_p", in_self.ab_p);
    in_visit("ab_d", in_self.ab_d);
    in_visit("ab_c", in_self.ab_c);
    in_visit("ab_t_t", in_self.ab_t_t);
    in_visit("l_t", in_self.l_t);
    in_visit("l_v", in_self.l_v);
    in_visit("b_c", in_self.b_c);
  }
};

// One trophy as the game uses it: the row's numbers are copied unchecked, while the type, the buy
// flag, the ability and the name are derived from them.
class trophy_data {
 public:
  explicit trophy_data(const json_data& in_data);
  int32_t index() const { return index_; }
  trophy_enum::type type() const { return type_; }
  int32_t max_lv() const { return max_lv_; }
  int32_t cost_type() const { return cost_type_; }
  int32_t cost_index() const { return cost_index_; }
  int32_t cost() const { return cost_; }
  int32_t cost_inc() const { return cost_inc_; }
  bool is_buy_enable() const { return is_buy_enable_; }
  // Null when the ability service rejected the row's ability.
  const ns_ability::ability_stat_default_data* ability_data() const { return ability_data_.get(); }
  // The hero a HERO_STAT trophy's ability targets; -1 for none.
  int32_t hero_index() const;
  // The reference shows the new text after reset_str(), so copy it to keep the old one.
  const std::string& name() const { return name_; }
  // Looks the name up again from the language or hero data, for instance after the language has
  // changed.
  void reset_str();

 private:
  int32_t index_ = -1;
  trophy_enum::type type_ = trophy_enum::NONE;
  // The text key, kept so that reset_str() can look the name up again; only NORMAL trophies use
  // it.
  std::string name_lang_;
  int32_t max_lv_ = -1;
  int32_t cost_type_ = -1;
  int32_t cost_index_ = -1;
  int32_t cost_ = -1;
  int32_t cost_inc_ = -1;
  bool is_buy_enable_ = false;
  // Owns the ability; the raw pointer from ability_data() is good only as long as this trophy
  // lives.
  std::shared_ptr<const ns_ability::ability_stat_default_data> ability_data_;
  std::string name_;
};

class local_data final : public local_json_data::local_data_abstract<trophy_data, json_data> {
 public:
  static constexpr const char* TAG = "trophy data";
  static constexpr const char* PATH = "data/trophy";
  static local_data& instance();
  // A null record gives a null model.
  model_ptr make_data(const json_data* in_data) override;
  int load_complete() override;

 private:
  local_data() : local_data_abstract(TAG, PATH) {}
};

// A list offers up to three trophies; an entry left at -1 is empty.
struct json_reward_list_data {
  int32_t i = -1;
  int32_t l_1 = -1;
  int32_t l_2 = -1;
  int32_t l_3 = -1;
  template <class Self, class Visitor>
  static void visit_fields(Self& in_self, Visitor& in_visit) {
    in_visit("i", in_self.i, json_required);
    in_visit("l_1", in_self.l_1);
    in_visit("l_2", in_self.l_2);
    in_visit("l_3", in_self.l_3);
  }
};

class trophy_reward_list_data {
 public:
  // Checks each entry against the trophy table at once, so trophies loaded later aren't picked up.
  explicit trophy_reward_list_data(const json_reward_list_data& in_data);
  int32_t index() const { return index_; }
  const std::vector<int32_t>& trophy_index_list() const { return trophy_index_list_; }
  // Counts the entries that were kept, from 0 to 3. Use it, not a fixed three, as the bound for a
  // random pick.
  int32_t trophy_count() const { return static_cast<int32_t>(trophy_index_list_.size()); }

 private:
  int32_t index_ = -1;
  std::vector<int32_t> trophy_index_list_;
};

// Load this after local_data: with an empty trophy table every list would come out empty.
class local_reward_list_data final
    : public local_json_data::local_data_abstract<trophy_reward_list_data, json_reward_list_data> {
 public:
  static constexpr const char* TAG = "trophy reward list data";
  static constexpr const char* PATH = "data/trophy_reward_list";
  static local_reward_list_data& instance();
  model_ptr make_data(const json_reward_list_data* in_data) override;
  int load_complete() override;

 private:
  local_reward_list_data() : local_data_abstract(TAG, PATH) {}
};

}  // namespace ns_trophy
