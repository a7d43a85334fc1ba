// Forms made only when first asked for: nothing is made before, each is made
// once, by name or by type, and a constructor may ask for another such form.
#include <gtest/gtest.h>

#include "platform/forms.h"

namespace {

using namespace platform;

// Counts the window constructors that have run; the fixture resets it, so each test counts from
// zero.
int made = 0;

class rzadki : public Form {
public:
    explicit rzadki(Application& app) : Form(app, {.name = u"rzadki"}) { ++made; }
};
class pochodny : public rzadki {
public:
    explicit pochodny(Application& app) : rzadki(app) {}
};
// Its constructor reaches another window made later, as a window's design may.
class zalezny : public Form {
public:
    // inny is asked for by name while zalezny is still being built, so the application has to make
    // inny from inside this constructor.
    explicit zalezny(Application& app) : Form(app, {.name = u"zalezny"}), inny(app.form(u"inny")) { ++made; }
    Form& inny;
};
class inny : public Form {
public:
    explicit inny(Application& app) : Form(app, {.name = u"inny"}) { ++made; }
};

struct MadeWhenAsked : ::testing::Test {
    MadeWhenAsked() { made = 0; }
    FakeServices fakes;
    Application app{fakes.services()};
};

TEST_F(MadeWhenAsked, NothingIsMadeUntilAskedForAndThenOnce) {
    // Registering only records how to make the window under its name; find, form and get are what
    // make it.
    app.add_when_asked<rzadki>(u"rzadki");
    EXPECT_EQ(made, 0);
    EXPECT_TRUE(app.forms().empty());
    Form* f = app.find(u"rzadki");
    ASSERT_NE(f, nullptr);
    EXPECT_FALSE(f->is_loaded()) << "made, not loaded";
    EXPECT_EQ(&app.form(u"rzadki"), f);
    EXPECT_EQ(&app.get<rzadki>(), f);
    EXPECT_EQ(made, 1);
    EXPECT_EQ(app.find(u"brak"), nullptr);
}

TEST_F(MadeWhenAsked, ByTypeExactOrThroughABase) {
    // pochodny is registered under rzadki's name, so get<rzadki> reaches it through its base class
    // and the window is made only once.
    app.add_when_asked<pochodny>(u"rzadki");
    app.add_when_asked<inny>(u"inny");
    EXPECT_EQ(app.get<rzadki>().name(), u"rzadki") << "a base type finds the derived window";
    EXPECT_EQ(&app.get<pochodny>(), &app.get<rzadki>());
    EXPECT_EQ(app.get<inny>().name(), u"inny");
    EXPECT_EQ(made, 2);
}

TEST_F(MadeWhenAsked, AConstructorMayAskForAnotherOne) {
    app.add_when_asked<zalezny>(u"zalezny");
    app.add_when_asked<inny>(u"inny");
    // Windows not made yet are listed in the order they were registered.
    EXPECT_EQ(app.not_made_yet(), (std::vector<std::u16string>{u"zalezny", u"inny"}));
    auto& z = app.get<zalezny>();
    EXPECT_EQ(app.not_made_yet(), std::vector<std::u16string>{}) << "made with the one that asked for it";
    EXPECT_EQ(&z.inny, &app.form(u"inny"));
    EXPECT_EQ(made, 2);
    EXPECT_EQ(app.forms().size(), 2u);
}

TEST_F(MadeWhenAsked, NamesStayUnique) {
    app.add_when_asked<rzadki>(u"rzadki");
    EXPECT_THROW(app.add<rzadki>(), std::logic_error);
    EXPECT_THROW(app.add_when_asked<rzadki>(u"rzadki"), std::logic_error);
    // The maker registered here builds a window named inny, which does not match nie_ta_nazwa, so
    // asking by that name throws.
    app.add_when_asked<inny>(u"nie_ta_nazwa");
    EXPECT_THROW(app.form(u"nie_ta_nazwa"), std::logic_error) << "a form must be asked for by its own name";
}

TEST_F(MadeWhenAsked, EndingTheProgramHidesOnlyWhatWasMade) {
    app.add_when_asked<rzadki>(u"rzadki");
    app.add<inny>().Show();
    // Only inny was made and shown, so only it is hidden; rzadki is never made, and made stays at
    // 1.
    app.end_program();
    EXPECT_EQ(made, 1) << "ending makes nothing";
    EXPECT_FALSE(app.form(u"inny").is_shown());
}

}  // namespace
