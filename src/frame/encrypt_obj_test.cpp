/*
 * Exercises the encrypted value holders from outside: what a value reads back as, which text is
 * stored for it, and what happens when that text is replaced. A holder has two stored texts, a
 * main copy and a backup, and several checks turn on whether the two agree. Expected texts are
 * rebuilt here with the base64 helper, which also has a test of its own.
 */
#include "frame/encrypt_obj.h"

#include <gtest/gtest.h>

#include <string>

#include "frame/encoding_helper.h"

namespace {

// Stands for a change made from outside the program: one copy replaced.
template <class Holder>
class tampered : public Holder {
 public:
  using Holder::Holder;
  // Passes the current backup back in unchanged, so the two copies disagree afterwards; replacing
  // both would look like a normal restore.
  void overwrite_main_copy(const std::string& in_text) { this->set_stored_text(in_text, this->stored_backup_text()); }
  const std::string& main_copy() const { return this->stored_text(); }
};

TEST(encrypt_obj_test, numbers_round_trip_and_add_and_sub) {
  encrypt_obj_int i(5);
  EXPECT_EQ(i.get_value(), 5);
  EXPECT_EQ(i.add_value(3), 1);
  EXPECT_EQ(i.get_value(), 8);
  EXPECT_EQ(i.sub_value(10), 1);
  EXPECT_EQ(i.get_value(), -2);

  // Signed overflow is undefined in C++, so this result needs the holder to add with defined
  // wrap-around arithmetic.
  encrypt_obj_long l(INT64_MAX);
  l.add_value(1);  // wraps around, no overflow
  EXPECT_EQ(l.get_value(), INT64_MIN);

  EXPECT_EQ(encrypt_obj_num(0.1f).get_value(), 0.1f);
  // The two literals are different floats: the value is rounded to 1.234568 on its way through the
  // holder, so a comparison with 1.23456789f would fail.
  EXPECT_EQ(encrypt_obj_num(1.23456789f).get_value(), 1.234568f);
  EXPECT_EQ(encrypt_obj_int().get_value(), 1);
  EXPECT_FALSE(encrypt_obj_bool().get_value());
}

TEST(encrypt_obj_test, stored_text_is_the_value_with_the_suffix_encoded) {
  tampered<encrypt_obj_bool> b(true);
  EXPECT_TRUE(b.get_value());
  EXPECT_EQ(b.main_copy(),
            encoding_helper::base64_encoding(std::string("1") + encrypt_helper_base64::STR_ADD));

  // The braces matter: with std::string() in their place this line would declare a function.
  tampered<encrypt_obj_string> s(std::string{});
  EXPECT_EQ(s.get_value(), "");
  // The suffix is encoded even when the value is empty, so the stored text still has content.
  EXPECT_FALSE(s.main_copy().empty());

  tampered<encrypt_obj_string> strong("text", encrypt_obj_enum::STRONG);
  EXPECT_EQ(strong.main_copy(), encoding_helper::base64_encoding("text"));
  EXPECT_EQ(strong.get_value(), "text");
}

// Texts are written when first looked at: they must always be those of the
// latest set, in the holder and in copies made at any point.
TEST(encrypt_obj_test, stored_text_follows_the_latest_set_in_holders_and_copies) {
  const auto text_of = [](const std::string& in_plain) {
    return encoding_helper::base64_encoding(in_plain + encrypt_helper_base64::STR_ADD);
  };
  encrypt_obj_num n(0.15f);
  // Copied before anyone asked n for its text, so the copy has to produce the text from the value
  // it took over.
  const encrypt_obj_num before_look = n;
  EXPECT_EQ(n.stored_text(), text_of("0.15"));
  n.set_value(1.23456789f, true);
  const encrypt_obj_num after_set = n;
  n.add_value(1.0f);
  EXPECT_EQ(before_look.stored_text(), text_of("0.15"));
  EXPECT_EQ(after_set.stored_text(), text_of("1.234568"));
  EXPECT_EQ(n.stored_text(), text_of("2.234568"));
  EXPECT_EQ(n.stored_backup_text(), n.stored_text());

  encrypt_obj_num read_back;
  read_back.set_stored_text(n.stored_text(), n.stored_backup_text());
  EXPECT_FALSE(read_back.is_invalid());
  EXPECT_EQ(read_back.get_value(), n.get_value());
}

TEST(encrypt_obj_test, tampered_holder_reads_zero_and_refuses_checked_changes) {
  tampered<encrypt_obj_int> h(5);
  // A well-formed text from another holder decodes without trouble, so it is the mismatch with the
  // backup that gives the change away.
  tampered<encrypt_obj_int> other(999);
  h.overwrite_main_copy(other.main_copy());
  EXPECT_TRUE(h.is_invalid());
  EXPECT_EQ(h.get_value(), 0);
  EXPECT_EQ(h.add_value(3), 0);
  EXPECT_EQ(h.sub_value(3), 0);
  EXPECT_EQ(h.set_value(7, true), 0);
  EXPECT_EQ(h.get_value(), 0);
  EXPECT_EQ(h.set_value(7, false), 1);  // an unchecked set makes it valid again
  EXPECT_EQ(h.get_value(), 7);

  tampered<encrypt_obj_string> s("name");
  s.overwrite_main_copy("not base64!");
  EXPECT_TRUE(s.is_invalid());
  EXPECT_EQ(s.get_value(), "");
}

TEST(encrypt_obj_test, short_or_foreign_text_decodes_to_zero) {
  const encrypt_obj_int i(1);
  EXPECT_EQ(i.decode(encoding_helper::base64_encoding("12345678")), 0);  // only 8 characters
  EXPECT_EQ(i.decode(encoding_helper::base64_encoding(std::string("x1") + encrypt_helper_base64::STR_ADD)),
            0);
  EXPECT_EQ(i.decode(""), 0);
}

TEST(encoding_helper_test, base64_matches_the_standard_and_rejects_bad_text) {
  struct row {
    const char* plain;
    const char* encoded;
  };
  const row rows[] = {{"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {"foobar", "Zm9vYmFy"}};
  for (const row& r : rows) {
    EXPECT_EQ(encoding_helper::base64_encoding(r.plain), r.encoded);
    EXPECT_EQ(encoding_helper::base64_decoding(r.encoded), r.plain);
  }
  // In order: length not a multiple of four, data after padding, a single data character (6 bits,
  // less than a byte), a character outside the alphabet, and padding alone.
  for (const char* bad : {"Zg=", "Zg=a", "Z===", "Zm9*", "===="})
    EXPECT_FALSE(encoding_helper::try_base64_decoding(bad).has_value()) << bad;
}

// A file keeps one copy of a holder: read back once into both, so it never
// reads as tampered with; text that is no base64 or no whole value is refused.
TEST(encrypt_obj_test, one_stored_text_fills_both_copies) {
  struct text_case {
    std::string text;
    encrypt_obj_enum::encrypt_type kind;
    bool reads;
    int32_t value;
    // Differs from reads: 4x is no number, yet both copies match and are base64, so the holder is
    // not invalid; ab=c is no base64, so it is.
    bool invalid;
  };
  const text_case cases[] = {
      {encrypt_helper_base64().encrypt("-12"), encrypt_obj_enum::BASE64, true, -12, false},
      {encoding_helper::base64_encoding("40"), encrypt_obj_enum::STRONG, true, 40, false},
      {encrypt_helper_base64().encrypt("4x"), encrypt_obj_enum::BASE64, false, 0, false},
      {encoding_helper::base64_encoding("5"), encrypt_obj_enum::BASE64, false, 0, false},  // shorter than the suffix
      {"ab=c", encrypt_obj_enum::BASE64, false, 0, true},
  };
  for (const text_case& c : cases) {
    // Starts at 7 so that a refused text which left the old value in place would show up as 7
    // instead of 0.
    encrypt_obj_int holder(7, c.kind);
    EXPECT_EQ(holder.set_stored_text_once(c.text), c.reads) << c.text;
    EXPECT_EQ(holder.get_value(), c.value) << c.text;
    EXPECT_EQ(holder.is_invalid(), c.invalid) << c.text;
    EXPECT_EQ(holder.stored_text(), c.text);
    EXPECT_EQ(holder.stored_backup_text(), c.text);
  }
}

}  // namespace

TEST(encrypt_obj_test, stored_texts_put_back_read_as_their_value) {
  const encrypt_obj_num src(0.25f);
  encrypt_obj_num copy(0.0f);
  copy.set_stored_text(src.stored_text(), src.stored_backup_text());
  EXPECT_FALSE(copy.is_invalid());
  EXPECT_EQ(copy.get_value(), 0.25f);
  // Both texts are well formed, 0.25 against 0.5, and still the pair is refused.
  copy.set_stored_text(src.stored_text(), encrypt_obj_num(0.5f).stored_text());
  EXPECT_TRUE(copy.is_invalid());
  EXPECT_EQ(copy.get_value(), 0.0f);
}
