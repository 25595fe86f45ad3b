#pragma once

// The fourteen digital game actions and the two analog axes that every
// physical input is bound to, with their ids (mapping files, level triggers)
// and display names (controls menu). Ids and names are compared exactly.

#include <string>

namespace Project {
namespace Input {

enum GameAction {
    moveLeftAction = 0,
    moveRightAction = 1,
    jumpAction = 2,
    activateAction = 3,
    weaponAimAction = 4,
    zapperAimAction = 5,
    fireAction = 6,
    secondaryFireAction = 7,
    switchWeaponAction = 8,
    weaponSpecialAction = 9,
    adjustShotUpAction = 10,
    adjustShotDownAction = 11,
    zoomOutAction = 12,
    walkAction = 13,
    gameActionCount = 14  // also what gameActionFromId answers for an unknown id
};

enum GameAxis {
    lookXAxis = 0,
    lookYAxis = 1,
    gameAxisCount = 2  // also what gameAxisFromId answers for an unknown id
};

bool isGameAction(int action);
bool isGameAxis(int axis);

// "move_left" ... "walk"; empty outside 0..13.
std::string gameActionId(int action);
// "Move Left" ... "Walk"; empty outside 0..13.
std::string gameActionDisplayName(int action);
// 0..13, or gameActionCount (14) when the text is no action id.
int gameActionFromId(const std::string& id);

// "look_x" or "look_y"; empty otherwise.
std::string gameAxisId(int axis);
// 0 or 1, or gameAxisCount (2) when the text is no axis id.
int gameAxisFromId(const std::string& id);

}  // namespace Input
}  // namespace Project
