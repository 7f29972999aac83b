#pragma once

#include <functional>
#include <string>

#include <nlohmann/json.hpp>

namespace GameTest {

// One broken variant of a good data file and the single error line it must produce.
struct DataFileCase {
    std::string name;
    std::function<void(nlohmann::json&)> breakIt;
    std::string expected;
};

}  // namespace GameTest
