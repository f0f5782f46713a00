// Messages as the screen shows them: UTF-8 in the interface language, built from Windows-1250 words and
// file-system paths without mixing the two up, and errors of the program that are not ours said in a
// sentence of our own.
#include <gtest/gtest.h>

#include <sstream>
#include <stdexcept>

#include "levels/LevelSetError.h"
#include "shell/ShownText.h"

namespace bp::shell {
namespace {

using text::Message;
using text::TextId;

TEST(ShownTextTest, WindowsWordsAreConvertedAndFileSystemPathsKept) {
    struct Case {
        const char* what;
        Message message;
        std::int32_t language;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {"a UTF-8 path beside a Windows-1250 name, in Polish",
         Message(TextId::LevelSetBadName).WithPath("/home/\xC5\x82ucja/Levels/x.slc").WithText("\xAF"), 0,
         "Nie mo\xC5\xBCna otworzy\xC4\x87 pliku zestawu /home/\xC5\x82ucja/Levels/x.slc: nazwa zestawu "
         "\"\xC5\xBB\" nie jest nazw\xC4\x85 pliku"},
        {"the same in English",
         Message(TextId::LevelSetBadName).WithPath("/home/\xC5\x82ucja/Levels/x.slc").WithText("\xAF"), 1,
         "Cannot open level set file /home/\xC5\x82ucja/Levels/x.slc: the set name \"\xC5\xBB\" is not a "
         "file "
         "name"},
        {"a path that is no UTF-8 is taken as Windows-1250",
         Message(TextId::LevelSetEmpty).WithPath("/gry/\xA3ucja.slc"), 1,
         "Level set file /gry/\xC5\x81ucja.slc is empty"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ShownText(c.message, c.language), c.expected) << c.what;
    }
}

TEST(ShownTextTest, OurErrorsAreSaidInTheInterfaceLanguageAndOthersInASentenceOfOurOwn) {
    const levels::LevelSetError ours(Message(TextId::LevelSetEmpty).WithPath("A.slc"));
    const std::runtime_error other("vector::_M_range_check");
    for (const std::int32_t language : {0, 1}) {
        std::ostringstream log;
        EXPECT_EQ(DescribeError(ours, language, log), ShownText(ours.Message(), language));
        EXPECT_EQ(log.str(), "");
        EXPECT_EQ(DescribeError(other, language, log), ShownText(TextId::UnexpectedError, language));
        EXPECT_NE(log.str().find("vector::_M_range_check"), std::string::npos) << log.str();
    }
    EXPECT_EQ(ShownText(ours.Message(), 0), "Plik zestawu A.slc jest pusty");
}

}  // namespace
}  // namespace bp::shell
