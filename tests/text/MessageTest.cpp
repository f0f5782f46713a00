// Messages: their marks filled from their arguments in the language asked for, each piece with the
// encoding it is written in.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

#include "text/Message.h"
#include "text/TextError.h"
#include "text/TextTable.h"

namespace bp::text {
namespace {

// Fills messages built from a TextId and a chain of arguments, and compares the resulting bytes
// with literals. The language is given only when a message is worded, and it reaches nested rows,
// messages and known system reasons too. Render yields one string, while ForEachPiece hands out
// the parts in reading order. Polish text is expected in Windows-1250, written as hex escapes; a
// literal is split where the next letter would be read as another hex digit, as in \x9C before
// cie.
struct Case {
    const char* what;
    Message message;
    std::int32_t language;
    std::string expected;
};

TEST(MessageTest, MarksAreFilledFromTheArgumentsInTheLanguageAskedFor) {
    // Arguments are numbered in the order of the With calls, whatever their kind. In the first
    // case the path is %1, 2 is %2, 3 is %3 and 45 is %4, and the English row uses them in the
    // order 3, 4, 2, 1. Error number 0 gives an unknown reason, and EXDEV falls back to the
    // system's words, so its expected text is taken from strerror at run time.
    const std::vector<Case> cases = {
        {"arguments out of their order in the row",
         Message(TextId::LevelRowTooLong).WithPath("A.slc").WithNumber(2).WithNumber(3).WithNumber(45),
         kEnglish, "Row 3 is 45 cells long, more than 40, in level 2 of level set A.slc"},
        {"a Polish row", Message(TextId::StatisticsMoves).WithNumber(20), kPolish,
         "Ilo\x9C\xE6 ruch\xF3w: 20"},
        {"another row as an argument follows the language",
         Message(TextId::MusicCannotOpen).WithPath("a.mid").WithRow(TextId::MidiNoTrack), kPolish,
         "Nie mo\xBFna otworzy\xE6 utworu muzycznego a.mid: nie ma w nim \xBF"
         "adnej \x9C"
         "cie\xBFki"},
        {"a common system reason has words in both languages",
         Message(TextId::FileCannotWrite).WithPath("P.dat").WithSystemError(ENOSPC), kPolish,
         "Nie mo\xBFna zapisa\xE6 pliku P.dat: brak miejsca na dysku"},
        {"the same reason in English",
         Message(TextId::FileCannotWrite).WithPath("P.dat").WithSystemError(ENOSPC), kEnglish,
         "Cannot write the file P.dat: No space left on device"},
        {"no reason known", Message(TextId::FileCannotWrite).WithPath("P.dat").WithSystemError(0), kEnglish,
         "Cannot write the file P.dat: reason unknown"},
        {"an uncommon reason in the system's words",
         Message(TextId::FileCannotWrite).WithPath("P.dat").WithSystemError(EXDEV), kPolish,
         std::string("Nie mo\xBFna zapisa\xE6 pliku P.dat: ") + std::strerror(EXDEV)},
        {"a mark inside an argument is not filled again", Message(TextId::StatusPlayer).WithText("%1 100%"),
         kEnglish, "Player: %1 100%"},
        {"a mark without its argument stays as written", Message(TextId::StatusLevel).WithNumber(3), kEnglish,
         "Level: 3/%2"},
        {"a whole message as an argument is worded in the same language",
         Message(TextId::LevelSetUnreadablePlayerKept)
             .WithText("Ola")
             .WithMessage(Message(TextId::LevelSetOpenFailed).WithPath("O.slc").WithSystemError(EACCES)),
         kPolish,
         "Nie mo\xBFna wczyta\xE6 zestawu, nad kt\xF3rym pracowa\xB3 Ola:\rNie mo\xBFna otworzy\xE6 pliku "
         "zestawu O.slc: brak uprawnie\xF1\rGracz pozostaje na li\x9C"
         "cie, a jego wyniki s\xB9 zachowane."},
        {"a whole message inside another, in the same language",
         Message(TextId::ProgressNotSaved)
             .WithMessage(Message(TextId::FileCannotWrite).WithPath("P.dat").WithSystemError(ENOSPC)),
         kPolish,
         "Tw\xF3j post\xEAp nie zosta\xB3 zapisany: Nie mo\xBFna zapisa\xE6 pliku P.dat: brak miejsca na "
         "dysku\rGra toczy si\xEA dalej."},
    };
    for (const Case& c : cases) {
        // EXPECT lets the remaining cases run after a mismatch, and the case's text tells which
        // one failed.
        EXPECT_EQ(Render(c.message, c.language), c.expected) << c.what;
    }
}

TEST(MessageTest, PathsAndTheSystemsWordsArePiecesOfTheirOwnEncoding) {
    // The path's bytes C5 82 are one letter in UTF-8 but two characters in Windows-1250. Decoding
    // the joined text with a single encoding would garble either the path or the Polish words, so
    // each piece has to carry its own.
    const Message message =
        Message(TextId::MusicCannotOpen).WithPath("/home/\xC5\x82ucja/a.mid").WithForeign("bad");
    std::vector<std::pair<std::string, Encoding>> pieces;
    ForEachPiece(message, kPolish, [&](std::string_view bytes, Encoding encoding) {
        // The callback receives a view, so the bytes are copied to be compared after the walk.
        pieces.emplace_back(std::string(bytes), encoding);
    });
    const std::vector<std::pair<std::string, Encoding>> expected = {
        {"Nie mo\xBFna otworzy\xE6 utworu muzycznego ", Encoding::Windows1250},
        {"/home/\xC5\x82ucja/a.mid", Encoding::FileSystem},
        {": ", Encoding::Windows1250},
        {"bad", Encoding::FileSystem},
    };
    EXPECT_EQ(pieces, expected);

    // A message inside another keeps the encoding of each of its pieces.
    pieces.clear();
    ForEachPiece(Message(TextId::SettingsNotKept).WithMessage(message), kEnglish,
                 [&](std::string_view bytes, Encoding encoding) {
                     pieces.emplace_back(std::string(bytes), encoding);
                 });
    // The six are the outer text before its mark, the four pieces of the inner message, and the
    // outer text after it. Neighbours of the same encoding, 0 and 1, are not joined, which puts
    // the path at 2 and the foreign words at 4. ASSERT stops the test here because the indexes
    // below would run past a shorter vector.
    ASSERT_EQ(pieces.size(), 6u);
    EXPECT_EQ(pieces[2],
              (std::pair<std::string, Encoding>{"/home/\xC5\x82ucja/a.mid", Encoding::FileSystem}));
    EXPECT_EQ(pieces[4], (std::pair<std::string, Encoding>{"bad", Encoding::FileSystem}));
    EXPECT_EQ(pieces[5].second, Encoding::Windows1250);
}

TEST(MessageTest, AnErrorCarriesItsMessageAndSaysItInEnglish) {
    const TextError error(Message(TextId::LevelSetEmpty).WithPath("Levels/A.slc"));
    // A caller of what() cannot name a language, so the text is English; the message kept in the
    // error can still be worded in Polish by whoever catches it. Messages compare by content, so a
    // second one built the same way is equal.
    EXPECT_STREQ(error.what(), "Level set file Levels/A.slc is empty");
    EXPECT_EQ(error.Message(), Message(TextId::LevelSetEmpty).WithPath("Levels/A.slc"));
    EXPECT_EQ(Render(error.Message(), kPolish), "Plik zestawu Levels/A.slc jest pusty");
}

}  // namespace
}  // namespace bp::text
