// Reading the game's command line and choosing the display scale.
#include "app/CommandLine.h"

#include <algorithm>

namespace bp::app {

namespace {

// Splits "--name=value" into its name and value; anything else is only a name.
std::pair<std::string, std::optional<std::string>> SplitOption(const std::string& arg) {
    // Only the first '=' separates, so "--data-dir=a=b" gives the value "a=b". With "--scale=" the
    // value is present but empty, which is not the same as no value.
    const auto eq = arg.find('=');
    // A file name such as "a=b.slc" has no leading "--" and so stays whole.
    if (arg.rfind("--", 0) != 0 || eq == std::string::npos) {
        return {arg, std::nullopt};
    }
    return {arg.substr(0, eq), arg.substr(eq + 1)};
}

}  // namespace

std::optional<int> ParseScale(const std::string& text) {
    // The length is checked first, so text[0] is read only when there is exactly one character.
    // Forms such as "02", "+2" or "10" are refused by the same check.
    if (text.size() != 1 || text[0] < '1' || text[0] > '0' + kMaxScale) {
        return std::nullopt;
    }
    return text[0] - '0';
}

// Goes through the arguments once from left to right. A repeated --scale or --data-dir replaces
// the earlier value, while a second file is an error. --help does not stop the reading, so a
// mistake after it still raises UsageError.
Options ParseCommandLine(const std::vector<std::string>& args) {
    Options options;
    bool optionsEnded = false;
    // An empty options.file means that no file has been named yet. That is why an empty name is
    // refused: once stored, it would look like no file at all.
    const auto takeFile = [&options](const std::string& arg) {
        if (!options.file.empty()) {
            throw UsageError("unexpected argument \"" + arg + "\" (the game opens one level file)");
        }
        if (arg.empty()) {
            throw UsageError("an empty file name");
        }
        options.file = arg;
    };
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (optionsEnded) {
            takeFile(args[i]);
            continue;
        }
        // Must be tested before the options below, where "--" would count as an unknown one
        // because of its leading dash.
        if (args[i] == "--") {
            optionsEnded = true;
            continue;
        }
        const auto [name, inlineValue] = SplitOption(args[i]);
        // The value of an option that takes one: after '=' or the next argument.
        const auto value = [&, name = name, inlineValue = inlineValue]() -> std::string {
            if (inlineValue) {
                return *inlineValue;
            }
            if (i + 1 >= args.size()) {
                throw UsageError("the option " + name + " needs a value");
            }
            // Moves the loop's own index on, so the value is not read again as an argument. It is
            // taken whatever it looks like: "--data-dir --help" names a folder "--help".
            return args[++i];
        };
        // With a value attached, as in "--help=x", neither this branch nor the next one matches,
        // and the argument ends up as an unknown option.
        if ((name == "--help" || name == "-h") && !inlineValue) {
            options.help = true;
        } else if (name == "--version" && !inlineValue) {
            options.version = true;
        } else if (name == "--scale") {
            // Kept in a variable because each call of value() may use up another argument, and the
            // error message needs the text again.
            const std::string text = value();
            const auto scale = ParseScale(text);
            if (!scale) {
                throw UsageError("--scale takes a whole number from 1 to " + std::to_string(kMaxScale) +
                                 ", not \"" + text + "\"");
            }
            options.scale = *scale;
        } else if (name == "--data-dir") {
            options.dataDir = value();
            if (options.dataDir.empty()) {
                throw UsageError("--data-dir needs a folder name");
            }
        } else if (name.rfind("-", 0) == 0) {
            // value() has not been called on this path, so args[i] is still the option as the
            // player typed it. A lone "-" ends here too.
            throw UsageError("unknown option \"" + args[i] + "\"");
        } else {
            takeFile(args[i]);
        }
    }
    return options;
}

// The range 1 to 4 is written out in this text, so a change of kMaxScale has to be made here as
// well.
std::string UsageText() {
    return "Usage: ballpush [OPTION]... [FILE]\n"
           "A box-pushing puzzle game.\n"
           "\n"
           "FILE, a level set (.slc) or a text file of levels, is opened as a paste is: one level\n"
           "is played at once, several become a new level set of yours.\n"
           "\n"
           "  --scale N        draw the window N times larger (1 to 4); by default it is enlarged\n"
           "                   when the screen holds the game at least twice in both directions\n"
           "                   (BALLPUSH_SCALE=N in the environment does the same)\n"
           "  --data-dir DIR   keep players, settings and your own level sets, skins and music\n"
           "                   in DIR\n"
           "  --help           show this text and exit\n"
           "  --version        show the version and exit\n";
}

int ChooseScale(int requested, const std::optional<int>& fromEnvironment, int workWidth, int workHeight,
                int faceWidth, int faceHeight) {
    if (requested >= 1) {
        return std::min(requested, kMaxScale);
    }
    // Returned without a clamp, so the caller must pass a number already within range, such as one
    // from ParseScale.
    if (fromEnvironment) {
        return *fromEnvironment;
    }
    if (faceWidth <= 0 || faceHeight <= 0) {
        return 1;
    }
    // Whole-number division counts complete faces: a work area of 1920x1040 and a face of 800x572
    // give 2 and 1, so the scale is 1. A screen smaller than the face gives 0, which the clamp
    // raises to 1.
    const int fit = std::min(workWidth / faceWidth, workHeight / faceHeight);
    return std::clamp(fit, 1, kMaxScale);
}

int FitScale(int scale, int workWidth, int workHeight, int faceWidth, int faceHeight) {
    if (faceWidth <= 0 || faceHeight <= 0) {
        return std::max(scale, 1);
    }
    const int fit = std::min(workWidth / faceWidth, workHeight / faceHeight);
    // The upper bound is kept at 1 or more because std::clamp needs it to be no lower than the
    // lower bound. With room for 2, a scale of 3 becomes 2 and a scale of 1 stays 1.
    return std::clamp(fit, 1, std::max(scale, 1));
}

}  // namespace bp::app
