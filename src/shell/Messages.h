// The program's own message texts. They are Polish whatever the interface language, in Windows-1250 bytes
// (a hex escape is closed by splitting the literal where a hex digit follows it).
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

}  // namespace bp::shell::messages
