/*
 * Builds the two gacha boxes as fixed tables and hands them out by index. The manager's
 * constructor runs one init method per box, which sets the box's keys and texts, passes its
 * literal rows through fill and registers the result under index_. The draw walks the prize rows
 * in the order written here, so that order and the shares belong together. The brief rows are a
 * separate, hand-kept summary of the same prizes. After construction a box leaves the manager as a
 * pointer to const.
 */
#include "shop/gacha_box/gacha_box_data.h"

#include "frame/lang_mgr.h"
#include "ui/pic_enums.h"

namespace ns_gacha_box {
namespace {

using R = ns_reward::reward_enum;
using G = ns_goods::goods_enum;
using ns_shop::shop_enum;

// The item each prize names within its reward type.
constexpr int32_t PICK_NORMAL = 0, PICK_SELECT = 2;
// These number items within EQUIPMENT_FREE, a separate numbering from the PICK values above,
// although PICK_NORMAL is used with that type too.
constexpr int32_t EQUIP_SELECT_A = 20, EQUIP_PREMIUM = 25, EQUIP_LOW = 30;
// The numbers rise from C to A, so a row's grade can't be read as a rank where 0 is best.
constexpr int32_t GRADE_A = 2, GRADE_B = 1, GRADE_C = 0;  // upgrade ingredients
constexpr int32_t SOUL_STONE_BLUE = 0;

// One row of a draw table. The value is the amount won and prob a share of 1, so 0.07f means 7
// percent.
struct prize {
  int32_t type;
  int32_t index;
  int64_t value;
  float prob;
};
// One summary row, which folds the prizes of the same type and index into a range. SLIME has
// GRADE_B with 3 and with 1, which gives the brief 1 to 3. Nothing derives it from the prizes, so
// a changed amount has to be changed in both lists.
struct brief {
  int32_t type;
  int32_t index;
  int64_t value_min;
  int64_t value_max;
};

// Appends both lists in the order given. The 0 or 1 that the add methods return is not looked at,
// so a row that breaks their rules is left out without a sign here; the row counts and the sum in
// the gtest are what reveal it.
void fill(gacha_box_data& io_box, std::initializer_list<prize> in_prizes, std::initializer_list<brief> in_briefs) {
  for (const prize& p : in_prizes) io_box.add_reward(p.type, p.index, p.value, p.prob);
  for (const brief& b : in_briefs) io_box.add_reward_brief(b.type, b.index, b.value_min, b.value_max);
}

}  // namespace

// Looked up on each call rather than stored, since name_lang_ holds the key and not the text.
std::string gacha_box_data::name() const { return lang_mgr::instance().get_text(name_lang_); }

int gacha_box_data::add_reward(int32_t in_type, int32_t in_index, int64_t in_value, float in_prob) {
  // The negated comparison also refuses NaN, which a plain in_prob <= 0 would let through and
  // which would then spoil the running sum of the draw.
  if (!(in_prob > 0.0f) || in_value < 1 || in_index < 0 || in_type == R::NONE) return 0;
  reward_items_.push_back(std::make_shared<ns_reward::reward_prob_data>(in_type, in_index, in_value, in_prob));
  return 1;
}

int gacha_box_data::add_reward_brief(int32_t in_type, int32_t in_index, int64_t in_value_min, int64_t in_value_max) {
  // The two bounds are checked one by one and stored as given, so the caller passes the smaller
  // one first.
  if (in_value_min < 1 || in_value_max < 1 || in_index < 0 || in_type == R::NONE) return 0;
  reward_brief_items_.push_back(
      std::make_shared<ns_reward::reward_minmax_data>(in_type, in_index, in_value_min, in_value_max));
  return 1;
}

// The tables are built on the first call, and the language guarantees that this happens once even
// when threads race to it.
gacha_box_data_mgr& gacha_box_data_mgr::instance() {
  static gacha_box_data_mgr mgr;
  return mgr;
}

// SLIME goes in before UNDEAD, and index_list() is expected to report the boxes in that order.
gacha_box_data_mgr::gacha_box_data_mgr() {
  init_item_slime();
  init_item_undead();
}

std::shared_ptr<const gacha_box_data> gacha_box_data_mgr::get_item(int32_t in_index) const {
  // The range is checked on the plain integer before the cast, so a number that names no box never
  // becomes a key. END itself is outside: 0 and 1 pass, -1 and 2 give null.
  if (in_index <= gacha_box_enum::NONE || in_index >= gacha_box_enum::END) return nullptr;
  return items_.get_item(static_cast<gacha_box_enum::index>(in_index));
}

void gacha_box_data_mgr::init_item_internal(std::shared_ptr<gacha_box_data> in_data) {
  // The key is copied out first. Reading index_ in the same call that moves in_data could find the
  // pointer already emptied, because the order in which arguments are evaluated is not fixed.
  const gacha_box_enum::index key = in_data->index_;
  items_.add(key, std::move(in_data));
}

void gacha_box_data_mgr::init_item_slime() {
  auto box = std::make_shared<gacha_box_data>();
  box->index_ = gacha_box_enum::SLIME;
  // This index leads to the shop row from which the confirmed open reads the goods type and the
  // cost; the box itself holds no price.
  box->shop_index_ = shop_enum::GACHA_BOX_SLIME;
  box->name_lang_ = "GACHA_BOX_SLIME";
  box->pic_path_ = "gacha_box-0";
  // The shares add up to 1: the rows before the five CARD_INGREDIENT ones come to 0.5 and those
  // five add 0.1 each. Raising one share means lowering another, or the last row gains or loses
  // the difference.
  fill(*box,
       {{R::HERO_FREE, PICK_SELECT, 1, 0.0001f},
        {R::CARD_FREE, PICK_SELECT, 1, 0.0001f},
        {R::EQUIPMENT_FREE, EQUIP_SELECT_A, 1, 0.0001f},
        {R::UPGRADE_INGREDIENT, GRADE_A, 1, 0.0005f},
        {R::UPGRADE_INGREDIENT, GRADE_B, 3, 0.0015f},
        {R::UPGRADE_INGREDIENT, GRADE_B, 1, 0.003f},
        {R::UPGRADE_INGREDIENT, GRADE_C, 50, 0.003f},
        {R::UPGRADE_INGREDIENT, GRADE_C, 30, 0.004f},
        {R::UPGRADE_INGREDIENT, GRADE_C, 10, 0.07f},
        {R::SOUL_STONE, SOUL_STONE_BLUE, 100, 0.001f},
        {R::SOUL_STONE, SOUL_STONE_BLUE, 30, 0.003f},
        {R::SOUL_STONE, SOUL_STONE_BLUE, 20, 0.006f},
        {R::SOUL_STONE, SOUL_STONE_BLUE, 5, 0.07f},
        {R::GOODS, G::RUBY, 10, 0.0001f},
        {R::GOODS, G::RUBY, 5, 0.0006f},
        {R::GOODS, G::RUBY, 1, 0.001f},
        {R::GOODS, G::STAR_STONE, 100, 0.001f},
        {R::GOODS, G::STAR_STONE, 10, 0.03f},
        {R::HERO_FREE, PICK_NORMAL, 1, 0.01f},
        {R::CARD_FREE, PICK_NORMAL, 1, 0.01f},
        {R::EQUIPMENT_FREE, PICK_NORMAL, 1, 0.01f},
        {R::EQUIPMENT_FREE, EQUIP_LOW, 1, 0.08f},
        {R::EQUIPMENT_INGREDIENT, 3, 1, 0.005f},
        {R::EQUIPMENT_INGREDIENT, 2, 10, 0.05f},
        {R::EQUIPMENT_INGREDIENT, 1, 25, 0.06f},
        {R::EQUIPMENT_INGREDIENT, 0, 50, 0.08f},
        {R::CARD_INGREDIENT, 4, 50, 0.1f},
        {R::CARD_INGREDIENT, 3, 50, 0.1f},
        {R::CARD_INGREDIENT, 2, 50, 0.1f},
        {R::CARD_INGREDIENT, 1, 50, 0.1f},
        {R::CARD_INGREDIENT, 0, 50, 0.1f}},
       {{R::HERO_FREE, PICK_SELECT, 1, 1},
        {R::CARD_FREE, PICK_SELECT, 1, 1},
        {R::EQUIPMENT_FREE, EQUIP_SELECT_A, 1, 1},
        {R::UPGRADE_INGREDIENT, GRADE_A, 1, 1},
        {R::UPGRADE_INGREDIENT, GRADE_B, 1, 3},
        {R::UPGRADE_INGREDIENT, GRADE_C, 10, 50},
        {R::SOUL_STONE, SOUL_STONE_BLUE, 5, 100},
        {R::GOODS, G::RUBY, 1, 10},
        {R::GOODS, G::STAR_STONE, 10, 100},
        {R::HERO_FREE, PICK_NORMAL, 1, 1},
        {R::CARD_FREE, PICK_NORMAL, 1, 1},
        {R::EQUIPMENT_FREE, PICK_NORMAL, 1, 1},
        {R::EQUIPMENT_FREE, EQUIP_LOW, 1, 1},
        {R::EQUIPMENT_INGREDIENT, 3, 1, 1},
        {R::EQUIPMENT_INGREDIENT, 2, 10, 10},
        {R::EQUIPMENT_INGREDIENT, 1, 25, 25},
        {R::EQUIPMENT_INGREDIENT, 0, 50, 50},
        {R::CARD_INGREDIENT, 4, 50, 50},
        {R::CARD_INGREDIENT, 3, 50, 50},
        {R::CARD_INGREDIENT, 2, 50, 50},
        {R::CARD_INGREDIENT, 1, 50, 50},
        {R::CARD_INGREDIENT, 0, 50, 50}});
  // The box is complete by now, and index_ must be set before this call because it becomes the
  // key.
  init_item_internal(std::move(box));
}

void gacha_box_data_mgr::init_item_undead() {
  auto box = std::make_shared<gacha_box_data>();
  box->index_ = gacha_box_enum::UNDEAD;
  box->shop_index_ = shop_enum::GACHA_BOX_UNDEAD;
  box->name_lang_ = "GACHA_BOX_UNDEAD";
  box->pic_path_ = "gacha_box-1";
  // These 24 shares add up to 1 as well. The four RUBY rows of 100, 50, 20 and 10 become the one
  // brief row 10 to 100, and the three STAR_STONE rows become 100 to 500.
  fill(*box,
       {{R::HERO_FREE, PICK_SELECT, 1, 0.01f},
        {R::CARD_FREE, PICK_SELECT, 1, 0.01f},
        {R::EQUIPMENT_FREE, EQUIP_SELECT_A, 1, 0.01f},
        {R::UPGRADE_INGREDIENT, GRADE_A, 1, 0.01f},
        {R::UPGRADE_INGREDIENT, GRADE_B, 10, 0.01f},
        {R::UPGRADE_INGREDIENT, GRADE_B, 1, 0.03f},
        {R::UPGRADE_INGREDIENT, GRADE_C, 50, 0.03f},
        {R::UPGRADE_INGREDIENT, GRADE_C, 35, 0.05f},
        {R::UPGRADE_INGREDIENT, GRADE_C, 20, 0.07f},
        {R::SOUL_STONE, SOUL_STONE_BLUE, 200, 0.01f},
        {R::SOUL_STONE, SOUL_STONE_BLUE, 50, 0.02f},
        {R::SOUL_STONE, SOUL_STONE_BLUE, 30, 0.03f},
        {R::SOUL_STONE, SOUL_STONE_BLUE, 10, 0.15f},
        {R::GOODS, G::RUBY, 100, 0.01f},
        {R::GOODS, G::RUBY, 50, 0.02f},
        {R::GOODS, G::RUBY, 20, 0.03f},
        {R::GOODS, G::RUBY, 10, 0.05f},
        {R::GOODS, G::STAR_STONE, 500, 0.01f},
        {R::GOODS, G::STAR_STONE, 200, 0.02f},
        {R::GOODS, G::STAR_STONE, 100, 0.15f},
        {R::HERO_FREE, PICK_NORMAL, 1, 0.04f},
        {R::CARD_FREE, PICK_NORMAL, 1, 0.04f},
        {R::EQUIPMENT_FREE, EQUIP_PREMIUM, 1, 0.04f},
        {R::EQUIPMENT_FREE, PICK_NORMAL, 1, 0.15f}},
       {{R::HERO_FREE, PICK_SELECT, 1, 1},
        {R::CARD_FREE, PICK_SELECT, 1, 1},
        {R::EQUIPMENT_FREE, EQUIP_SELECT_A, 1, 1},
        {R::UPGRADE_INGREDIENT, GRADE_A, 1, 1},
        {R::UPGRADE_INGREDIENT, GRADE_B, 1, 10},
        {R::UPGRADE_INGREDIENT, GRADE_C, 20, 50},
        {R::SOUL_STONE, SOUL_STONE_BLUE, 10, 200},
        {R::GOODS, G::RUBY, 10, 100},
        {R::GOODS, G::STAR_STONE, 100, 500},
        {R::HERO_FREE, PICK_NORMAL, 1, 1},
        {R::CARD_FREE, PICK_NORMAL, 1, 1},
        {R::EQUIPMENT_FREE, EQUIP_PREMIUM, 1, 1},
        {R::EQUIPMENT_FREE, PICK_NORMAL, 1, 1}});
  init_item_internal(std::move(box));
}

}  // namespace ns_gacha_box
