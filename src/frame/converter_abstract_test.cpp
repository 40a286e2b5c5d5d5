/*
 * Checks the two-way table through a small example whose first two letters share a mark. The table
 * fills itself from its own constructor, and the tests then read it in both directions. They cover
 * the pair that wins for a shared key, the zero answer of the plain lookups against NONE from the
 * named ones, and a second fill.
 */
#include "frame/converter_abstract.h"

#include <gtest/gtest.h>

namespace {

// The enclosing structs keep the two NONE names apart; as plain enums in one namespace they would
// clash.
struct letter {
    enum value : int { NONE = -1, A = 0, B = 1, C = 2, D = 3 };
};
struct mark {
    enum value : int { NONE = -1, X = 0, Y = 1, Z = 2 };
};

// A table as the game writes them: pairs in init, named lookups answering NONE.
class letter_to_mark : public converter_abstract<letter::value, mark::value> {
public:
    letter_to_mark() { init(); }
    mark::value get_mark(letter::value in_letter) const {
        return is_exist_type2(in_letter) ? get_type2(in_letter) : mark::NONE;
    }
    letter::value get_letter(mark::value in_mark) const {
        // Without the check, Z would come back as letter::A, whose value is 0.
        return is_exist_type1(in_mark) ? get_type1(in_mark) : letter::NONE;
    }
    // Filling again starts from empty maps.
    void refill() { init(); }

protected:
    void init() override {
        converter_abstract::init();
        init_internal(letter::A, mark::X);
        init_internal(letter::B, mark::X);
        init_internal(letter::C, mark::Y);
    }
};

TEST(converter_abstract_test, looks_up_both_ways_and_the_last_pair_wins) {
    const letter_to_mark table;
    EXPECT_EQ(table.get_type2(letter::A), mark::X);
    EXPECT_EQ(table.get_type2(letter::B), mark::X);
    EXPECT_EQ(table.get_type2(letter::C), mark::Y);
    // A and B both map to X, but the reverse map holds one letter per mark, so B, added last,
    // replaced A.
    EXPECT_EQ(table.get_type1(mark::X), letter::B);
    EXPECT_EQ(table.get_type1(mark::Y), letter::C);
    EXPECT_TRUE(table.is_exist_type1(mark::X));
    EXPECT_TRUE(table.is_exist_type2(letter::A));
}

TEST(converter_abstract_test, unknown_values_answer_zero_and_named_lookups_answer_none) {
    letter_to_mark table;
    EXPECT_FALSE(table.is_exist_type1(mark::Z));
    EXPECT_EQ(table.get_type1(mark::Z), letter::A);  // the zero value, a real letter
    EXPECT_EQ(table.get_letter(mark::Z), letter::NONE);
    EXPECT_FALSE(table.is_exist_type2(letter::D));
    EXPECT_EQ(table.get_type2(letter::D), mark::X);
    EXPECT_EQ(table.get_mark(letter::D), mark::NONE);
    EXPECT_EQ(table.get_mark(letter::NONE), mark::NONE);
    EXPECT_EQ(table.get_mark(letter::C), mark::Y);

    table.refill();
    EXPECT_EQ(table.get_letter(mark::X), letter::B);
    EXPECT_EQ(table.get_letter(mark::Z), letter::NONE);
}

}  // namespace
