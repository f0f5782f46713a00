// The table of every text the player sees, in Polish and English. Texts are Windows-1250 bytes; a hex
// escape is closed by splitting the literal where a hex digit follows it. "%1" to "%9" stand for the
// arguments of a message (text/Message.h).
#include "text/TextTable.h"

#include <array>

namespace bp::text {

namespace {

using enum TextId;

// Every wording the player sees is a view onto a string literal here, found by two choices: the
// number of a TextId is the index of its row, and the language picks one of the row's two views.
// The check below proves that numbering while compiling, so Text can index without a search and
// TextRows can hand out the table as it stands. A new text therefore needs its name in TextId and
// its row at the same position. All of it is constant data, so there is nothing to set up first,
// and calls made before main find it complete.
constexpr std::array<TextRow, kTextCount> kRows{{
    // ---- captions of the window's controls
    {MenuGame, "Gra", "Game"},
    {MenuRestartLevel, "Rozdaj ponownie", "Restart level"},
    {MenuNewPlayer, "Nowy gracz...", "New player..."},
    {MenuUndoMove, "Cofnij ruch", "Undo move"},
    {MenuPlayer, "Gracz", "Player"},
    {MenuContinuation, "Kontynuacja...", "Continuation..."},
    {MenuChanceLevel, "Losowa plansza", "Chance level"},
    {MenuStatistics, "Statystyka...", "Statistic..."},
    {MenuOptions, "Ustawienia", "Options"},
    {MenuHelp, "Pomoc", "Help"},
    {MenuClose, "Zamknij", "Close"},
    {NewPlayerTitle, "Nowy gracz", "New player"},
    {NewPlayerGiveName, "Podaj swoje imi\xEA", "Give your name"},
    {NewPlayerOk, "Wprowad\x9F", "OK"},
    {NewPlayerCancel, "Anuluj", "Cancel"},
    {AnonymousName, "Anonim", "Anonimus"},
    {ContinuationTitle, "Kontynuacja", "Continuation"},
    {ContinuationChoose, "Dokonaj wyboru", "Make a choice"},
    {ContinuationCancel, "Anuluj", "Cancel"},
    {OptionsTitle, "Ustawienia", "Options"},
    {OptionsLanguage, "J\xEAzyk", "Language"},
    {OptionsVoices, "D\x9Fwi\xEAki", "Voices"},
    {OptionsPolish, "Polski", "Polish"},
    {OptionsEnglish, "Angielski", "English"},
    {OptionsMusic, "Muzyka", "Music"},
    {OptionsEffects, "Efekty", "Effects"},
    {OptionsSkins, "Sk\xF3ry", "Skins"},
    {OptionsLevels, "Zestawy", "Levels"},
    {OptionsOk, "Wprowad\x9F", "OK"},
    {StatisticsClose, "Zamknij", "Close"},
    {StatisticsCaption, "Statystyka", "Statistic"},

    // ---- the status bar and the statistics window
    {StatusPlayer, "Gracz: %1", "Player: %1"},
    {StatusLevel, "Poziom: %1/%2", "Level: %1/%2"},
    {StatusSetTitle, "Nazwa: %1", "Name: %1"},
    {StatusSetAuthor, "Autor: %1", "Copyright: %1"},
    {StatisticsSetTitle, "Plansza: %1", "Name: %1"},
    // "Lavel" is the English text the players have always seen; kept as it is.
    {StatisticsLevel, "Poziom: %1", "Lavel: %1"},
    {StatisticsMoves, "Ilo\x9C\xE6 ruch\xF3w: %1", "Moves: %1"},
    {StatisticsPushes, "Ilo\x9C\xE6 pchni\xEA\xE6: %1", "Pushes: %1"},
    {StatisticsBalls, "Ilo\x9C\xE6 wstawionych: %1", "Balls: %1"},
    // The statistics heading has always been Polish, with three leading blanks, in both languages.
    {StatisticsHeading, "   Statystyka", "   Statystyka"},
    {StatisticsEndHeading, "   Statystyka - Koniec gry", "   Statystyka - Koniec gry"},

    // ---- the banner after a solve and the records view
    {LevelSolved,
     "Poziom %1 uko\xF1"
     "czony",
     "Level %1 solved"},
    {LooseLevelSolved,
     "Poziom uko\xF1"
     "czony",
     "Level solved"},
    {ThisSolve, "To rozwi\xB9zanie", "This solve"},
    {FewestPushes, "Najmniej pchni\xEA\xE6", "Fewest pushes"},
    {FewestMoves, "Najmniej ruch\xF3w", "Fewest moves"},
    {Par, "Norma", "Par"},
    {Moves, "Ruchy", "Moves"},
    {Pushes,
     "Pchni\xEA"
     "cia",
     "Pushes"},
    {ParMet, "norma osi\xB9gni\xEAta!", "par met!"},
    {NewBest, "nowy rekord!", "new best!"},
    {KeptForRegistered, "Wyniki zapisujemy tylko zarejestrowanym graczom",
     "Results are kept for registered players only"},
    {Hints, "Podpowiedzi: %1", "Hints: %1"},
    {RecordsTitle, "Najlepsze wyniki", "Best results"},
    {Level, "Poziom", "Level"},
    {Date, "Data", "Date"},
    {RecordsNote,
     "W nawiasach: ruchy lub pchni\xEA"
     "cia tego rozwi\xB9zania.   ? - norma nie jest dowiedziona",
     "In brackets: the moves or pushes of that solve.   ? - par not proven optimal"},
    {RecordsKeys,
     "G\xF3ra/D\xF3\xB3: wyb\xF3r   Enter: zagraj ponownie rozwi\xB9zany poziom   F3: powt\xF3rka   Esc: "
     "zamknij",
     "Up/Down: choose   Enter: play a solved level again   F3: replay   Esc: close"},
    {NoLevel, "Brak poziomu w grze", "No level in play"},
    {HallOfFameTitle, "Galeria mistrz\xF3w", "Hall of fame"},
    {Player, "Gracz", "Player"},
    {ViewKeys, "G\xF3ra/D\xF3\xB3: wyb\xF3r   Esc: zamknij", "Up/Down: choose   Esc: close"},

    // ---- the game's classic messages. The game has always shown these in Polish, whatever the
    // interface language, so both rows hold the same Polish bytes. Their lines are joined with CR.
    {ClassicErrorTitle,
     "B\xB3\xB9"
     "d",
     "B\xB3\xB9"
     "d"},
    {ClassicOpenErrorTitle,
     "B\xB3\xB9"
     "d otwarcia",
     "B\xB3\xB9"
     "d otwarcia"},
    {ClassicDuplicateName, "Gracz o takim imieniu ju\xBF jest - wybierz inny pseudonim",
     "Gracz o takim imieniu ju\xBF jest - wybierz inny pseudonim"},
    {ClassicMissingSet,
     "Brak pliku zestawu nad kt\xF3rym pracowa\xB3 %1\rBy\xB3 to plik %2\rGracz zostanie usuni\xEAty z listy",
     "Brak pliku zestawu nad kt\xF3rym pracowa\xB3 %1\rBy\xB3 to plik %2\rGracz zostanie usuni\xEAty z "
     "listy"},
    {ClassicSkinOpenError,
     "B\xB3\xB9"
     "d otwarcia pliku ze danymi o skinie",
     "B\xB3\xB9"
     "d otwarcia pliku ze danymi o skinie"},
    {ClassicSkinLoadError,
     "Problemy z wczytaniem sk\xF3rki - b\xB3\xEA"
     "dny opis lub brak pliku",
     "Problemy z wczytaniem sk\xF3rki - b\xB3\xEA"
     "dny opis lub brak pliku"},

    // ---- our own message boxes (their title is the classic error title above)
    {DamagedPlayers,
     "Plik Players.dat by\xB3 uszkodzony: zachowano pe\xB3ne wpisy, a kopi\xEA pliku zapisano jako "
     "Players.dat.bak",
     "The file Players.dat was damaged: its complete records were kept, and a copy of the file was saved as "
     "Players.dat.bak"},
    {DamagedStart,
     "Plik Start.dat by\xB3 uszkodzony: zapisano ustawienia domy\x9Clne, a kopi\xEA pliku jako Start.dat.bak",
     "The file Start.dat was damaged: the default settings were written, and a copy of the file was saved "
     "as Start.dat.bak"},
    {DamagedRecords,
     "Plik Records.dat by\xB3 uszkodzony: zachowano pe\xB3ne wpisy, a kopi\xEA pliku zapisano jako "
     "Records.dat.bak",
     "The file Records.dat was damaged: its complete entries were kept, and a copy of the file was saved as "
     "Records.dat.bak"},
    {HintTitle, "Podpowied\x9F", "Hint"},
    {HintNoLongerSolvable,
     "Tego poziomu nie da si\xEA ju\xBF u\xB3o\xBFy\xE6. Cofnij ruchy (Backspace) albo zacznij poziom od "
     "nowa (Alt+R).",
     "This level can no longer be solved. Take back moves (Backspace) or restart the level (Alt+R)."},
    {HintNotFoundInTime, "Nie znaleziono podpowiedzi w wyznaczonym czasie.", "No hint was found in time."},
    {UnexpectedError,
     "Wyst\xB9pi\xB3 nieoczekiwany b\xB3\xB9"
     "d programu. Szczeg\xF3\xB3y zapisano na standardowym wyj\x9C"
     "ciu b\xB3\xEA"
     "d\xF3w.",
     "An unexpected error occurred in the program. The details were written to standard error."},

    // ---- data files and the data folder: %1 is the file, %2 the system's reason
    {FileCannotExamine, "Nie mo\xBFna sprawdzi\xE6 pliku %1: %2", "Cannot examine the file %1: %2"},
    {FileCannotOpen, "Nie mo\xBFna otworzy\xE6 do odczytu pliku %1: %2",
     "Cannot open for reading the file %1: %2"},
    {FileCannotRead, "Nie mo\xBFna odczyta\xE6 pliku %1: %2", "Cannot read the file %1: %2"},
    {FileIsFolder, "Nie mo\xBFna odczyta\xE6 pliku %1: to jest folder, a nie plik",
     "Cannot read the file %1: it is a folder, not a file"},
    {FileNotOrdinary, "Nie mo\xBFna odczyta\xE6 pliku %1: to nie jest zwyk\xB3y plik",
     "Cannot read the file %1: it is not an ordinary file"},
    // %2 is the file's size, %3 the largest size allowed.
    {FileTooLarge,
     "Plik jest za du\xBFy: %1 (%2 bajt\xF3w, a dozwolone jest najwy\xBF"
     "ej %3; plik pozostawiono bez zmian)",
     "The file is too large: %1 (%2 bytes, at most %3 are allowed; the file was left as it is)"},
    {FileReadOnly, "Nie mo\xBFna zapisa\xE6 pliku %1: jest tylko do odczytu; niczego nie zmieniono",
     "Cannot write the file %1: it is read-only; nothing was changed"},
    {FileNoTemporary,
     "Nie mo\xBFna zapisa\xE6 pliku %1: nie da si\xEA utworzy\xE6 obok niego pliku tymczasowego: %2",
     "Cannot write the file %1: no temporary file can be made beside it: %2"},
    {FileCannotWrite, "Nie mo\xBFna zapisa\xE6 pliku %1: %2", "Cannot write the file %1: %2"},
    {FileCannotFlush, "Nie mo\xBFna zapisa\xE6 na dysku pliku %1: %2",
     "Cannot flush to disk the file %1: %2"},
    {FileCannotReplace, "Nie mo\xBFna zast\xB9pi\xE6 pliku %1: %2", "Cannot replace the file %1: %2"},
    {FileNotLoaded,
     "Nie zapisano pliku %1: nie da\xB3 si\xEA wczyta\xE6 przy starcie, wi\xEA"
     "c nie zostanie nadpisany; niczego nie "
     "zmieniono",
     "Not written: the file %1: it could not be read at start-up, so it is not overwritten; nothing was "
     "changed"},
    {FolderCannotMake, "Nie mo\xBFna utworzy\xE6 folderu danych %1: %2",
     "Cannot make the data folder %1: %2"},
    {FolderFileInTheWay, "to plik, a nie folder", "it is a file, not a folder"},
    {NoUserFolder,
     "Nie wiadomo, gdzie przechowywa\xE6 twoje dane: nie ustawiono ani XDG_DATA_HOME, ani HOME (u\xBFyj "
     "--data-dir)",
     "Cannot tell where to keep your data: neither XDG_DATA_HOME nor HOME is set (use --data-dir)"},

    // ---- why the system refused; the English rows are the system's own words
    {ReasonUnknown, "przyczyna nieznana", "reason unknown"},
    {ReasonAccessDenied, "brak uprawnie\xF1", "Permission denied"},
    {ReasonNotPermitted, "brak uprawnie\xF1", "Operation not permitted"},
    {ReasonNoSuchFile, "nie ma takiego pliku ani folderu", "No such file or directory"},
    {ReasonIsFolder, "to jest folder", "Is a directory"},
    {ReasonNotFolder,
     "cz\xEA\x9C\xE6 \x9C"
     "cie\xBFki nie jest folderem",
     "Not a directory"},
    {ReasonNoSpace, "brak miejsca na dysku", "No space left on device"},
    {ReasonQuota, "przekroczony przydzia\xB3 miejsca na dysku", "Disk quota exceeded"},
    {ReasonReadOnlyFileSystem, "system plik\xF3w jest tylko do odczytu", "Read-only file system"},
    {ReasonInputOutput,
     "b\xB3\xB9"
     "d wej\x9C"
     "cia/wyj\x9C"
     "cia",
     "Input/output error"},
    {ReasonTooManyLinks, "zbyt wiele dowi\xB9za\xF1 symbolicznych", "Too many levels of symbolic links"},
    {ReasonNameTooLong, "za d\xB3uga nazwa pliku", "File name too long"},
    {ReasonFileTooLarge, "plik za du\xBFy", "File too large"},
    {ReasonTooManyOpen, "za du\xBFo otwartych plik\xF3w", "Too many open files"},
    {ReasonTooManyOpenInSystem, "za du\xBFo otwartych plik\xF3w", "Too many open files in system"},
    {ReasonBusy, "plik jest zaj\xEAty", "Device or resource busy"},

    // ---- level sets: %1 is the set's file; for one level %2 is its number
    {LevelSetIsFolder, "Nie mo\xBFna otworzy\xE6 pliku zestawu %1: to jest folder",
     "Cannot open level set file %1: it is a folder"},
    {LevelSetCannotOpen, "Nie mo\xBFna otworzy\xE6 pliku zestawu %1", "Cannot open level set file %1"},
    // %2 is the system's reason.
    {LevelSetCannotRead, "Nie mo\xBFna odczyta\xE6 pliku zestawu %1: %2",
     "Cannot read level set file %1: %2"},
    {LevelSetNotOrdinary, "Nie mo\xBFna otworzy\xE6 pliku zestawu %1: to nie jest zwyk\xB3y plik",
     "Cannot open level set file %1: it is not an ordinary file"},
    // %2 is the file's size, %3 the largest size allowed.
    {LevelSetTooLarge,
     "Plik zestawu %1 jest za du\xBFy (%2 bajt\xF3w, a dozwolone jest najwy\xBF"
     "ej %3)",
     "Level set file %1 is too large (%2 bytes, at most %3 are allowed)"},
    {LevelSetOpenFailed, "Nie mo\xBFna otworzy\xE6 pliku zestawu %1: %2",
     "Cannot open level set file %1: %2"},
    // The continuation of a player whose set exists but cannot be read: %1 is the player, %2 the reason
    // (a whole message of the rows above).
    {LevelSetUnreadablePlayerKept,
     "Nie mo\xBFna wczyta\xE6 zestawu, nad kt\xF3rym pracowa\xB3 %1:\r%2\rGracz pozostaje na li\x9C"
     "cie, a jego wyniki s\xB9 zachowane.",
     "The level set that %1 was playing cannot be read:\r%2\rThe player stays on the list, and their "
     "results are kept."},
    {LevelSetBadName,
     "Nie mo\xBFna otworzy\xE6 pliku zestawu %1: nazwa zestawu \"%2\" nie jest nazw\xB9 pliku",
     "Cannot open level set file %1: the set name \"%2\" is not a file name"},
    {LevelSetEmpty, "Plik zestawu %1 jest pusty", "Level set file %1 is empty"},
    {LevelSetNoHeader, "Plik zestawu %1 nie zaczyna si\xEA od nag\xB3\xF3wka zestawu",
     "Level set file %1 does not start with the level-set header"},
    {LevelSetNoTitle, "Plik zestawu %1 nie ma wiersza <Title>", "Level set file %1 has no <Title> line"},
    {LevelSetNoAuthor,
     "Plik zestawu %1 nie ma atrybutu Copyright= w wierszu tytu\xB3u ani poni\xBF"
     "ej",
     "Level set file %1 has no Copyright= attribute at or below its title"},
    {LevelSetEarlyLevelLine,
     "Plik zestawu %1 ma wiersz poziomu powy\xBF"
     "ej wiersza %2, gdzie poziom\xF3w si\xEA nie liczy",
     "Level set file %1 has a level line above line %2, where levels are not counted"},
    {LevelNoAttribute, "Brak atrybutu %3 w poziomie %2 zestawu %1",
     "No %3 attribute in level %2 of level set %1"},
    {LevelNoClosingQuote,
     "Brak cudzys\xB3owu zamykaj\xB9"
     "cego po %3 w poziomie %2 zestawu %1",
     "No closing quote after %3 in level %2 of level set %1"},
    {LevelNotWholeNumber,
     "Warto\x9C\xE6 %3 \"%4\" nie jest liczb\xB9 ca\xB3kowit\xB9 w poziomie %2 zestawu %1",
     "The %3 value \"%4\" is not a whole number in level %2 of level set %1"},
    {LevelSizeDoesNotFit,
     "Rozmiar %3 x %4 nie mie\x9C"
     "ci si\xEA na planszy 40 x 40 w poziomie %2 zestawu %1",
     "The size %3 x %4 does not fit the 40 x 40 board in level %2 of level set %1"},
    {LevelTooFewRows, "Mniej ni\xBF %3 wierszy w poziomie %2 zestawu %1",
     "Fewer than %3 rows in level %2 of level set %1"},
    {LevelRowTooLong,
     "Wiersz %3 ma %4 p\xF3l, wi\xEA"
     "cej ni\xBF 40, w poziomie %2 zestawu %1",
     "Row %3 is %4 cells long, more than 40, in level %2 of level set %1"},
    {LevelNoKeeper, "Brak ludzika (@ lub +) w poziomie %2 zestawu %1",
     "No keeper (@ or +) in level %2 of level set %1"},
    {LevelKeeperPastWidth,
     "Ludzik stoi w kolumnie %3, na prawo od szeroko\x9C"
     "ci %4, w poziomie %2 zestawu %1",
     "The keeper stands in column %3, right of the width %4, in level %2 of level set %1"},

    // ---- music: %1 is the track's file, %2 what is wrong with it
    {MusicCannotOpen, "Nie mo\xBFna otworzy\xE6 utworu muzycznego %1: %2",
     "Cannot open the music track %1: %2"},
    {MusicNoTrackOpen,
     "\xAF"
     "aden utw\xF3r muzyczny nie jest otwarty",
     "No music track is open"},
    {MusicCannotPlay, "Nie mo\xBFna odtworzy\xE6 utworu muzycznego: %1", "Cannot play the music track: %1"},
    {MusicSeekOnlyToStart, "Utw\xF3r muzyczny mo\xBFna przewin\xB9\xE6 tylko na pocz\xB9tek",
     "Only the start of a music track can be sought"},
    {MidiNotMidi, "to nie jest plik MIDI", "it is not a MIDI file"},
    {MidiNoTrack,
     "nie ma w nim \xBF"
     "adnej \x9C"
     "cie\xBFki",
     "it holds no track"},
    {MidiEndsBeforeLastTrack,
     "plik ko\xF1"
     "czy si\xEA przed ostatni\xB9 \x9C"
     "cie\xBFk\xB9",
     "the file ends before its last track"},
    {MidiEndsInsideTrack,
     "plik ko\xF1"
     "czy si\xEA wewn\xB9trz \x9C"
     "cie\xBFki",
     "the file ends inside a track"},
    {MusicNotOrdinary, "to nie jest zwyk\xB3y plik", "it is not an ordinary file"},

    {AlreadyRunningTitle,
     "Gra ju\xBF dzia\xB3"
     "a",
     "Already running"},
    {AlreadyRunning,
     "Gra jest ju\xBF uruchomiona z tym samym folderem danych. Ta druga kopia ko\xF1"
     "czy si\xEA, aby nie nadpisa\xE6 zapisanych post\xEAp\xF3w graczy.",
     "The game is already running on the same data folder. This second copy ends, so that it does not "
     "overwrite the players' saved progress."},
    // %1: the error that stopped the start, in full
    {CannotStart,
     "Gra nie mo\xBF"
     "e si\xEA uruchomi\xE6: %1",
     "The game cannot start: %1"},

    // ---- failures the game lives through: %1 is the error behind them, in full
    {ProgressNotSaved, "Tw\xF3j post\xEAp nie zosta\xB3 zapisany: %1\rGra toczy si\xEA dalej.",
     "Your progress was not saved: %1\rPlay goes on."},
    {SettingsNotKept,
     "Nie mo\xBFna odczyta\xE6 ani zachowa\xE6 ustawie\xF1: %1\rGra zaczyna z ustawieniami "
     "domy\x9Clnymi, kt\xF3re nie zostan\xB9 zachowane.",
     "The settings cannot be read or kept: %1\rThe game starts with the default settings, and they will "
     "not be kept."},
    {HintLevelHasNoSolution,
     "Ten poziom nie ma rozwi\xB9zania: nie da si\xEA go u\xB3o\xBFy\xE6 od pocz\xB9tku, wi\xEA"
     "c \xBF"
     "adna podpowied\x9F nie pomo\xBF"
     "e.",
     "This level has no solution: it cannot be solved from its start, so no hint can help."},

    {TransferTitle, "Poziomy", "Levels"},
    {ClipboardNoText, "Schowek nie zawiera tekstu.", "The clipboard holds no text."},
    {ClipboardRefused, "Nie uda\xB3o si\xEA w\xB3o\xBFy\xE6 tekstu do schowka.",
     "The clipboard did not take the text."},
    {NothingToCopy, "Nie ma jeszcze ruch\xF3w do skopiowania.", "There are no moves to copy yet."},
    {NoLevelToCopy, "Na planszy nie ma poziomu do skopiowania.", "There is no level on the board to copy."},
    {CopiedLevelTitle, "%1, poziom %2", "%1, level %2"},
    {TransferBusy,
     "Poprzednio wklejone poziomy s\xB9 jeszcze sprawdzane. Spr\xF3"
     "buj za chwil\xEA.",
     "The levels brought in before are still being worked on. Try again in a moment."},
    {MoveLineTitle, "Ruchy ze schowka", "Pasted moves"},
    {MoveLineSolves,
     "Te ruchy rozwi\xB9zuj\xB9 poziom (ruchy: %1, pchni\xEA"
     "cia: %2).",
     "These moves solve the level (moves: %1, pushes: %2)."},
    {MoveLineDoesNotFit,
     "Ruchu %1 (%2) nie da si\xEA wykona\xE6 na tym poziomie: te ruchy go nie rozwi\xB9zuj\xB9.",
     "Move %1 (%2) cannot be made on this level: these moves do not solve it."},
    {MoveLineDoesNotSolve, "Wykonano wszystkie ruchy (%1), ale poziom nie jest rozwi\xB9zany.",
     "All the moves (%1) were made, but the level is not solved."},
    {MoveLineNoLevel, "Ruchy mo\xBFna wklei\xE6 tylko wtedy, gdy na planszy jest poziom.",
     "Moves can only be pasted while a level is on the board."},
    {LevelTextWhereLevel, "Poziom %1", "Level %1"},
    {LevelTextWhereTitledLevel, "Poziom %1 \x84%2\x94", "Level %1 \"%2\""},
    {LevelTextWhereLine, ", wiersz %1", ", line %1"},
    {LevelTextWhereColumn, ", kolumna %1", ", column %1"},
    {LevelTextTooLarge,
     "Tekst ma %2 bajt\xF3w, a wklejenie lub plik mo\xBF"
     "e mie\xE6 najwy\xBF"
     "ej %3.",
     "The text is %2 bytes long, more than the %3 bytes a paste or file may have."},
    {LevelTextTooManyLevels,
     "Tekst zawiera %2 poziom\xF3w, a wklejenie lub plik mo\xBF"
     "e mie\xE6 najwy\xBF"
     "ej %3.",
     "The text holds %2 levels, more than the %3 a paste or file may have."},
    {LevelTextNoLevel,
     "Tekst nie zawiera \xBF"
     "adnego poziomu.",
     "The text holds no level."},
    {LevelTextBadCharacter, "%1: znak '%2' nie jest znakiem poziomu.",
     "%1: the character '%2' is not a level character."},
    {LevelTextTab, "%1: tabulator nie jest pod\xB3og\xB9 (u\xBFyj spacji, '-' albo '_').",
     "%1: a tab is not floor (use spaces, '-' or '_')."},
    {LevelTextBadByte, "%1: bajt 0x%2 nie jest znakiem poziomu.",
     "%1: the byte 0x%2 is not a level character."},
    {LevelTextCountWithoutCell, "%1: po liczbie brak pola, kt\xF3re ma by\xE6 powt\xF3rzone.",
     "%1: a count is not followed by the cell it repeats."},
    {LevelTextCountOutOfRange, "%1: liczba %2 p\xF3l nie pasuje (od 1 do %3).",
     "%1: a count of %2 cells does not fit (1 to %3)."},
    {LevelTextTooWide,
     "%1: poziom ma %2 p\xF3l szeroko\x9C"
     "ci, a plansza najwy\xBF"
     "ej %3.",
     "%1: the level is %2 cells wide, more than the board's %3."},
    {LevelTextTooTall,
     "%1: poziom ma %2 wierszy wysoko\x9C"
     "ci, a plansza najwy\xBF"
     "ej %3.",
     "%1: the level is %2 rows tall, more than the board's %3."},
    {LevelTextNoKeeper, "%1: poziom nie ma tragarza (@ albo +).", "%1: the level has no keeper (@ or +)."},
    {LevelTextSecondKeeper, "%1: drugi tragarz; poziom ma jednego.", "%1: a second keeper; a level has one."},
    {LevelTextKeeperOutside, "%1: tragarz stoi poza murem.", "%1: the keeper stands outside the walls."},
    {LevelTextOpenToEdge,
     "%1: mur nie jest zamkni\xEAty: t\xEA"
     "dy tragarz wyjdzie z planszy.",
     "%1: the room is open to the edge: the keeper can walk out here."},
    {LevelTextBallOutside, "%1: kula le\xBFy poza murem.", "%1: a ball lies outside the walls."},
    {LevelTextHoleOutside,
     "%1: do\xB3"
     "ek le\xBFy poza murem, gdzie \xBF"
     "adna kula nie dotrze.",
     "%1: a hole lies outside the walls, where no ball can reach it."},
    {LevelTextFewerHoles,
     "%1: wi\xEA"
     "cej kul (%2) ni\xBF do\xB3k\xF3w (%3).",
     "%1: more balls (%2) than holes (%3)."},
    {LevelTextMoreHoles,
     "%1: wi\xEA"
     "cej do\xB3k\xF3w (%3) ni\xBF kul (%2), wi\xEA"
     "c poziomu nie da si\xEA rozwi\xB9za\xE6.",
     "%1: more holes (%3) than balls (%2), so the level could never be solved."},

    // ---- the level editor, its test play and fresh puzzles
    {EditorTitle, "Edytor poziomu", "Level editor"},
    {EditorSize, "Rozmiar %1 \xD7 %2", "Size %1 \xD7 %2"},
    {EditorCursor, "Kursor %1, %2", "Cursor %1, %2"},
    {EditorCountsGood, "1 tragarz, kule: %1, do\xB3ki: %2, pok\xF3j zamkni\xEAty",
     "1 keeper, %1 balls, %2 holes, room closed"},
    {EditorCountsGoodOne, "1 tragarz, kule: 1, do\xB3ki: 1, pok\xF3j zamkni\xEAty",
     "1 keeper, 1 ball, 1 hole, room closed"},
    {EditorNoKeeper, "Brak tragarza: postaw go klawiszem @", "No keeper: place one with @"},
    {EditorNoBalls, "Brak kul: stawiaj je klawiszem $", "No balls: place them with $"},
    {EditorBallsAndHoles, "Kule: %1, do\xB3ki: %2 \x96 ma by\xE6 tyle samo",
     "Balls: %1, holes: %2 \x96 they must be as many"},
    {EditorRoomOpen,
     "Pok\xF3j jest otwarty: tragarz mo\xBF"
     "e z niego wyj\x9C\xE6",
     "The room is open: the keeper can walk out"},
    {EditorProving, "Dowodz\xEA...", "Proving..."},
    {EditorSolvable, "Udowodnione: najmniej pchni\xEA\xE6 %1 (ruch\xF3w %2)",
     "Proven: fewest pushes %1 (%2 moves)"},
    {EditorMeasures,
     "G\xB3\xEA"
     "boko\x9C\xE6 %1, martwa pod\xB3oga %2 %, ukryte pu\xB3"
     "apki %3",
     "Depth %1, dead floor %2 %, hidden traps %3"},
    {EditorUnsolvable, "Udowodnione: nie da si\xEA rozwi\xB9za\xE6", "Proven unsolvable"},
    {EditorUndecided, "Nie rozstrzygni\xEAto w wyznaczonym czasie", "Not decided within the time"},
    {EditorKeys,
     "Enter: pr\xF3"
     "ba, Ctrl+S: zapis, Ctrl+G: zagadka (%1 kul, klawisze 2\x96"
     "8), Esc: wyj\x9C"
     "cie",
     "Enter: test play, Ctrl+S: save, Ctrl+G: puzzle (%1 balls, keys 2\x96"
     "8), Esc: leave"},
    {EditorDiscardQuestion, "Odrzuci\xE6 zmiany w poziomie?", "Discard the changes to the level?"},
    {EditorDiscard, "Odrzu\xE6 (Enter)", "Discard (Enter)"},
    {EditorKeepEditing, "Wr\xF3\xE6 (Esc)", "Go back (Esc)"},
    {EditorSavedTitle, "Zapisano", "Saved"},
    {EditorSaved, "Poziom zapisano jako %1. w zestawie \"%2\" (par %3).",
     "The level was saved as level %1 of \"%2\" (par %3)."},
    {EditorSavedUnproven,
     "Poziom zapisano jako %1. w zestawie \"%2\", bez par: nie udowodniono, \xBF"
     "e da si\xEA go rozwi\xB9za\xE6.",
     "The level was saved as level %1 of \"%2\", without par: it is not proven solvable."},
    {EditorCannotSave, "Poziomu nie zapisano: %1", "The level was not saved: %1"},
    {EditorGenerating, "Szukam zagadki...", "Looking for a puzzle..."},
    {EditorNoPuzzle, "W tym pokoju nie znaleziono zagadki z %1 kulami.",
     "No puzzle with %1 balls was found for this room."},
    {TestPlayStatus,
     "Pr\xF3"
     "ba poziomu: Esc wraca do edytora",
     "Test play: Esc returns to the editor"},
    {FreshPuzzleStatus,
     "\x8Cwie\xBF"
     "a zagadka",
     "Fresh puzzle"},
    {FreshPuzzleTitle,
     "\x8Cwie\xBF"
     "a zagadka",
     "Fresh puzzle"},
    {FreshPuzzleNotFound, "Nie znaleziono zagadki w wyznaczonym czasie.", "No puzzle was found in time."},
}};

// The rows stand in the order of their names, so a name finds its row by position.
constexpr bool InNameOrder() {
    // The size comes from kTextCount, not from the rows written above, so the loop also meets rows
    // that nobody wrote. Too many rows do not compile at all, but too few do: the array fills its
    // tail with zeroed rows, whose id is 0 and whose views are empty. If the last row were
    // forgotten, the final position would hold id 0 instead of kTextCount - 1, and the comparison
    // below would stop there. Without this loop such a text would simply come out empty at run
    // time.
    for (std::size_t i = 0; i < kRows.size(); ++i) {
        // The cast gives the name's number in the same unsigned type as the index, so the two
        // compare without a sign mix-up. MenuGame stands first and must be 0, MenuRestartLevel
        // second and must be 1. With those two rows swapped, position 0 would hold id 1 and the
        // check would fail at once. The names must also count up from 0 without gaps, because a
        // skipped number would put every later row one place too early.
        if (static_cast<std::size_t>(kRows[i].id) != i) {
            // One misplaced row is enough to refuse the table, since a shift usually spoils
            // everything after it. Suppose a name is added to TextId between MenuGame and
            // MenuRestartLevel but gets no row: MenuRestartLevel becomes 2 while its row still
            // stands at position 1, and the loop ends here with i at 1. Had this gone unnoticed,
            // the player would read the caption of a neighbouring text.
            return false;
        }
    }
    // Getting here means position and id agreed for the whole table. As no two positions are
    // equal, no id can occur twice either, and each number from 0 to kTextCount - 1 has exactly
    // one row. A copied row whose id was not changed is thus caught as well: its second copy
    // stands at a position other than its number. An empty table would also pass, as the loop
    // would have nothing to compare.
    return true;
}
// The order is settled by the compiler, so a wrong table stops the build and the running game
// spends no time on it. This works only while kRows and InNameOrder stay constexpr. The check
// compares ids and nothing else: the words, the language of each column and the "%n" marks must be
// kept right by hand. When a mark is added to or taken from one language, look at the other too;
// LevelNotWholeNumber, for instance, uses %1 to %4 in both.
static_assert(InNameOrder(), "a row of the text table is out of the order of TextId");

}  // namespace

// Gives a read-only window onto the table itself, so nothing is copied and the span may be kept as
// long as the program runs. Because of the order proved above, element i is the row whose id has
// the number i, and a caller may walk the rows or index them by name. Each character is one byte
// in Windows-1250, so the length of a view is also its count of characters, with a CR that joins
// two lines counted as one.
std::span<const TextRow> TextRows() {
    // The array turns into a span by itself, taking its address and its kTextCount rows along.
    // That is sound only because kRows lives at namespace scope; a span over an array local to
    // this function would dangle as soon as it returned.
    return kRows;
}

// Hands back the stored wording as a view that stays valid for the whole run, so callers need not
// copy it. Marks are told apart by number, not by place: LevelSetBadName names %1 before %2, while
// LevelTextMoreHoles puts %3 before %2. A text may also leave a number out, as LevelTextTooLarge
// does with %1, so the marks in a text do not show how many arguments belong to it. A percent sign
// can also stand for itself, as the one before the comma in EditorMeasures does.
std::string_view Text(TextId id, std::int32_t language) {
    // The id is used as an index with no search and no bounds check, which is right only for the
    // names that have a row, numbers 0 to kTextCount - 1. A number cast to TextId from elsewhere,
    // such as from a file, must be checked against kTextCount before it comes here, since reading
    // past the array is undefined behaviour. The row is bound by reference, so the id and the two
    // views are not copied just to return one of them.
    const TextRow& row = kRows[static_cast<std::size_t>(id)];
    // Only kPolish is tested, so a setting outside the two known values still gives a readable
    // text. For StatusLevel, language 0 yields "Poziom: %1/%2", while 1, 7 and -1 all yield
    // "Level: %1/%2". Texts that must read the same in both languages need no exception here,
    // because their rows hold the same wording twice, as StatisticsHeading does. A third language
    // would need a new field in TextRow and a real choice at this point.
    return language == kPolish ? row.polish : row.english;
}

}  // namespace bp::text
