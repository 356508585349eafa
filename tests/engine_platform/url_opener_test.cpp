/*
 * Checks which addresses UrlOpener accepts and how it starts an external program for them. The
 * fixture supplies an engine with a quiet log and a scratch folder. In System mode a small shell
 * script stands in for the opener and appends its arguments to a file, which opened() reads back
 * once waitForOpeners() has returned.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/base/Log.h"
#include "engine/platform/UrlOpener.h"
#include "tests/support/ScratchDir.h"

using engine::UrlOpener;

namespace {

class UrlOpenerTest : public ::testing::Test {
protected:
    UrlOpenerTest() {
        engine::Engine::current().service<engine::LogSink>().setEcho(false);
    }

    // A stand-in opener that writes its arguments, one per line, to a file.
    std::string fakeOpener() {
        // Quoting "$@" keeps each argument whole, so an address passed as two arguments would show
        // up as two lines. The script appends, so several runs add up in one file.
        const std::string script = dir_ + "/opener";
        std::ofstream(script) << "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done >> '" << dir_
                              << "/opened'\n";
        ::chmod(script.c_str(), 0755);
        return script;
    }
    std::string opened() {
        std::ifstream in(dir_ + "/opened");
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    engine::Engine engine_;
    test::ScratchDir scratch_{"kitchen-url"};
    // Members are built in the order they are declared, so scratch_ must stay above dir_, which
    // copies its path.
    const std::string dir_ = scratch_.path();
};

TEST_F(UrlOpenerTest, OnlyWebAddressesAreAccepted) {
    struct Case {
        const char* url;
        bool ok;
    } cases[] = {
        {"https://www.example.com/privacy-policy", true},
        {"http://example.com", true},
        {"HTTPS://EXAMPLE.COM/a?b=c&d=$(id)", true},  // no shell ever sees it
        {"https://", false},
        {"https:///path", false},
        {"ftp://example.com", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"market://details?id=x", false},
        {"-https://example.com", false},
        {"https://exa mple.com", false},
        {"https://example.com/\n--help", false},
        {"", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(UrlOpener::isWebAddress(c.url), c.ok) << c.url;
        EXPECT_EQ(UrlOpener::get().openURL(c.url), c.ok) << c.url;
    }
    // Refused addresses are recorded as well, so all 13 cases count.
    EXPECT_EQ(UrlOpener::get().requests().size(), std::size(cases));
}

TEST_F(UrlOpenerTest, SystemModeStartsTheOpenerWithTheAddressAsItsOnlyArgument) {
    UrlOpener& u = UrlOpener::get();
    u.setMode(UrlOpener::Mode::System);
    u.setOpenerProgram(fakeOpener());
    // A shell that parsed this address would end the command at the semicolon and run touch,
    // leaving a file called pwned in the working directory.
    EXPECT_TRUE(u.openURL("https://example.com/p?q='x';touch${IFS}pwned"));
    EXPECT_TRUE(u.waitForOpeners());  // one at a time, so the lines keep their order
    EXPECT_FALSE(u.openURL("file:///etc/passwd"));
    EXPECT_TRUE(u.openURL("http://example.com/2"));
    EXPECT_TRUE(u.waitForOpeners());
    // Two lines only: the refused file address never reached the opener.
    EXPECT_EQ(opened(), "https://example.com/p?q='x';touch${IFS}pwned\nhttp://example.com/2\n");
    EXPECT_FALSE(std::filesystem::exists("pwned"));
}

TEST_F(UrlOpenerTest, AMissingOpenerIsLogged) {
    UrlOpener& u = UrlOpener::get();
    u.setMode(UrlOpener::Mode::System);
    u.setOpenerProgram(dir_ + "/no-such-opener");
    EXPECT_FALSE(u.openURL("https://example.com"));
    EXPECT_TRUE(engine::Engine::current().service<engine::LogSink>().contains("no-such-opener"));
}

}  // namespace
