/*
 * Compares a form's controls with a table of expected places. Each row names a control and gives
 * its left, top, width, height, caption and enabled state. A name with no control stops the check;
 * every other mismatch is reported on its own, tagged with the control's name.
 */
#pragma once
// A window's design checked against its layout: each named control's place, size, caption
// and enabled state.
#include <gtest/gtest.h>

#include <map>
#include <span>
#include <string>

#include "platform/forms.h"
#include "support/u16.h"

namespace numerion::test {

struct Miejsce {
    const char* name;
    int left, top, width, height;
    const char* caption;
    // Rows that leave this out expect an enabled control.
    bool enabled = true;
};

inline void sprawdz_uklad(platform::Form& form, std::span<const Miejsce> miejsca) {
    std::map<std::string, platform::Control*> by_name;
    // Names are keyed as UTF-8 so that they match the table's literals; if two controls share a
    // name, emplace keeps the first.
    for (platform::Control* c : form.controls()) by_name.emplace(s(c->name()), c);
    for (const Miejsce& m : miejsca) {
        ASSERT_TRUE(by_name.count(m.name)) << m.name;
        platform::Control& c = *by_name[m.name];
        const platform::Props& p = c.props();
        EXPECT_EQ(p.left, m.left) << m.name;
        EXPECT_EQ(p.top, m.top) << m.name;
        EXPECT_EQ(p.width, m.width) << m.name;
        EXPECT_EQ(p.height, m.height) << m.name;
        EXPECT_EQ(s(p.caption), m.caption) << m.name;
        EXPECT_EQ(c.Enabled(), m.enabled) << m.name;
    }
}

}  // namespace numerion::test
