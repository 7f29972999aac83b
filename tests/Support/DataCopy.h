#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <system_error>

#include <nlohmann/json.hpp>

#include "Support/RunCommand.h"

namespace TestSupport {

inline std::filesystem::path ShippedData() { return std::filesystem::path(LB_ASSETS_DIR) / "data"; }

// A copy of the shipped designer data in a folder of its own, for a test to change a few values.
class DataCopy {
public:
    explicit DataCopy(const std::string& name) : _dir(TestSupport::FreshDir(name) / "data") {
        std::filesystem::copy(ShippedData(), _dir, std::filesystem::copy_options::recursive);
    }
    ~DataCopy() {
        std::error_code ec;
        std::filesystem::remove_all(_dir.parent_path(), ec);
    }
    DataCopy(const DataCopy&) = delete;
    DataCopy& operator=(const DataCopy&) = delete;

    const std::filesystem::path& Dir() const { return _dir; }

    // Reads one file of the copy, lets `change` edit it and writes it back.
    void Edit(const std::string& file, const std::function<void(nlohmann::json&)>& change) const {
        nlohmann::json json;
        {
            std::ifstream in(_dir / file);
            json = nlohmann::json::parse(in);
        }
        change(json);
        std::ofstream(_dir / file, std::ios::trunc) << json.dump(2);
    }
    // No level is ever reached: a scene played with nobody to pick a perk would otherwise stop
    // at the first level-up screen.
    void WithoutLevelUps() const {
        Edit("experience.json", [](nlohmann::json& json) {
            for (auto& amount : json["experiences"]) amount = 1'000'000;
        });
    }
    // The entry of `list` whose `key` is `value` (an enemy by id, an upgrade by type).
    static nlohmann::json& Entry(nlohmann::json& list, const std::string& key, const std::string& value) {
        for (auto& entry : list)
            if (entry.value(key, std::string()) == value) return entry;
        ADD_FAILURE() << "no entry with " << key << " = " << value;
        static nlohmann::json none;
        return none;
    }

private:
    std::filesystem::path _dir;
};

}  // namespace TestSupport
