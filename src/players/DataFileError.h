// The error raised when Players.dat, Start.dat, Records.dat or the data folder cannot be read, written or
// made. It names the file and what went wrong as a message of the text table, so the window says it in
// the interface language; what() holds the English words.
#pragma once

#include <cstdint>
#include <string>

#include "text/TextError.h"

namespace bp::players {

enum class DataFileProblem {
    Examine,          // the file's kind or existence could not be learned
    Open,             // it could not be opened for reading
    Read,             // reading it failed
    NotAFile,         // it is a folder or something else than an ordinary file
    TooLarge,         // larger than any such file can sensibly be; left as it is
    ReadOnly,         // it has no write permission: rewriting it would lose that
    CreateTemporary,  // no temporary file could be made beside it
    Write,            // writing the new content failed
    Flush,            // the new content could not be flushed to disk
    Replace,          // the new content could not take the old one's place
    NotLoaded,        // it could not be read at start-up, so it is not overwritten
    MakeFolder,       // the data folder (the path) could not be made; error 0: a file is in the way
    NoUserFolder,     // nothing says where the player's data goes (no path)
};

class DataFileError : public text::TextError {
  public:
    // error: the errno value behind the problem, or 0. size and limit: for TooLarge.
    DataFileError(std::string path, DataFileProblem problem, int error = 0, std::uintmax_t size = 0,
                  std::uintmax_t limit = 0);

    const std::string& Path() const { return path_; }
    DataFileProblem Problem() const { return problem_; }
    int ErrorNumber() const { return error_; }

  private:
    std::string path_;
    DataFileProblem problem_;
    int error_ = 0;
};

}  // namespace bp::players
