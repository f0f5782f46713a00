// Where the game's data lives: the folder of the shipped data (level sets, skin packages, music, help) and
// the player's own writable folder (the data files, and the player's own level sets, skins and music).
// In a portable game (the build tree, an unpacked archive) both are the program's folder; an installed
// game reads its shipped data from the install folder and writes only in the player's folder.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace bp::players {

class DataFolders {
  public:
    // A portable game: everything lies in programFolder (which ends in '/').
    explicit DataFolders(std::string programFolder);
    // Shipped data read from shippedFolder, files written to and the player's content read first from
    // userFolder. Both end in '/'; when they are the same folder the game is portable.
    DataFolders(std::string shippedFolder, std::string userFolder);

    const std::string& ShippedFolder() const { return shipped_; }
    const std::string& UserFolder() const { return user_; }
    bool IsPortable() const { return shipped_ == user_; }

    // A file the game writes and reads back (Players.dat, Start.dat, a records file): in the user folder.
    std::string WritableFile(std::string_view name) const;
    // A document that only ships with the game (Help/Help.htm): in the shipped folder.
    std::string ShippedFile(std::string_view relativePath) const;

    // The names (without extension) in a content folder ("Levels", "Skins", "Voice") matching mask:
    // the player's own first, then the shipped ones whose name the player's folder does not already hold.
    // Each listing keeps the order the file system gives.
    std::vector<std::string> List(std::string_view folder, std::string_view mask) const;
    // The same names, the shipped ones first and each group in the order of their names: a list whose
    // shipped places must not move when the player adds or removes files of their own (the skins, which
    // Start.dat names by place).
    std::vector<std::string> ListShippedFirst(std::string_view folder, std::string_view mask) const;
    // The file fileName of a content folder: the player's copy when there is one, else the shipped one.
    std::string Find(std::string_view folder, std::string_view fileName) const;

    // The level set of that name (a file name only; see IsSafeLevelSetName).
    std::string LevelSetPath(std::string_view setName) const;
    // A file that goes with a level set, found like the set itself: Levels/<set><extension>, for example
    // the ".par" file of a set. The player's copy wins, as for the set.
    std::string LevelSetSideFile(std::string_view setName, std::string_view extension) const;

    // Makes the user folder and its Levels, Skins and Voice folders when they are missing, so the
    // player sees where their own content goes. Does nothing in a portable game. Raises DataFileError.
    void PrepareUserFolder() const;

  private:
    std::string shipped_;
    std::string user_;
};

// What decides where the data lives in this run.
struct DataFolderInputs {
    std::string executableFolder;  // ends in '/'
    bool executableFolderWritable = false;
    std::string dataDir;      // the folder the command line asks for, or empty
    std::string xdgDataHome;  // $XDG_DATA_HOME, or empty when unset
    std::string home;         // $HOME, or empty when unset
};

// The shipped data lies beside the executable when it holds a Levels folder, else in the install layout's
// ../share/ballpush/ when that holds one. The game is portable when the shipped data lies beside a
// writable executable and no data folder was asked for. Otherwise the user folder is dataDir, else
// $XDG_DATA_HOME/ballpush/ (an absolute XDG_DATA_HOME only), else $HOME/.local/share/ballpush/. Raises
// DataFileError when no user folder can be named.
DataFolders ChooseDataFolders(const DataFolderInputs& inputs);

}  // namespace bp::players
