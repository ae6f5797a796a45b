#pragma once

#include <string>
#include <utility>
#include <vector>

namespace soak {

// What the cross-promotion server answers in one game: the bytes of each served path, the
// paths that fail, and silence for every other path (a server that hangs).
struct FeedSet {
    std::string name;
    std::vector<std::pair<std::string, std::string>> served;
    std::vector<std::string> failed;
};

// Feeds and pictures as an attacker who controls the server might send them, with one plain
// set among them: hostile links and texts, entity and nesting bombs, broken documents, far too
// many or too few games, pictures that are not pictures or claim to be huge.
std::vector<FeedSet> hostileFeeds();

}  // namespace soak
