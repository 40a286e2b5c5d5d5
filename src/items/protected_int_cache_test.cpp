/*
 * Checks that cached and fresh holders read back correctly, and that spoiling one copy leaves the
 * cache intact.
 */
#include <gtest/gtest.h>

#include "items/protected_int_cache.h"

namespace {

TEST(protected_int_cache, copies_read_their_value_and_stay_protected_and_independent) {
  // 511 is the last cached value; 512 and -5 lie outside and take the fresh path.
  for (int32_t value : {-1, 0, 7, 511, 512, -5}) {
    encrypt_obj_int holder = ns_items::protected_int(value);
    EXPECT_EQ(holder.get_value(), value);
    EXPECT_FALSE(holder.is_invalid());
  }
  encrypt_obj_int holder = ns_items::protected_int(5);
  holder.set_stored_text(holder.stored_text(), ns_items::protected_int(6).stored_text());  // tampered
  EXPECT_TRUE(holder.is_invalid());
  EXPECT_FALSE(ns_items::write_protected(holder, 3));
  EXPECT_EQ(ns_items::protected_int(5).get_value(), 5);  // the cached holder is untouched
  encrypt_obj_int fresh(9);
  EXPECT_TRUE(ns_items::write_protected(fresh, 42));
  EXPECT_EQ(fresh.get_value(), 42);
  // Beyond the cache, so this write goes through set_value.
  EXPECT_TRUE(ns_items::write_protected(fresh, 100000));
  EXPECT_EQ(fresh.get_value(), 100000);
}

}  // namespace
