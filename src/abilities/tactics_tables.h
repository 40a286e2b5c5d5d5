#pragma once
// The thirteen static tactics tables: which types exist and how each is
// picked through up to three sub-choices (base), which types each action may
// use with its default first (the seven action tables), the names of the
// sub-choice values (type1..type3) and of the team-wide kinds (all attack,
// all move). Every table keys its rows by their position in the file.
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "frame/local_data_abstract.h"

namespace ns_tactics {

// --- records (keys as in the files) -------------------------------------------

struct json_data {
  int32_t i = -1;
  int32_t b_i = -1;  // a type the action may use (a base position)
  template <class Self, class Visitor>
  static void visit_fields(Self& in_self, Visitor& in_visit) {
    in_visit("i", in_self.i, json_required);
    in_visit("b_i", in_self.b_i);
  }
};

struct json_base_data {
  int32_t i = -1;  // the type this row describes; must equal its position
  int32_t t_1 = -1;
  int32_t t_2 = -1;
  int32_t t_3 = -1;
  template <class Self, class Visitor>
  static void visit_fields(Self& in_self, Visitor& in_visit) {
    in_visit("i", in_self.i, json_required);
    in_visit("t_1", in_self.t_1);
    in_visit("t_2", in_self.t_2);
    in_visit("t_3", in_self.t_3);
  }
};

struct json_type_data {
  int32_t i = -1;
  std::string n;  // language key of the name
  template <class Self, class Visitor>
  static void visit_fields(Self& in_self, Visitor& in_visit) {
    in_visit("i", in_self.i, json_required);
    in_visit("n", in_self.n);
  }
};

struct json_all_data {
  int32_t i = -1;
  std::string n;
  std::string d;
  template <class Self, class Visitor>
  static void visit_fields(Self& in_self, Visitor& in_visit) {
    in_visit("i", in_self.i, json_required);
    in_visit("n", in_self.n);
    in_visit("d", in_self.d);
  }
};

// --- models -------------------------------------------------------------------

class tactics_data {
 public:
  // Copies the record; 0 for none.
  int load(const json_data* in_data);
  int32_t index() const { return index_; }
  int32_t base_index() const { return base_index_; }
  int32_t type() const { return base_index_; }

 private:
  int32_t index_ = -1;
  int32_t base_index_ = -1;
};

class tactics_base_data {
 public:
  int load(const json_base_data* in_data);
  int32_t index() const { return index_; }
  int32_t type1() const { return type1_; }
  int32_t type2() const { return type2_; }
  int32_t type3() const { return type3_; }

 private:
  int32_t index_ = -1;
  int32_t type1_ = -1;
  int32_t type2_ = -1;
  int32_t type3_ = -1;
};

class tactics_type_data {
 public:
  // Copies the record and looks its name up; 0 for none.
  int load(const json_type_data* in_data);
  // 0 and the name kept for an empty key; else the name read again, 1.
  int reset_str();
  int32_t index() const { return index_; }
  const std::string& name() const { return name_; }

 private:
  int32_t index_ = -1;
  std::string name_;
  std::string name_lang_;
};

class tactics_all_data {
 public:
  int load(const json_all_data* in_data);
  // Reads name and description again (an empty or unknown key gives ""). 1.
  int reset_str();
  int32_t index() const { return index_; }
  const std::string& name() const { return name_; }
  const std::string& desc() const { return desc_; }

 private:
  int32_t index_ = -1;
  std::string name_;
  std::string name_lang_;
  std::string desc_;
  std::string desc_lang_;
};

// --- table families -----------------------------------------------------------

// The seven action tables: rows offered in position order, row 0 the default.
class local_data : public local_json_data::local_data_abstract<tactics_data, json_data> {
 public:
  model_ptr make_data(const json_data* in_data) override;

 protected:
  using local_data_abstract::local_data_abstract;
};

// The three sub-choice tables: the row at position v names value v.
class local_type_data : public local_json_data::local_data_abstract<tactics_type_data, json_type_data> {
 public:
  model_ptr make_data(const json_type_data* in_data) override;

 protected:
  using local_data_abstract::local_data_abstract;
};

class local_base_data : public local_json_data::local_data_abstract<tactics_base_data, json_base_data> {
 public:
  static local_base_data& instance();
  model_ptr make_data(const json_base_data* in_data) override;
  // Drops (and reports) rows whose "i" is not their position: the editor
  // shows a row by position and stores its "i", so such a row would store
  // another type than the one shown.
  int load_complete() override;
  // The first row in position order with these three sub-choices; null when none.
  model_ptr get_data(int32_t in_type1, int32_t in_type2, int32_t in_type3) const;

 private:
  local_base_data() : local_data_abstract("tactics base data", "data/tactics_base") {}
};

class local_all_data : public local_json_data::local_data_abstract<tactics_all_data, json_all_data> {
 public:
  model_ptr make_data(const json_all_data* in_data) override;

 protected:
  using local_data_abstract::local_data_abstract;
};

// A table's tag or resource path as a template argument.
template <std::size_t N>
struct table_name {
  char value[N];
  // Implicit, so that a string literal is the argument.
  constexpr table_name(const char (&in_text)[N]) {
    for (std::size_t i = 0; i < N; ++i) value[i] = in_text[i];
  }
};

// One concrete table per file, each a single instance made on first use.
template <class Base, table_name Tag, table_name Path>
class tactics_table final : public Base {
 public:
  static tactics_table& instance() {
    static tactics_table table;
    return table;
  }

 private:
  tactics_table() : Base(Tag.value, Path.value) {}
};

using local_data_attack = tactics_table<local_data, "tactics attack data", "data/tactics_attack">;
using local_data_skill_attack =
    tactics_table<local_data, "tactics skill_attack data", "data/tactics_skill_attack">;
using local_data_heal = tactics_table<local_data, "tactics hehal data", "data/tactics_heal">;
using local_data_buff = tactics_table<local_data, "tactics buff data", "data/tactics_buff">;
using local_data_debuff = tactics_table<local_data, "tactics debuff data", "data/tactics_debuff">;
using local_data_move = tactics_table<local_data, "tactics move data", "data/tactics_move">;
using local_data_move_defense =
    tactics_table<local_data, "tactics move_defense data", "data/tactics_move_defense">;
using local_type1_data = tactics_table<local_type_data, "tactics type1 data", "data/tactics_type1">;
using local_type2_data = tactics_table<local_type_data, "tactics type2 data", "data/tactics_type2">;
using local_type3_data = tactics_table<local_type_data, "tactics type3 data", "data/tactics_type3">;
using local_all_attack_data = tactics_table<local_all_data, "tactics all attack data", "data/tactics_all_attack">;
using local_all_move_data = tactics_table<local_all_data, "tactics all move data", "data/tactics_all_move">;

// The thirteen tables in their load order (base, the seven action tables,
// type1..type3, all attack, all move).
std::array<local_json_data::local_data_base*, 13> tactics_tables_in_load_order();

}  // namespace ns_tactics
