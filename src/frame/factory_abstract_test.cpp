/*
 * Drives the factory base through a loader whose completion the test controls. A make call wraps a
 * value in the context list and goes to the loader; asynchronous requests wait in its queue until
 * step runs. The factory's completion override then builds a thing, keeps it and hands a pointer
 * to the callback, which records it in handed. Tests compare what was made with what was handed
 * on, before and after step.
 */
#include "frame/factory_abstract.h"

#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

// Completes asynchronous loads when stepped, like a frame of the engine.
class fake_loader : public ns_factory::template_loader {
public:
    // make_internal asks for the installed loader and answers 0 without one, so this has to exist
    // before a test makes something.
    fake_loader() { set_current(this); }
    ~fake_loader() override { set_current(nullptr); }

    int load(const std::string& in_path, complete_callback in_on_complete, fail_callback in_on_fail,
             const logic::enums::obj_list& in_obj_list) override {
        if (in_path.empty() || !in_on_complete) return 0;
        pending.push_back({in_path, std::move(in_on_complete), std::move(in_on_fail), in_obj_list});
        return 1;
    }
    int load_direct(const std::string& in_path, complete_callback in_on_complete,
                    const logic::enums::obj_list& in_obj_list) override {
        if (in_path.empty() || !in_on_complete || !templates.contains(in_path)) return 0;
        in_on_complete(in_path, {in_path}, in_obj_list);
        return 1;
    }
    void step() {
        // Requests are taken out first: a load started from a callback goes into the emptied queue
        // for the next step and cannot disturb this loop.
        auto now = std::move(pending);
        pending.clear();
        for (auto& r : now) {
            if (templates.contains(r.path))
                r.on_complete(r.path, {r.path}, r.list);
            else if (r.on_fail)
                r.on_fail(r.path);
        }
    }

    struct request {
        std::string path;
        complete_callback on_complete;
        fail_callback on_fail;
        logic::enums::obj_list list;
    };
    std::set<std::string> templates;
    std::vector<request> pending;
};

struct made_thing {
    std::string path;
    int value = 0;
};

// Makes a thing from the template; a negative context value is refused.
class thing_factory : public ns_factory::factory_abstract<made_thing> {
public:
    using factory_abstract::factory_abstract;
    int make(const std::string& in_path, int in_value, bool in_is_direct, bool in_is_check_loading) {
        auto list = std::make_shared<std::vector<std::any>>(std::vector<std::any>{in_value});
        return make_internal(in_path, list, in_is_direct, in_is_check_loading);
    }
    // Owns the things; handed holds raw pointers to them, which stay valid when this vector grows
    // because the things themselves do not move.
    std::vector<std::unique_ptr<made_thing>> made;

protected:
    int onLoadComplete(const std::string& in_path, const ns_factory::object_template& in_item,
                       const logic::enums::obj_list& in_obj_list) override {
        // Comes before the context check, so a refused context still unlists the path.
        factory_abstract::onLoadComplete(in_path, in_item, in_obj_list);
        // A missing or empty list counts as -1 and is refused below like a negative value.
        const int value = in_obj_list && !in_obj_list->empty() ? std::any_cast<int>((*in_obj_list)[0]) : -1;
        if (value < 0) return 0;
        made.push_back(std::make_unique<made_thing>(made_thing{in_item.path, value}));
        dispatch_complete(made.back().get());
        // Answers 1 even when nobody received the thing: what counts is that it was made.
        return 1;
    }
};

const std::string k_buff = "prefab/buff/burn";
const std::string k_missing = "prefab/buff/missing";

class factory_abstract_test : public ::testing::Test {
protected:
    void SetUp() override { loader.templates.insert(k_buff); }
    // Declared before the factory, so loader and handed outlive it: members are destroyed in
    // reverse order, and the callback uses handed.
    fake_loader loader;
    std::vector<made_thing*> handed;
    thing_factory factory{[this](made_thing* in_item) { handed.push_back(in_item); }};
};

