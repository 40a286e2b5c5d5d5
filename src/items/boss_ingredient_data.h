#pragma once
// The boss ingredient table ("data/boss_ingredient"): each row's index and
// the language key and text of its name.
#include <cstdint>
#include <memory>
#include <string>

#include "frame/local_data_abstract.h"

namespace ns_boss_ingredient {

class boss_ingredient_enum {
 public:
  enum index : int32_t { NONE = -1, TYPE0 = 0, TYPE22 = 22, END = 23 };
};

struct json_data {
  int32_t i = -1;
  std::string n;

  template <class Self, class Visitor>
  static void visit_fields(Self& in_self, Visitor& in_visit) {
    in_visit("i", in_self.i, json_required);
    in_visit("n", in_self.n);
  }
};

class boss_ingredient_data {
 public:
  // False for a missing record.
  bool load(const json_data* in_data);
  void reset_str();

  int32_t index() const { return index_; }
  const std::string& name_lang() const { return name_lang_; }
  const std::string& name() const { return name_; }

 private:
  int32_t index_ = -1;
  std::string name_lang_;
  std::string name_;
};

class local_data final : public local_json_data::local_data_abstract<boss_ingredient_data, json_data> {
 public:
  static local_data& instance();
  model_ptr make_data(const json_data* in_data) override;

 private:
  local_data() : local_data_abstract("boss_ingredinet data", "data/boss_ingredient") {}
};

}  // namespace ns_boss_ingredient
