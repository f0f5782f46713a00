// The error raised when Players.dat or Start.dat cannot be read or written. It names the file and what
// went wrong, and can say so in either interface language.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

namespace bp::players {

enum class DataFileProblem {
    Other,            // a text of its own (the plain constructor)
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
};

class DataFileError : public std::runtime_error {
  public:
    // A message of its own, in English whatever the language.
    explicit DataFileError(const std::string& message);
    // error: the errno value behind the problem, or 0. size and limit: for TooLarge.
    DataFileError(std::string path, DataFileProblem problem, int error = 0, std::uintmax_t size = 0,
                  std::uintmax_t limit = 0);

    const std::string& Path() const { return path_; }
    DataFileProblem Problem() const { return problem_; }
    int ErrorNumber() const { return error_; }

    // The message in UTF-8: language 0 Polish, anything else English (what() is the English one).
    std::string Text(std::int32_t language) const;

  private:
    std::string path_;
    DataFileProblem problem_ = DataFileProblem::Other;
    int error_ = 0;
    std::uintmax_t size_ = 0;
    std::uintmax_t limit_ = 0;
};

}  // namespace bp::players
