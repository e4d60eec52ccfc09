/*
 * Checks that ShellOpen resolves a relative, backslashed, wrongly cased page path to the file's
 * real absolute path under the game root, and opens nothing when the file is missing.
 */
#include <gtest/gtest.h>

#include "platform/Shell.h"
#include "tests/support/TestPlatform.h"

namespace {

TEST(Shell, OpensAResolvedLocalPageOnlyWhenItExists) {
    HeadlessPlatform platform;
    TempGameRoot root;
    root.WriteFile("SlotsPage/index.html", "<html></html>");
    EXPECT_TRUE(ShellOpen("..\\slotspage\\INDEX.html"));
    ASSERT_EQ(platform.shellOpens.size(), 1u);
    EXPECT_EQ(platform.shellOpens[0].front(), '/');
    EXPECT_NE(platform.shellOpens[0].find("/SlotsPage/index.html"), std::string::npos);

    EXPECT_FALSE(ShellOpen("..\\SlotsPage\\missing.html"));
    EXPECT_EQ(platform.shellOpens.size(), 1u);
}

} // namespace
