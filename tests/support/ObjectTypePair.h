#pragma once

// A map object type for factory tests: named name, with a parent type named
// parentName (none when empty). The child keeps its parent only weakly, so
// the pair travels together.

#include <memory>
#include <string>

#include "level/map/ChildObjectType.h"
#include "level/map/ObjectType.h"

struct ObjectTypePair {
    ObjectTypePair(const std::string& name, const std::string& parentName) {
        if (parentName.empty()) {
            type = std::make_shared<Project::Map::ObjectType>(name);
            return;
        }
        parent = std::make_shared<Project::Map::ObjectType>(parentName);
        auto child = std::make_shared<Project::Map::ChildObjectType>(name);
        child->inherit(parent);
        type = child;
    }
    std::shared_ptr<Project::Map::ObjectType> parent;
    std::shared_ptr<Project::Map::ObjectType> type;
};
