// Wildcard matching and the folder listing behind the set, skin and music lists.
#include "levels/FolderList.h"

#include <filesystem>

namespace bp::levels {

bool MatchesMask(const std::string& name, const std::string& mask) {
    // Greedy match with one backtrack point for the latest '*': linear enough for file names.
    std::size_t n = 0;
    std::size_t m = 0;
    std::size_t starAt = std::string::npos;
    std::size_t starName = 0;
    while (n < name.size()) {
        if (m < mask.size() && (mask[m] == '?' || mask[m] == name[n])) {
            ++n;
            ++m;
        } else if (m < mask.size() && mask[m] == '*') {
            starAt = m++;
            starName = n;
        } else if (starAt != std::string::npos) {
            m = starAt + 1;
            n = ++starName;
        } else {
            return false;
        }
    }
    while (m < mask.size() && mask[m] == '*') {
        ++m;
    }
    return m == mask.size();
}

namespace {
std::string WithoutExtension(const std::string& name) {
    const auto dot = name.rfind('.');
    return dot == std::string::npos ? name : name.substr(0, dot);
}
}  // namespace

std::vector<std::string> ListFolder(const std::string& folder, const std::string& mask) {
    // The mask may carry a folder part of its own; the pattern is split at its last separator.
    const std::string pattern = folder + mask;
    const auto slash = pattern.rfind('/');
    const std::string directory = slash == std::string::npos ? "." : pattern.substr(0, slash + 1);
    const std::string nameMask = slash == std::string::npos ? pattern : pattern.substr(slash + 1);

    std::vector<std::string> names;
    std::error_code ec;
    std::filesystem::directory_iterator it(directory, ec);
    for (; !ec && it != std::filesystem::directory_iterator(); it.increment(ec)) {
        const std::string name = it->path().filename().string();
        std::error_code typeError;
        if (!MatchesMask(name, nameMask) || it->is_directory(typeError)) {
            continue;
        }
        names.push_back(WithoutExtension(name));
    }
    return names;
}

std::vector<std::string> FillSetList(const std::string& programFolder) {
    std::vector<std::string> names = ListFolder(programFolder + "Levels/", "*slc");
    // A file named ".slc" would give an empty set name, which can never be opened.
    std::erase_if(names, [](const std::string& name) { return name.empty(); });
    return names;
}

}  // namespace bp::levels
