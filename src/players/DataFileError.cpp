// The data-file error's messages in Polish and English. The system's own texts for errno values are
// English, so the common ones have a Polish wording here.
#include "players/DataFileError.h"

#include <cerrno>
#include <cstring>

namespace bp::players {

namespace {

struct Wording {
    const char* polish;
    const char* english;
};

std::string SystemReason(int error, bool polish) {
    if (polish) {
        switch (error) {
            case EACCES:
            case EPERM:
                return "brak uprawnień";
            case ENOENT:
                return "nie ma takiego pliku ani folderu";
            case EISDIR:
                return "to jest folder";
            case ENOTDIR:
                return "część ścieżki nie jest folderem";
            case ENOSPC:
                return "brak miejsca na dysku";
            case EDQUOT:
                return "przekroczony przydział miejsca na dysku";
            case EROFS:
                return "system plików jest tylko do odczytu";
            case EIO:
                return "błąd wejścia/wyjścia";
            case ELOOP:
                return "zbyt wiele dowiązań symbolicznych";
            case ENAMETOOLONG:
                return "za długa nazwa pliku";
            case EFBIG:
                return "plik za duży";
            case EMFILE:
            case ENFILE:
                return "za dużo otwartych plików";
            case EBUSY:
                return "plik jest zajęty";
            default:
                break;
        }
    }
    return std::strerror(error);
}

Wording WordingOf(DataFileProblem problem) {
    using enum DataFileProblem;
    switch (problem) {
        case Examine:
            return {"Nie można sprawdzić pliku", "Cannot examine the file"};
        case Open:
            return {"Nie można otworzyć do odczytu pliku", "Cannot open for reading the file"};
        case Read:
            return {"Nie można odczytać pliku", "Cannot read the file"};
        case NotAFile:
            return {"Nie można odczytać pliku", "Cannot read the file"};
        case TooLarge:
            return {"Plik jest za duży:", "The file is too large:"};
        case ReadOnly:
        case CreateTemporary:
        case Write:
            return {"Nie można zapisać pliku", "Cannot write the file"};
        case Flush:
            return {"Nie można zapisać na dysku pliku", "Cannot flush to disk the file"};
        case Replace:
            return {"Nie można zastąpić pliku", "Cannot replace the file"};
        case NotLoaded:
            return {"Nie zapisano pliku", "Not written: the file"};
        case Other:
            break;
    }
    return {"", ""};
}

// What follows the file's name.
std::string Reason(DataFileProblem problem, int error, std::uintmax_t size, std::uintmax_t limit,
                   bool polish) {
    using enum DataFileProblem;
    const std::string system = error != 0 ? SystemReason(error, polish) : std::string();
    switch (problem) {
        case NotAFile:
            if (error == EISDIR) {
                return polish ? "to jest folder, a nie plik" : "it is a folder, not a file";
            }
            return polish ? "to nie jest zwykły plik" : "it is not an ordinary file";
        case TooLarge:
            return polish ? std::to_string(size) + " bajtów, a dozwolone jest najwyżej " +
                                std::to_string(limit) + "; plik pozostawiono bez zmian"
                          : std::to_string(size) + " bytes, at most " + std::to_string(limit) +
                                " are allowed; the file was left as it is";
        case ReadOnly:
            return polish ? "jest tylko do odczytu; niczego nie zmieniono"
                          : "it is read-only; nothing was changed";
        case CreateTemporary:
            return (polish ? "nie da się utworzyć obok niego pliku tymczasowego: "
                           : "no temporary file can be made beside it: ") +
                   system;
        case NotLoaded:
            return polish ? "nie dał się wczytać przy starcie, więc nie zostanie nadpisany; niczego nie "
                            "zmieniono"
                          : "it could not be read at start-up, so it is not overwritten; nothing was changed";
        default:
            return system;
    }
}

std::string Compose(const std::string& path, DataFileProblem problem, int error, std::uintmax_t size,
                    std::uintmax_t limit, bool polish) {
    const Wording wording = WordingOf(problem);
    std::string text = std::string(polish ? wording.polish : wording.english) + " " + path;
    const std::string reason = Reason(problem, error, size, limit, polish);
    if (!reason.empty()) {
        text += (problem == DataFileProblem::TooLarge ? " (" : ": ") + reason;
        if (problem == DataFileProblem::TooLarge) {
            text += ")";
        }
    }
    return text;
}

}  // namespace

DataFileError::DataFileError(const std::string& message) : std::runtime_error(message) {}

DataFileError::DataFileError(std::string path, DataFileProblem problem, int error, std::uintmax_t size,
                             std::uintmax_t limit)
    : std::runtime_error(Compose(path, problem, error, size, limit, false)),
      path_(std::move(path)),
      problem_(problem),
      error_(error),
      size_(size),
      limit_(limit) {}

std::string DataFileError::Text(std::int32_t language) const {
    if (problem_ == DataFileProblem::Other || language != 0) {
        return what();
    }
    return Compose(path_, problem_, error_, size_, limit_, true);
}

}  // namespace bp::players
