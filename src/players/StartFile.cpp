// Reading, validating and writing the start record.
#include "players/StartFile.h"

#include "players/AtomicFile.h"
#include "players/DataFileError.h"
#include "players/RecordCodec.h"

namespace bp::players {

namespace {

std::string StartFilePath(const std::string& programFolder) {
    return programFolder + "Start.dat";
}

// The values a run starts with before any start record is read.
constexpr std::int32_t kStartUpSkin = 1;
constexpr std::int32_t kStartUpLanguage = 1;

}  // namespace

// The fields must keep the order in which DecodeStartRecord reads them. They add up to
// kStartRecordSize: 1 + 14 bytes of text, 1 of fill and four integers of 4 bytes make 32.
std::vector<std::uint8_t> EncodeStartRecord(const StartRecord& record) {
    std::vector<std::uint8_t> bytes;
    bytes.reserve(kStartRecordSize);
    RecordWriter out(bytes);
    out.Text(record.levelSet, kStartSetCapacity);
    out.Zeros(1);  // the fill byte that aligns the integers
    out.Int32(record.skin);
    out.Int32(record.language);
    out.Int32(record.music);
    out.Int32(record.effects);
    return bytes;
}

StartRecord DecodeStartRecord(const std::uint8_t* bytes) {
    RecordReader in(bytes);
    StartRecord record;
    record.levelSet = in.Text(kStartSetCapacity);
    in.Skip(1);
    record.skin = in.Int32();
    record.language = in.Int32();
    record.music = in.Int32();
    record.effects = in.Int32();
    return record;
}

StartFileOutcome ReadStartFile(Settings& settings, const std::string& programFolder) {
    const std::string path = StartFilePath(programFolder);
    RemoveStaleTemporaries(path);
    // Only the record is read: whatever follows it (however much) is ignored.
    const auto bytes = ReadFileStart(path, kStartRecordSize);
    // The size is tested first because DecodeStartRecord reads all 32 bytes without checking; a
    // missing file and a short one both fall through to the code below.
    if (bytes && bytes->size() >= kStartRecordSize) {
        const StartRecord record = DecodeStartRecord(bytes->data());
        settings.SetLevelSetName(record.levelSet);
        settings.SkinIndex = record.skin >= 1 ? record.skin : kStartUpSkin;
        settings.Language =
            (record.language == 0 || record.language == 1) ? record.language : kStartUpLanguage;
        // Only 0 changes anything: any other number leaves EffectsOn as the caller had it, so a
        // stored 1 does not switch effects back on.
        if (record.effects == 0) {
            settings.EffectsOn = false;
        }
        return StartFileOutcome::Applied;
    }
    const bool damaged = bytes.has_value();
    if (damaged) {
        // The copy comes before the rewrite: if it cannot be made, the exception leaves here and
        // the short file is still in place.
        WriteFileAtomically(path + ".bak", *bytes);
    }
    // StartRecord's defaults go to the file while settings keeps its own values, so the two can
    // differ: language is 0 in this record but 1 in a new Settings.
    WriteFileAtomically(path, EncodeStartRecord(StartRecord{}));
    return damaged ? StartFileOutcome::Damaged : StartFileOutcome::Created;
}

// Tests the language as ReadStartFile does: a stored 0 gives 0, a stored 5 gives 1. A
// DataFileError ends in the same default as a missing or short file.
std::int32_t StoredLanguage(const std::string& programFolder) {
    try {
        const auto bytes = ReadFileStart(StartFilePath(programFolder), kStartRecordSize);
        if (bytes && bytes->size() >= kStartRecordSize) {
            const std::int32_t language = DecodeStartRecord(bytes->data()).language;
            return (language == 0 || language == 1) ? language : kStartUpLanguage;
        }
    } catch (const DataFileError&) {
        // Only the language of one notice depends on it.
    }
    return kStartUpLanguage;
}

void WriteStartFile(const Settings& settings, const std::string& programFolder) {
    StartRecord record;
    record.levelSet = settings.LevelSetName();
    record.skin = settings.SkinIndex;
    record.language = settings.Language;
    record.music = settings.MusicOn ? 1 : 0;
    record.effects = settings.EffectsOn ? 1 : 0;
    WriteFileAtomically(StartFilePath(programFolder), EncodeStartRecord(record));
}

}  // namespace bp::players
