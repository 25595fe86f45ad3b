/*
 * Maps game action and axis numbers to their ids and display names through tables indexed by
 * number, and ids back to numbers by linear search.
 */
#include "foundation/input/GameAction.h"

namespace Project {
namespace Input {

namespace {

// Entry n is the id of game action n, so the order must follow the GameAction enum.
const char* const actionIds[gameActionCount] = {
    "move_left",     "move_right",     "jump",           "activate",
    "weapon_aim",    "zapper_aim",     "fire",           "secondary_fire",
    "switch_weapon", "weapon_special", "adjust_shot_up", "adjust_shot_down",
    "zoom_out",      "walk"};

// Indexed like actionIds, so a name and its id share a number.
const char* const actionDisplayNames[gameActionCount] = {
    "Move Left",     "Move Right",     "Jump",                 "Activate",
    "Aim Weapon",    "Aim Zapper",     "Primary Fire",         "Secondary Fire",
    "Switch Weapon", "Weapon Special", "Adjust Shot Increase", "Adjust Shot Decrease",
    "Zoom Out",      "Walk"};

const char* const axisIds[gameAxisCount] = {"look_x", "look_y"};

}  // namespace

bool isGameAction(int action) { return action >= 0 && action < gameActionCount; }

bool isGameAxis(int axis) { return axis >= 0 && axis < gameAxisCount; }

std::string gameActionId(int action) {
    // Out-of-range numbers give an empty string instead of reading past the table.
    return isGameAction(action) ? actionIds[action] : std::string();
}

std::string gameActionDisplayName(int action) {
    return isGameAction(action) ? actionDisplayNames[action] : std::string();
}

int gameActionFromId(const std::string& id) {
    for (int action = 0; action < gameActionCount; ++action) {
        if (id == actionIds[action]) return action;
    }
    // An unknown id such as "crouch" gives 14, which isGameAction rejects.
    return gameActionCount;
}

std::string gameAxisId(int axis) { return isGameAxis(axis) ? axisIds[axis] : std::string(); }

int gameAxisFromId(const std::string& id) {
    for (int axis = 0; axis < gameAxisCount; ++axis) {
        if (id == axisIds[axis]) return axis;
    }
    return gameAxisCount;
}

}  // namespace Input
}  // namespace Project
