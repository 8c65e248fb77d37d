// SkeletonJson: reads the skeleton format of docs/animation.md into a SkeletonData.
// Load boundary: never throws; a failure returns no data and one message naming the resource
// and the JSON path of the fault ("anim/star: animations.idle.bones.tip: no bone \"tip\"").
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/anim/SkeletonData.h"

namespace engine {

class Resources;

struct SkeletonLoadResult {
    std::shared_ptr<SkeletonData> data;  // null on failure
    std::string error;
    bool ok() const { return data != nullptr; }
};

class SkeletonJson {
public:
    static constexpr int kVersion = 1;

    // `source` names the document in messages and becomes SkeletonData::name.
    static SkeletonLoadResult parse(const nlohmann::json& doc, std::string_view source);
    static SkeletonLoadResult parseText(std::string_view text, std::string_view source);
    // The resource `name` (resources.loadJson), e.g. "anim/star_bounce".
    static SkeletonLoadResult load(const Resources& resources, std::string_view name);
};

}  // namespace engine
