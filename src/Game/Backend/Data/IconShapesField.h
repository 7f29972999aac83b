#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "Game/Backend/Data/JsonReader.h"
#include "Game/Backend/Gameplay/Configs/Scene/MenuSettings.h"

namespace Game::DataFields {

// A two-number list ("size": [w, h]); left as it was when missing or wrong.
void Pair(const JsonReader& reader, std::string_view key, FloatRange range, Engine::Vector2& out);

// The optional "icons" object of `root`: each member an id with its list of shapes.
void IconShapes(const JsonReader& root, std::map<std::string, std::vector<IconShape>>& out);

}  // namespace Game::DataFields
