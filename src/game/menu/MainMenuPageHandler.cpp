/*
 * The default hooks do nothing, so each page overrides only those it needs. The page box stays
 * empty until the loop's relayout sets it, and layoutArea hands it to the layout boxes.
 */
#include "game/menu/MainMenuPageHandler.h"

namespace Project {
namespace TWGame {

MainMenuPageHandler::MainMenuPageHandler(MainMenuLoop& owner)
    : pageBox(Math::Vector2(), Math::Vector2()), owner(owner) {}

MainMenuPageHandler::~MainMenuPageHandler() {}

void MainMenuPageHandler::onEnter() {}

void MainMenuPageHandler::invalidate() {}

void MainMenuPageHandler::setUserFileDirectory(const std::string& path) {}

Spatial::AlignedBox2D MainMenuPageHandler::layoutArea() const { return pageBox; }

}  // namespace TWGame
}  // namespace Project
