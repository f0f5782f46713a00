// The player's choices that outlive a run (language, music, effects, skin, level set), with the path of
// the level set kept in step with its name.
#pragma once

#include <cstdint>
#include <string>

#include "players/DataFolders.h"

namespace bp::players {

inline constexpr const char* kDefaultLevelSet = "Tervasol1-1";

struct Settings {
    explicit Settings(std::string programFolder = {}) : Settings(DataFolders(std::move(programFolder))) {}
    explicit Settings(DataFolders folders) : folders_(std::move(folders)) {
        SetLevelSetName(kDefaultLevelSet);
    }

    std::int32_t Language = 1;  // 0 Polish, 1 English
    bool MusicOn = false;
    bool EffectsOn = true;
    std::int32_t SkinIndex = 1;  // 1 Air, 2 Floor, 3 Snake, 4 and up the skin packages

    const std::string& LevelSetName() const { return levelSetName_; }
    const std::string& LevelSetPath() const { return levelSetPath_; }

    // The path always follows the name: "Levels/" + name + ".slc" in the player's folder when it holds
    // that set, else in the shipped one.
    void SetLevelSetName(std::string name) {
        levelSetName_ = std::move(name);
        levelSetPath_ = folders_.LevelSetPath(levelSetName_);
    }

  private:
    DataFolders folders_;
    std::string levelSetName_;
    std::string levelSetPath_;
};

// A set name is only a file name inside Levels: no separator, not empty, not "." or "..", no NUL. Names
// come from data files and must not lead the reader to files elsewhere.
bool IsSafeLevelSetName(const std::string& name);

}  // namespace bp::players
