// The name of every text the player sees: captions, the game's own views, message boxes and the words
// of errors. Each names one row of the text table (text/TextTable.h), which holds it in Polish and in
// English; the rows stand in the order of these names.
#pragma once

#include <cstddef>
#include <cstdint>

namespace bp::text {

enum class TextId : std::uint16_t {
    // ---- captions of the window's controls, in the order the caption table applies them
    MenuGame,
    MenuRestartLevel,
    MenuNewPlayer,
    MenuUndoMove,
    MenuPlayer,
    MenuContinuation,
    MenuChanceLevel,
    MenuStatistics,
    MenuOptions,
    MenuHelp,
    MenuClose,
    NewPlayerTitle,
    NewPlayerGiveName,
    NewPlayerOk,
    NewPlayerCancel,
    AnonymousName,  // the new-player box's first name, and the name of anonymous play
    ContinuationTitle,
    ContinuationChoose,
    ContinuationCancel,
    OptionsTitle,
    OptionsLanguage,
    OptionsVoices,
    OptionsPolish,
    OptionsEnglish,
    OptionsMusic,
    OptionsEffects,
    OptionsSkins,
    OptionsLevels,
    OptionsOk,
    StatisticsClose,
    StatisticsCaption,

    // ---- the status bar and the statistics window
    StatusPlayer,
    StatusLevel,
    StatusSetTitle,
    StatusSetAuthor,
    StatisticsSetTitle,
    StatisticsLevel,
    StatisticsMoves,
    StatisticsPushes,
    StatisticsBalls,
    StatisticsHeading,
    StatisticsEndHeading,

    // ---- the banner after a solve and the records view
    LevelSolved,
    ThisSolve,
    FewestPushes,
    FewestMoves,
    Par,
    Moves,
    Pushes,
    ParMet,
    NewBest,
    KeptForRegistered,
    Hints,
    RecordsTitle,
    Level,
    Date,
    RecordsNote,
    RecordsKeys,
    NoLevel,

    // ---- the game's classic messages, Polish whatever the interface language
    ClassicErrorTitle,  // "Błąd": the title of every error box the game shows, our own notices' too
    ClassicOpenErrorTitle,
    ClassicDuplicateName,
    ClassicMissingSet,
    ClassicSkinOpenError,
    ClassicSkinLoadError,

    // ---- our own message boxes
    DamagedPlayers,
    DamagedStart,
    DamagedRecords,
    HintTitle,
    HintNoLongerSolvable,
    HintNotFoundInTime,
    UnexpectedError,

    // ---- data files and the data folder
    FileCannotExamine,
    FileCannotOpen,
    FileCannotRead,
    FileIsFolder,
    FileNotOrdinary,
    FileTooLarge,
    FileReadOnly,
    FileNoTemporary,
    FileCannotWrite,
    FileCannotFlush,
    FileCannotReplace,
    FileNotLoaded,
    FolderCannotMake,
    FolderFileInTheWay,
    NoUserFolder,

    // ---- why the system refused (an errno value)
    ReasonUnknown,
    ReasonAccessDenied,
    ReasonNotPermitted,
    ReasonNoSuchFile,
    ReasonIsFolder,
    ReasonNotFolder,
    ReasonNoSpace,
    ReasonQuota,
    ReasonReadOnlyFileSystem,
    ReasonInputOutput,
    ReasonTooManyLinks,
    ReasonNameTooLong,
    ReasonFileTooLarge,
    ReasonTooManyOpen,
    ReasonTooManyOpenInSystem,
    ReasonBusy,

    // ---- level sets
    LevelSetIsFolder,
    LevelSetCannotOpen,
    LevelSetCannotRead,
    LevelSetBadName,
    LevelSetEmpty,
    LevelSetNoHeader,
    LevelSetNoTitle,
    LevelSetNoAuthor,
    LevelSetEarlyLevelLine,
    LevelNoAttribute,
    LevelNoClosingQuote,
    LevelNotWholeNumber,
    LevelSizeDoesNotFit,
    LevelTooFewRows,
    LevelRowTooLong,
    LevelNoKeeper,
    LevelKeeperPastWidth,

    // ---- music
    MusicCannotOpen,
    MusicNoTrackOpen,
    MusicCannotPlay,
    MusicSeekOnlyToStart,
    MidiNotMidi,
    MidiNoTrack,
    MidiEndsBeforeLastTrack,
    MidiEndsInsideTrack,

    // ---- start-up
    AlreadyRunningTitle,
    AlreadyRunning,

    // ---- the level editor, its test play and fresh puzzles
    EditorTitle,
    EditorSize,
    EditorCursor,
    EditorCountsGood,
    EditorNoKeeper,
    EditorNoBalls,
    EditorBallsAndHoles,
    EditorRoomOpen,
    EditorProving,
    EditorSolvable,
    EditorMeasures,
    EditorUnsolvable,
    EditorUndecided,
    EditorKeys,
    EditorDiscardQuestion,
    EditorDiscard,
    EditorKeepEditing,
    EditorSavedTitle,
    EditorSaved,
    EditorSavedUnproven,
    EditorCannotSave,
    EditorGenerating,
    EditorNoPuzzle,
    TestPlayStatus,
    FreshPuzzleStatus,
    FreshPuzzleTitle,
    FreshPuzzleNotFound,

    Count  // not a text: the number of them
};

inline constexpr std::size_t kTextCount = static_cast<std::size_t>(TextId::Count);

}  // namespace bp::text
