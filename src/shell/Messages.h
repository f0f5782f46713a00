// The program's own message texts, in Windows-1250 bytes (a hex escape is closed by splitting the literal
// where a hex digit follows it). They are Polish whatever the interface language, except the hint's
// answers at the end, which follow it.
#pragma once

namespace bp::shell::messages {

inline constexpr const char* kError =
    "B\xB3\xB9"
    "d";
inline constexpr const char* kOpenError =
    "B\xB3\xB9"
    "d otwarcia";
inline constexpr const char* kDuplicateName = "Gracz o takim imieniu ju\xBF jest - wybierz inny pseudonim";
inline constexpr const char* kMissingSetStart = "Brak pliku zestawu nad kt\xF3rym pracowa\xB3 ";
inline constexpr const char* kMissingSetFile = "By\xB3 to plik ";
inline constexpr const char* kPlayerRemoved = "Gracz zostanie usuni\xEAty z listy";
inline constexpr const char* kSkinOpenError =
    "B\xB3\xB9"
    "d otwarcia pliku ze danymi o skinie";
inline constexpr const char* kSkinLoadError =
    "Problemy z wczytaniem sk\xF3rki - b\xB3\xEA"
    "dny opis lub brak pliku";
inline constexpr const char* kDamagedPlayers =
    "Plik Players.dat by\xB3 uszkodzony: zachowano pe\xB3ne wpisy, a kopi\xEA pliku zapisano jako "
    "Players.dat.bak";
inline constexpr const char* kDamagedStart =
    "Plik Start.dat by\xB3 uszkodzony: zapisano ustawienia domy\x9Clne, a kopi\xEA pliku jako Start.dat.bak";

inline constexpr const char* kDamagedRecords =
    "Plik Records.dat by\xB3 uszkodzony: zachowano pe\xB3ne wpisy, a kopi\xEA pliku zapisano jako "
    "Records.dat.bak";

// The hint's answers, in the interface language: index 0 Polish, 1 English.
struct LanguageText {
    const char* polish;
    const char* english;
    const char* In(int language) const { return language == 0 ? polish : english; }
};
inline constexpr LanguageText kHintTitle{"Podpowied\x9F", "Hint"};
inline constexpr LanguageText kNoLongerSolvable{
    "Tego poziomu nie da si\xEA ju\xBF u\xB3o\xBFy\xE6. Cofnij ruchy (Backspace) albo zacznij poziom od "
    "nowa (Alt+R).",
    "This level can no longer be solved. Take back moves (Backspace) or restart the level (Alt+R)."};
inline constexpr LanguageText kNoHintInTime{"Nie znaleziono podpowiedzi w wyznaczonym czasie.",
                                            "No hint was found in time."};

}  // namespace bp::shell::messages
