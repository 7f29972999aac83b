#pragma once

#include <string>
#include <vector>

namespace Game {

// A named number per perk level (index 0 is level 0).
class PerkParameters {
public:
    PerkParameters(std::string parameterName, std::vector<float> values)
        : _parameterName(std::move(parameterName)), _values(std::move(values)) {}

    const std::string& ParameterName() const { return _parameterName; }
    // The loader guarantees a value for every level; outside the list this logs and reads 0.
    float Value(int upgradeLevel) const;
    const std::vector<float>& Values() const { return _values; }

private:
    std::string _parameterName;
    std::vector<float> _values;
};

}  // namespace Game
