// The game's command line: what it may be asked (help, version, a display scale, a data folder, a level
// file to open), the
// usage text, and the display scale chosen from the request, BALLPUSH_SCALE and the screen's size.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace bp::app {

inline constexpr int kMaxScale = 4;

struct Options {
    bool help = false;
    bool version = false;
    int scale = 0;        // 1..kMaxScale, or 0 when the command line does not say
    std::string dataDir;  // empty when the command line does not say
    std::string file;     // a level file to open once the window is up, or empty
};

// A command line the game does not understand; what() says what is wrong, for the player.
class UsageError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// Reads the arguments after the program's name. Options take their value as the next argument or after
// '=' (--scale 2, --scale=2). One argument that is not an option names a level file; after "--" every
// argument is one. Raises UsageError.
Options ParseCommandLine(const std::vector<std::string>& args);

// The text --help prints, also shown after a UsageError.
std::string UsageText();

// A scale from 1 to kMaxScale written as a plain whole number, or nothing.
std::optional<int> ParseScale(const std::string& text);

// The scale of this run: the command line's when given, else BALLPUSH_SCALE's when it holds a valid
// scale, else the largest whole number of faces that fit the work area in both directions (at most
// kMaxScale, at least 1).
int ChooseScale(int requested, const std::optional<int>& fromEnvironment, int workWidth, int workHeight,
                int faceWidth, int faceHeight);

// The largest scale up to `scale` at which the face still fits the work area in both directions (at
// least 1): a scale asked for on a screen too small for it would put the menu and the status bar off
// screen.
int FitScale(int scale, int workWidth, int workHeight, int faceWidth, int faceHeight);

}  // namespace bp::app
