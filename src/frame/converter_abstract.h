#pragma once
// Base of the game's fixed two-way tables between the values of two
// enumerations (ability to buff, skill to effect, scene to sort type, ...).
//
// A table derives from converter_abstract<T1, T2>, overrides `init` (calling
// the base `init` first, then `init_internal` once per pair) and calls its
// own `init` from its constructor: the base constructor can only reach the
// base `init`, which leaves both directions empty. After that the table never
// changes.
//
// The plain lookups answer the zero value of the wanted type when there is no
// pair; since the zero of an enumeration is a real value, a table's named
// lookups ask `is_exist_type1` / `is_exist_type2` first and answer NONE (-1).

#include <unordered_map>

template <class T1, class T2>
class converter_abstract {
public:
    virtual ~converter_abstract() = default;

    // True when a type-1 value is paired with in_type2.
    bool is_exist_type1(T2 in_type2) const { return items_type1_.contains(in_type2); }
    // The type-1 value paired with in_type2; T1{} when there is none.
    T1 get_type1(T2 in_type2) const {
        auto it = items_type1_.find(in_type2);
        return it == items_type1_.end() ? T1{} : it->second;
    }
    // True when a type-2 value is paired with in_type1.
    bool is_exist_type2(T1 in_type1) const { return items_type2_.contains(in_type1); }
    // The type-2 value paired with in_type1; T2{} when there is none.
    T2 get_type2(T1 in_type1) const {
        auto it = items_type2_.find(in_type1);
        return it == items_type2_.end() ? T2{} : it->second;
    }

protected:
    converter_abstract() { converter_abstract::init(); }
    converter_abstract(const converter_abstract&) = default;
    converter_abstract& operator=(const converter_abstract&) = default;

    // Empties both directions. Overrides call this first, then add their pairs.
    virtual void init() {
        items_type1_.clear();
        items_type2_.clear();
    }

    // Pairs in_type1 with in_type2 in both directions; a later pair with the
    // same key replaces the earlier value in that direction only.
    void init_internal(T1 in_type1, T2 in_type2) {
        items_type2_[in_type1] = in_type2;
        items_type1_[in_type2] = in_type1;
    }

private:
    std::unordered_map<T2, T1> items_type1_;  // type 2 -> type 1
    std::unordered_map<T1, T2> items_type2_;  // type 1 -> type 2
};
