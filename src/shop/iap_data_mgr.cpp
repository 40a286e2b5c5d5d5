/*
 * Builds the product catalogue and answers lookups by product id. reset empties the store and runs
 * three fill steps, whose order becomes the order of index_list. Each product passes through
 * init_item, which works out its cost text, checks its rewards and stores it; add_direct_reward
 * then attaches the one-time rewards to products already stored. Titles and the FREE cost text are
 * copied from lang_mgr while filling, so they stay as they are until the next reset. Callers
 * receive shared pointers to const products, or null for an unknown id.
 */
#include "shop/iap_data_mgr.h"

#include <array>
#include <map>

#include "frame/lang_mgr.h"
#include "frame/util_mgr.h"
#include "goods/text_fill.h"
#include "ui/pic_enums.h"

namespace ns_shop::iap {
namespace {

using category = iap_enum::category;
using R = ns_reward::reward_enum;
using G = ns_goods::goods_enum;

// iap_data::is_sold_out requires a limit above 0, so a product with this value never sells out.
constexpr int32_t NO_LIMIT = -1;
// Used only for the day count in the two period titles; it does not limit or count anything here.
constexpr int32_t PERIOD_DAYS = 30;
// Pick kinds named by the free-pick rewards.
constexpr int32_t HERO_NORMAL = 0, HERO_SELECT_NOT_HAVE = 1, HERO_SELECT = 2;
constexpr int32_t CARD_NORMAL = 0;
constexpr int32_t EQUIP_ABOVE_B = 5, EQUIP_ABOVE_A = 10, EQUIP_SELECT_A = 20, EQUIP_PREMIUM = 25;
constexpr int32_t INGREDIENT_C = 0, SOUL_STONE_BLUE = 0;

// The position decides the id: the entry at k belongs to star(k+1) and star2x(k+1). Prices are
// looked up by id, so reordering the amounts would pair them with other prices.
constexpr std::array<int32_t, 6> STAR_VALUES = {iap_enum::STAR_VALUE_1, iap_enum::STAR_VALUE_2, iap_enum::STAR_VALUE_3,
                                                iap_enum::STAR_VALUE_4, iap_enum::STAR_VALUE_5, iap_enum::STAR_VALUE_6};
constexpr std::array<int32_t, 3> KEY_STONE_VALUES = {iap_enum::KEY_STONE_VALUE_1, iap_enum::KEY_STONE_VALUE_2,
                                                     iap_enum::KEY_STONE_VALUE_3};

// The fixed price texts of the paid products.
const std::map<std::string, std::string, std::less<>>& prices() {
  // Built once, on the first call. The free products have no row because str_cost answers for them
  // before it looks here; a new paid product needs a row or its cost text is empty.
  static const std::map<std::string, std::string, std::less<>> rows = {
      {"star1", "$0.99"},     {"star2", "$4.99"},      {"star3", "$9.99"},      {"star4", "$29.99"},
      {"star5", "$49.99"},    {"star6", "$99.99"},     {"star2x1", "$0.99"},    {"star2x2", "$4.99"},
      {"star2x3", "$9.99"},   {"star2x4", "$29.99"},   {"star2x5", "$49.99"},   {"star2x6", "$99.99"},
      {"daily2", "$0.99"},    {"daily3", "$4.99"},     {"daily4", "$9.99"},     {"weekly2", "$1.99"},
      {"weekly3", "$9.99"},   {"weekly4", "$19.99"},   {"monthly2", "$2.99"},   {"monthly3", "$4.99"},
      {"monthly4", "$9.99"},  {"monthly5", "$29.99"},  {"monthly6", "$49.99"},  {"period1", "$4.99"},
      {"period2", "$19.99"},  {"infinity", "$9.99"},   {"ruby1", "$1.99"},      {"ruby2", "$9.99"},
      {"keystone1", "$1.99"}, {"keystone2", "$14.99"}, {"keystone3", "$69.99"},
  };
  return rows;
}

std::string text(const char* in_key) { return lang_mgr::instance().get_text(in_key); }
std::string num(int64_t in_value) { return util_mgr::instance().str_num(in_value); }

// "{0} {1}" style titles: the placeholders filled in order.
std::string title(std::string in_format, const std::string& in_0, const std::string& in_1) {
  // The format is a by-value copy that fill_text changes in place. Filling {1} first means that a
  // "{1}" inside in_0 would be left as it is. "{0} x{1}" with a name and "2,200" gives the name
  // followed by " x2,200".
  ns_goods::fill_text(in_format, "{1}", in_1);
  ns_goods::fill_text(in_format, "{0}", in_0);
  return in_format;
}

std::string str_cost(const std::string& in_product_id, category in_category) {
  // The category decides before the price table does, so a FREE product shows the FREE text
  // whatever its id.
  if (in_category == category::FREE) return text("FREE");
  const auto found = prices().find(in_product_id);
  return found == prices().end() ? std::string() : found->second;
}

}  // namespace

iap_data_mgr& iap_data_mgr::instance() {
  static iap_data_mgr mgr;
  return mgr;
}

iap_data_ptr iap_data_mgr::get_item(const std::string& in_product_id) const {
  if (in_product_id.empty()) return nullptr;
  return items_.get_item(in_product_id);
}

bool iap_data_mgr::is_free(const std::string& in_product_id) const {
  const iap_data_ptr item = get_item(in_product_id);
  // An unknown or empty id gives a null item and therefore false.
  return item && item->category() == category::FREE;
}

std::string iap_data_mgr::str_period_title(int32_t in_number, int32_t in_days) {
  // Package number 3, or 0 days, gives an empty title before a text is looked up.
  if (in_days < 1 || (in_number != 1 && in_number != 2)) return {};
  return ns_goods::filled_text(text(in_number == 1 ? "INAPP_PERIOD_1" : "INAPP_PERIOD_2"), std::to_string(in_days));
}

int iap_data_mgr::reset() {
  // Emptying comes first so that the store holds just one fill's products. init_packages must stay
  // between the other two steps to keep the order that index_list shows.
  items_.reset();
  init_star();
  init_packages();
  init_others();
  return 1;
}

// Stores a product only when its id is not empty and all its rewards are valid. One invalid reward
// drops the whole product, since the item is added after the loop. An empty reward list is
// accepted, as infinity uses it.
bool iap_data_mgr::init_item(const std::string& in_product_id, std::string in_title, category in_category,
                             int32_t in_limit, std::initializer_list<iap_reward> in_rewards) {
  if (in_product_id.empty()) return false;
  // The cost text is derived from the id and category here, so callers never pass a price.
  auto item = std::make_shared<iap_data>(in_product_id, std::move(in_title), str_cost(in_product_id, in_category),
                                         in_category, in_limit);
  for (const iap_reward& reward : in_rewards) {
    auto data = std::make_shared<ns_reward::reward_data>(reward.type, reward.index, reward.value);
    if (!data->is_valid()) return false;
    item->reward_items_.push_back(std::move(data));
  }
  items_.add(in_product_id, std::move(item));
  return true;
}

// Adds to the second reward list of a product that is already stored; an unknown id is ignored.
// Unlike init_item, an invalid reward only ends the loop: those attached before it remain.
void iap_data_mgr::add_direct_reward(const std::string& in_product_id, std::initializer_list<iap_reward> in_rewards) {
  // find_item gives access to the stored pointer itself, which is not const, so the product can
  // still be extended. Both the entry and the pointer in it are checked.
  const auto* item = items_.find_item(in_product_id);
  if (!item || !*item) return;
  for (const iap_reward& reward : in_rewards) {
    auto data = std::make_shared<ns_reward::reward_data>(reward.type, reward.index, reward.value);
    if (!data->is_valid()) return;
    (*item)->direct_reward_items_.push_back(std::move(data));
  }
}

void iap_data_mgr::init_star() {
  const std::string star = text("STAR_STONE");
  // At k = 3 this makes star4, titled "3,600 " plus the star stone name, with 3600 as its reward
  // and no buy limit.
  for (size_t k = 0; k < STAR_VALUES.size(); ++k)
    init_item("star" + std::to_string(k + 1), title("{0} {1}", num(STAR_VALUES[k]), star), category::NONE, NO_LIMIT,
              {{R::GOODS, G::STAR_STONE, STAR_VALUES[k]}});
  // The title keeps the base amount while the reward is doubled: at k = 3, star2x4 reads "3,600x2"
  // and grants 7200. The cast widens the value to 64 bits before the multiplication. The limit of
  // 1 allows a single purchase.
  for (size_t k = 0; k < STAR_VALUES.size(); ++k)
    init_item("star2x" + std::to_string(k + 1), title("{0}x2 {1}", num(STAR_VALUES[k]), star), category::X2, 1,
              {{R::GOODS, G::STAR_STONE, 2 * static_cast<int64_t>(STAR_VALUES[k])}});
}

void iap_data_mgr::init_packages() {
  // Joins text and number without a space of its own; a space between them has to come from the
  // language text.
  auto name = [](const char* in_key, int in_k) { return title("{0}{1}", text(in_key), std::to_string(in_k)); };
  // FREE does two things: it selects the FREE cost text and makes is_free true. The limit of 1
  // still applies, so one purchase sells it out.
  init_item("daily1", name("INAPP_DAILY", 1), category::FREE, 1,
            {{R::GOODS, G::GOLD, 5000}, {R::GOODS, G::STAR_STONE, 50}, {R::HERO_FREE, HERO_NORMAL, 1}});
  // The order of rewards matters because get_reward looks them up by position; the equipment pick
  // here is at 3.
  init_item("daily2", name("INAPP_DAILY", 2), category::NONE, 1,
            {{R::GOODS, G::GOLD, 10000}, {R::GOODS, G::STAR_STONE, 100}, {R::HERO_FREE, HERO_NORMAL, 1},
             {R::EQUIPMENT_FREE, EQUIP_PREMIUM, 1}});
  init_item("daily3", name("INAPP_DAILY", 3), category::NONE, 1,
            {{R::GOODS, G::GOLD, 100000}, {R::GOODS, G::STAR_STONE, 550}, {R::HERO_FREE, HERO_NORMAL, 2},
             {R::EQUIPMENT_FREE, EQUIP_ABOVE_B, 2}});
  init_item("daily4", name("INAPP_DAILY", 4), category::NONE, 1,
            {{R::GOODS, G::GOLD, 1000000}, {R::GOODS, G::STAR_STONE, 1100}, {R::HERO_FREE, HERO_NORMAL, 2},
             {R::SOUL_STONE, SOUL_STONE_BLUE, 100}});
  init_item("weekly1", name("INAPP_WEEKLY", 1), category::FREE, 1,
            {{R::GOODS, G::STAR_STONE, 50}, {R::GOODS, G::RUBY, 5}, {R::CARD_FREE, CARD_NORMAL, 1}});
  init_item("weekly2", name("INAPP_WEEKLY", 2), category::NONE, 1,
            {{R::GOODS, G::STAR_STONE, 100}, {R::GOODS, G::RUBY, 10}, {R::HERO_FREE, HERO_NORMAL, 2},
             {R::UPGRADE_INGREDIENT, INGREDIENT_C, 5}});
  init_item("weekly3", name("INAPP_WEEKLY", 3), category::NONE, 1,
            {{R::GOODS, G::STAR_STONE, 550}, {R::GOODS, G::RUBY, 55}, {R::HERO_FREE, HERO_NORMAL, 5},
             {R::UPGRADE_INGREDIENT, INGREDIENT_C, 20}});
  init_item("weekly4", name("INAPP_WEEKLY", 4), category::NONE, 1,
            {{R::GOODS, G::STAR_STONE, 1100}, {R::GOODS, G::RUBY, 110}, {R::HERO_FREE, HERO_NORMAL, 7},
             {R::SOUL_STONE, SOUL_STONE_BLUE, 700}});
  init_item("monthly1", name("INAPP_MONTHLY", 1), category::FREE, 1,
            {{R::GOODS, G::STAR_STONE, 100}, {R::GOODS, G::RUBY, 10}, {R::HERO_FREE, HERO_NORMAL, 1},
             {R::CARD_FREE, CARD_NORMAL, 1}});
  init_item("monthly2", name("INAPP_MONTHLY", 2), category::NONE, 1,
            {{R::GOODS, G::STAR_STONE, 315}, {R::GOODS, G::RUBY, 31}, {R::HERO_FREE, HERO_NORMAL, 2},
             {R::CARD_FREE, CARD_NORMAL, 2}});
  init_item("monthly3", name("INAPP_MONTHLY", 3), category::NONE, 1,
            {{R::GOODS, G::STAR_STONE, 550}, {R::GOODS, G::RUBY, 55}, {R::HERO_FREE, HERO_SELECT_NOT_HAVE, 2},
             {R::CARD_FREE, CARD_NORMAL, 5}});
  init_item("monthly4", name("INAPP_MONTHLY", 4), category::NONE, 1,
            {{R::GOODS, G::STAR_STONE, 1150}, {R::GOODS, G::RUBY, 115}, {R::EQUIPMENT_FREE, EQUIP_ABOVE_B, 4},
             {R::CARD_FREE, CARD_NORMAL, 10}});
  init_item("monthly5", name("INAPP_MONTHLY", 5), category::NONE, 1,
            {{R::GOODS, G::STAR_STONE, 3600}, {R::GOODS, G::RUBY, 360}, {R::HERO_FREE, HERO_SELECT, 1},
             {R::EQUIPMENT_FREE, EQUIP_ABOVE_A, 2}});
  init_item("monthly6", name("INAPP_MONTHLY", 6), category::NONE, 1,
            {{R::GOODS, G::STAR_STONE, 6250}, {R::GOODS, G::RUBY, 625}, {R::HERO_FREE, HERO_SELECT, 2},
             {R::EQUIPMENT_FREE, EQUIP_SELECT_A, 2}});
  // These ids must match goods_period_mgr::get_product_id, through which the overview finds the
  // product. The rewards given here are the ones it lists on every day.
  init_item("period1", str_period_title(1, PERIOD_DAYS), category::PERIOD, 1,
            {{R::GOODS, G::STAR_STONE, 100}, {R::GOODS, G::RUBY, 10}});
  init_item("period2", str_period_title(2, PERIOD_DAYS), category::PERIOD, 1,
            {{R::GOODS, G::STAR_STONE, 500}, {R::GOODS, G::RUBY, 50}});
  // Has to follow the two init_item calls above, since an id not yet stored would be skipped
  // without a message. The overview adds these rewards to its list on day 1 only.
  add_direct_reward("period1", {{R::EQUIPMENT_FREE, EQUIP_ABOVE_A, 1}});
  add_direct_reward("period2", {{R::HERO_FREE, HERO_SELECT, 1}});
}

void iap_data_mgr::init_others() {
  // Has no reward items, so get_reward returns null for every position; the limit of 1 makes it
  // sold out after one purchase.
  init_item("infinity", text("INAPP_INFINITY_TITLE"), category::INFINITE, 1, {});
  // The ruby titles come whole from the language texts; a changed amount here does not change the
  // title.
  init_item("ruby1", text("RUBY_PACKAGE_1"), category::NONE, NO_LIMIT, {{R::GOODS, G::RUBY, 200}});
  init_item("ruby2", text("RUBY_PACKAGE_2"), category::NONE, NO_LIMIT, {{R::GOODS, G::RUBY, 1200}});
  const std::string key_stone = text("KEY_STONE");
  // At k = 1 this makes keystone2, titled with the key stone name and " x2,200", granting 2200.
  // Title and reward read the same array entry and so stay in step.
  for (size_t k = 0; k < KEY_STONE_VALUES.size(); ++k)
    init_item("keystone" + std::to_string(k + 1), title("{0} x{1}", key_stone, num(KEY_STONE_VALUES[k])),
              category::NONE, NO_LIMIT, {{R::GOODS, G::KEY_STONE, KEY_STONE_VALUES[k]}});
}

}  // namespace ns_shop::iap