TEST_F(factory_abstract_test, loading_check_allows_one_load_per_path_at_a_time) {
    EXPECT_EQ(factory.make(k_buff, 1, false, true), 1);
    EXPECT_EQ(factory.make(k_buff, 2, false, true), 0);
    EXPECT_TRUE(factory.is_loading(k_buff));
    EXPECT_EQ(factory.make(k_buff, 3, false, false), 1);  // without the check
    EXPECT_TRUE(handed.empty());

    loader.step();
    // Two, not three: the second request was refused. Completing the unchecked load finds the path
    // already unlisted, which changes nothing.
    ASSERT_EQ(handed.size(), 2u);
    EXPECT_EQ(handed[0]->value, 1);  // the context came back unchanged
    EXPECT_EQ(handed[1]->value, 3);
    EXPECT_EQ(handed[0]->path, k_buff);
    EXPECT_FALSE(factory.is_loading(k_buff));
    EXPECT_EQ(factory.make(k_buff, 4, false, true), 1);
}

TEST_F(factory_abstract_test, a_failed_load_does_not_block_its_path) {
    EXPECT_EQ(factory.make(k_missing, 1, false, true), 1);
    loader.step();
    EXPECT_TRUE(handed.empty());
    EXPECT_FALSE(factory.is_loading(k_missing));
    EXPECT_EQ(factory.make(k_missing, 1, false, true), 1);

    // A request the loader refuses unlists its path at once.
    EXPECT_EQ(factory.make("", 1, false, true), 0);
    // With no loader installed the request ends before the path is listed.
    ns_factory::template_loader::set_current(nullptr);
    EXPECT_EQ(factory.make(k_buff, 1, false, true), 0);
    EXPECT_FALSE(factory.is_loading(k_buff));
}

TEST_F(factory_abstract_test, direct_make_succeeds_only_when_an_object_was_made) {
    EXPECT_EQ(factory.make(k_buff, 5, true, true), 1);
    ASSERT_EQ(handed.size(), 1u);  // during the call
    EXPECT_EQ(handed[0]->value, 5);
    EXPECT_EQ(factory.make(k_missing, 5, true, true), 0);
    // The template is found, so load_direct answers 1, but the override answers 0 and both are
    // needed for a 1.
    EXPECT_EQ(factory.make(k_buff, -1, true, false), 0);  // the factory refused the context
    EXPECT_EQ(handed.size(), 1u);
    EXPECT_FALSE(factory.is_loading(k_buff));
}

TEST_F(factory_abstract_test, loading_list_operations) {
    EXPECT_EQ(factory.add_loading_path(""), 0);
    EXPECT_EQ(factory.add_loading_path(k_buff), 1);
    EXPECT_EQ(factory.add_loading_path(k_buff), 0);
    EXPECT_FALSE(factory.is_loading(""));
    EXPECT_EQ(factory.remove_loading_path(""), 0);
    EXPECT_EQ(factory.remove_loading_path(k_buff), 1);
    EXPECT_EQ(factory.remove_loading_path(k_buff), 0);
}

TEST_F(factory_abstract_test, without_a_callback_nothing_is_refused_or_handed_on) {
    thing_factory silent(nullptr);
    EXPECT_EQ(silent.add_loading_path(k_buff), 0);
    EXPECT_EQ(silent.make(k_buff, 1, false, true), 1);
    // Same path and same check as the request before, yet accepted: without a list there is
    // nothing to refuse by.
    EXPECT_EQ(silent.make(k_buff, 2, false, true), 1);
    loader.step();
    EXPECT_EQ(silent.made.size(), 2u);
    made_thing thing;
    EXPECT_EQ(silent.dispatch_complete(&thing), 0);
}

TEST_F(factory_abstract_test, after_dispose_made_objects_reach_nobody) {
    EXPECT_EQ(factory.dispatch_complete(nullptr), 0);
    EXPECT_EQ(factory.make(k_buff, 1, false, false), 1);
    factory.dispose();
    loader.step();
    // dispose drops the callback but does not cancel loads, so the thing is still made.
    EXPECT_EQ(factory.made.size(), 1u);
    EXPECT_TRUE(handed.empty());
    made_thing thing;
    EXPECT_EQ(factory.dispatch_complete(&thing), 0);
}

TEST_F(factory_abstract_test, a_load_that_outlives_its_factory_reaches_nothing) {
    auto doomed = std::make_unique<thing_factory>([this](made_thing* in_item) { handed.push_back(in_item); });
    EXPECT_EQ(doomed->make(k_buff, 1, false, true), 1);
    // One load that will succeed and one that will fail, so step runs both kinds of callback after
    // the factory is gone; each checks the life token before it uses the factory.
    EXPECT_EQ(doomed->make(k_missing, 1, false, true), 1);
    doomed.reset();
    loader.step();  // under the address sanitizer a stale call would be caught
    EXPECT_TRUE(handed.empty());
}

}  // namespace
