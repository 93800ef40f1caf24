#include "engine/base/Text.h"

#include <gtest/gtest.h>

using namespace engine;

TEST(Text, ShowsEveryByteThatIsNoPrintableCharacterAsAnEscape) {
    const std::pair<std::string, std::string> kShown[] = {
        {"res/fonts/main.fnt", "res/fonts/main.fnt"},
        {"存档已损坏：\n/home/猫/save.db", "存档已损坏：\n/home/猫/save.db"},
        {"res/fonts/\xff\x92.fnt", "res/fonts/\\xff\\x92.fnt"},
        {"cut \xe5\xad", "cut \\xe5\\xad"},           // a character without its last byte
        {"\xc0\xaf", "\\xc0\\xaf"},                   // '/' in too many bytes
        {"a\tb\x1b[2J\x7f", "a\\x09b\\x1b[2J\\x7f"},  // control characters
        {"\xc2\x9b", "\\xc2\\x9b"},                   // and one beyond ASCII
    };
    for (const auto& [text, shown] : kShown) EXPECT_EQ(printable(text), shown) << text;
}
