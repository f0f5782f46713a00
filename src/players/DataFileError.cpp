// Which message of the text table tells each data-file problem.
#include "players/DataFileError.h"

#include <cerrno>

namespace bp::players {

namespace {

using text::Message;
using text::TextId;

// The message is built whole before the error object exists, since the constructor below hands it
// to the TextError base. The problem picks the text, and error, size and limit are used only in
// the cases whose text needs them, so callers may leave them at 0 for the rest.
Message MessageOf(const std::string& path, DataFileProblem problem, int error, std::uintmax_t size,
                  std::uintmax_t limit) {
    const auto withReason = [&](TextId id) { return Message(id).WithPath(path).WithSystemError(error); };
    using enum DataFileProblem;
    switch (problem) {
        case Examine:
            return withReason(TextId::FileCannotExamine);
        case Open:
            return withReason(TextId::FileCannotOpen);
        case Read:
            return withReason(TextId::FileCannotRead);
        case NotAFile:
            // Only EISDIR gets the folder wording. FolderLock reports a symbolic link with ELOOP
            // and an opened file that is not regular with 0, and both read as not ordinary.
            return Message(error == EISDIR ? TextId::FileIsFolder : TextId::FileNotOrdinary).WithPath(path);
        case TooLarge:
            return Message(TextId::FileTooLarge)
                .WithPath(path)
                .WithNumber(static_cast<std::int64_t>(size))
                .WithNumber(static_cast<std::int64_t>(limit));
        case ReadOnly:
            return Message(TextId::FileReadOnly).WithPath(path);
        case CreateTemporary:
            return withReason(TextId::FileNoTemporary);
        case Write:
            return withReason(TextId::FileCannotWrite);
        case Flush:
            return withReason(TextId::FileCannotFlush);
        case Replace:
            return withReason(TextId::FileCannotReplace);
        case NotLoaded:
            return Message(TextId::FileNotLoaded).WithPath(path);
        case MakeFolder:
            // Error 0 carries no system reason, so a second row tells of the file in the way.
            if (error == 0) {
                return Message(TextId::FolderCannotMake).WithPath(path).WithRow(TextId::FolderFileInTheWay);
            }
            return withReason(TextId::FolderCannotMake);
        case NoUserFolder:
            return Message(TextId::NoUserFolder);
    }
    // Every enumerator returns above, so only a value outside the enumeration gets here.
    return Message(TextId::UnexpectedError);
}

}  // namespace

// The base is initialised before the members, so MessageOf reads path while it is still whole;
// only then is it moved into path_.
DataFileError::DataFileError(std::string path, DataFileProblem problem, int error, std::uintmax_t size,
                             std::uintmax_t limit)
    : text::TextError(MessageOf(path, problem, error, size, limit)),
      path_(std::move(path)),
      problem_(problem),
      error_(error) {}

}  // namespace bp::players
