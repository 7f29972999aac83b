/*
 * Collects problems as finished text lines while keeping a tally per file. Add counts every
 * problem, but past the per-file limit it rewrites one summary line instead of appending more, so
 * the list stays bounded for each file.
 */
#include "Game/Backend/Data/DataErrors.h"

#include <algorithm>

#include "Game/Backend/Data/DataText.h"

namespace Game {

void DataErrors::Add(std::string_view file, std::string_view path, std::string_view message) {
    _count += 1;
    auto it = _files.find(file);
    if (it == _files.end()) it = _files.emplace(std::string(file), FileTally{}).first;
    FileTally& tally = it->second;
    tally.problems += 1;
    const std::string shownFile = DataText::OneLine(file);
    if (tally.problems > SHOWN_PER_FILE) {
        const int more = tally.problems - SHOWN_PER_FILE;
        if (more == 1) {
            // The index stays valid because lines are only ever appended, even when other files
            // report in between.
            tally.moreLine = _lines.size();
            _lines.emplace_back();
        }
        // With a limit of 20, the 21st problem creates this line as "1 more problem" and the 22nd
        // overwrites it with "2 more problems".
        _lines[tally.moreLine] = shownFile + ": ... and " + std::to_string(more) + " more problem" +
                                 (more == 1 ? "" : "s") + " (only the first " +
                                 std::to_string(SHOWN_PER_FILE) + " of a file are listed)";
        return;
    }
    // Messages quote designer values already; escaping again keeps a stray newline from splitting
    // the line whatever a message is built from.
    std::string line = shownFile;
    line += ": ";
    if (!path.empty()) {
        line += DataText::OneLine(path);
        line += ": ";
    }
    line += DataText::OneLine(message);
    _lines.push_back(std::move(line));
}

// Searches the listed lines only: a problem folded into a summary line is not found by its
// message.
bool DataErrors::Contains(std::string_view text) const {
    return std::any_of(_lines.begin(), _lines.end(),
                       [&](const std::string& l) { return l.find(text) != std::string::npos; });
}

}  // namespace Game
