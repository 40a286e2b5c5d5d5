#pragma once
// The shape every paid growth step of a hero shares (star add, awakening,
// gold awakening, transcendence): checks in order before any payment, the
// payment of currency, upgrade material and cards, the setter, then the
// step's request. Each rule names its texts, table and request.
#include <cstdint>

#include "frame/battle_enums.h"

namespace ns_unit::hero {

class hero_info;

// One step's price; cards -1 for a step that takes none.
struct growth_cost {
  int32_t goods_type = 0;
  int32_t cost = -1;
  int32_t item_index = 0;
  int32_t item_count = -1;
  int32_t card_count = -1;
};

class util_growth_step {
 public:
  virtual ~util_growth_step() = default;

  // One step for an owned hero of the player; false after showing why not.
  bool grow(hero_enum::index in_index);

 protected:
  struct texts {
    const char* title;
    const char* max_help;
    const char* lv_fail;
    const char* reason;
  };
  virtual texts text() const = 0;
  virtual bool is_max(const hero_info& in_info) const = 0;
  virtual int32_t need_lv(const hero_info& in_info) const = 0;
  // A further condition after the level (shows its own refusal).
  virtual bool check_more(const hero_info&) const { return true; }
  virtual growth_cost cost_of(const hero_info& in_info) const = 0;
  virtual void raise(hero_info& io_info) const = 0;
  virtual bool send(hero_enum::index in_index, const growth_cost& in_cost) const = 0;

  // Checks everything, then takes it; false (nothing taken) when short.
  bool sub_cost(hero_info& io_info, const growth_cost& in_cost) const;

 private:
  bool check_cost(const hero_info& in_info, const growth_cost& in_cost) const;
};

}  // namespace ns_unit::hero
