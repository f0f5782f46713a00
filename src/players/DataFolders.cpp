// Choosing the shipped and the user data folders, and finding files across the two.
#include "players/DataFolders.h"

#include <algorithm>
#include <filesystem>
#include <set>
#include <system_error>

#include "levels/FolderList.h"
#include "players/DataFileError.h"
#include "players/Settings.h"

namespace bp::players {

namespace fs = std::filesystem;

namespace {

// Brings folders to the one form the rest relies on, ending in '/': names can then be appended
// directly, and IsPortable can compare the two folders as text. An empty name becomes "/", the
// root.
std::string WithSlash(std::string folder) {
    if (folder.empty() || folder.back() != '/') {
        folder.push_back('/');
    }
    return folder;
}

// With an error code instead of an exception, a path that cannot be examined simply counts as no
// folder.
bool IsFolder(const std::string& path) {
    std::error_code ec;
    return fs::is_directory(path, ec);
}

// Anything that exists and is no folder counts, a FIFO too. A symbolic link to nothing does not,
// so Find then falls back to the shipped copy.
bool IsFile(const std::string& path) {
    std::error_code ec;
    return fs::exists(path, ec) && !fs::is_directory(path, ec);
}

// The base must already end in '/': "/g/", "Levels" and "a.slc" give "/g/Levels/a.slc".
std::string ContentPath(const std::string& base, std::string_view folder, std::string_view fileName) {
    std::string path = base;
    path.append(folder).append("/").append(fileName);
    return path;
}

void MakeFolder(const std::string& path) {
    std::error_code ec;
    // Asked without the trailing '/', which would make the system answer "not a folder" for a file.
    std::string named = path;
    // The size check keeps "/" itself from shrinking to an empty path.
    while (named.size() > 1 && named.back() == '/') {
        named.pop_back();
    }
    const fs::file_status status = fs::status(named, ec);
    // A missing folder, or one whose status cannot be learned, passes this test;
    // create_directories then makes it or gives the reason.
    if (fs::exists(status) && !fs::is_directory(status)) {
        // A file of that name (--data-dir naming a file): said as such, not as the system's "exists".
        throw DataFileError(path, DataFileProblem::MakeFolder, 0);
    }
    // Missing parents are made too, and a folder that already stands is no error, so this can run
    // at every start.
    fs::create_directories(path, ec);
    if (ec || !IsFolder(path)) {
        // Without an error code the folder was not made because a file of that name stands there.
        throw DataFileError(path, DataFileProblem::MakeFolder, ec ? ec.value() : 0);
    }
}

}  // namespace

// user_ copies the finished shipped_, which works because shipped_ is declared first in the class.
// The equal strings are what makes the game portable.
DataFolders::DataFolders(std::string programFolder)
    : shipped_(WithSlash(std::move(programFolder))), user_(shipped_) {}

DataFolders::DataFolders(std::string shippedFolder, std::string userFolder)
    : shipped_(WithSlash(std::move(shippedFolder))), user_(WithSlash(std::move(userFolder))) {}

std::string DataFolders::WritableFile(std::string_view name) const {
    return user_ + std::string(name);
}

std::string DataFolders::ShippedFile(std::string_view relativePath) const {
    return shipped_ + std::string(relativePath);
}

std::vector<std::string> DataFolders::List(std::string_view folder, std::string_view mask) const {
    const std::string sub = std::string(folder) + "/";
    std::vector<std::string> names;
    // In a portable game both passes would read the same folder, so the shipped pass alone gives
    // the names.
    if (!IsPortable()) {
        names = levels::ListFolder(user_ + sub, std::string(mask));
    }
    // The set holds copies taken before the loop appends to names. With own b, c and shipped a, c
    // the result is b, c, a.
    const std::set<std::string> own(names.begin(), names.end());
    for (std::string& name : levels::ListFolder(shipped_ + sub, std::string(mask))) {
        if (!own.contains(name)) {
            names.push_back(std::move(name));
        }
    }
    return names;
}

std::vector<std::string> DataFolders::ListShippedFirst(std::string_view folder, std::string_view mask) const {
    // Each group by name: the file system's own order may change when a file is added.
    const std::string sub = std::string(folder) + "/";
    std::vector<std::string> names = levels::ListFolder(shipped_ + sub, std::string(mask));
    std::sort(names.begin(), names.end());
    if (IsPortable()) {
        return names;
    }
    const std::set<std::string> shipped(names.begin(), names.end());
    std::vector<std::string> own = levels::ListFolder(user_ + sub, std::string(mask));
    std::sort(own.begin(), own.end());
    // An own file under a shipped name adds no second entry: with shipped a, c and own b, c the
    // list is a, c, b, and the shipped places stay put.
    for (std::string& name : own) {
        if (!shipped.contains(name)) {
            names.push_back(std::move(name));
        }
    }
    return names;
}

std::string DataFolders::Find(std::string_view folder, std::string_view fileName) const {
    // Only a plain file name is looked for in the player's folder; anything else keeps the shipped path,
    // where the reader refuses it as before.
    const bool plainName = fileName.find('/') == std::string_view::npos && fileName != "." &&
                           fileName != ".." && !fileName.empty();
    if (!IsPortable() && plainName) {
        std::string own = ContentPath(user_, folder, fileName);
        if (IsFile(own)) {
            return own;
        }
    }
    // The path is given without asking whether the file exists, so a missing file shows only when
    // it is opened.
    return ContentPath(shipped_, folder, fileName);
}

std::string DataFolders::LevelSetPath(std::string_view setName) const {
    const std::string name(setName);
    // A name that fails the check skips the player's folder altogether.
    if (!IsSafeLevelSetName(name)) {
        return ContentPath(shipped_, "Levels", name + ".slc");
    }
    return Find("Levels", name + ".slc");
}

std::string DataFolders::LevelSetSideFile(std::string_view setName, std::string_view extension) const {
    const std::string name(setName);
    if (!IsSafeLevelSetName(name)) {
        return ContentPath(shipped_, "Levels", name + std::string(extension));
    }
    // This lookup is separate from the set's own: a player's set without such a file gets the
    // shipped one of the same name, if there is one.
    return Find("Levels", name + std::string(extension));
}

void DataFolders::PrepareUserFolder() const {
    if (IsPortable()) {
        return;
    }
    // The parent goes first, so a problem with it is reported under its own path and not that of a
    // subfolder.
    MakeFolder(user_);
    for (const char* sub : {"Levels", "Skins", "Voice"}) {
        MakeFolder(user_ + sub);
    }
}

DataFolders ChooseDataFolders(const DataFolderInputs& inputs) {
    const std::string executable = WithSlash(inputs.executableFolder);
    std::string shipped = executable;
    bool besideExecutable = IsFolder(executable + "Levels");
    // When neither place holds a Levels folder, shipped stays the executable's folder.
    if (!besideExecutable) {
        const std::string installed = executable + "../share/ballpush/";
        if (IsFolder(installed + "Levels")) {
            // Works on the text alone: "/opt/bin/../share/ballpush/" becomes
            // "/opt/share/ballpush/".
            shipped = fs::path(installed).lexically_normal().string();
        }
    }
    if (inputs.dataDir.empty() && besideExecutable && inputs.executableFolderWritable) {
        return DataFolders(shipped);
    }

    std::string user;
    if (!inputs.dataDir.empty()) {
        std::error_code ec;
        // A relative folder is fixed against the current directory now, so a later change of
        // directory does not move the data. If that fails, the folder is used as given.
        const fs::path absolute = fs::absolute(inputs.dataDir, ec);
        user = ec ? inputs.dataDir : absolute.lexically_normal().string();
    } else if (!inputs.xdgDataHome.empty() && inputs.xdgDataHome.front() == '/') {
        user = WithSlash(inputs.xdgDataHome) + "ballpush";
    } else if (!inputs.home.empty()) {
        user = WithSlash(inputs.home) + ".local/share/ballpush";
    } else {
        throw DataFileError("", DataFileProblem::NoUserFolder);
    }
    // The constructor adds any missing final '/'. A requested folder that comes out as the same
    // text as the shipped one makes the game portable after all.
    return DataFolders(shipped, user);
}

}  // namespace bp::players
