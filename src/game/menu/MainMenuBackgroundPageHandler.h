#pragma once

#include <memory>

#include "geometry/spatial/AlignedBox2D.h"
#include "graphics/gui/GUIPageHandler.h"

namespace Project {
namespace GUI {
class TextureObjectWidget;
}

namespace TWGame {

// The full-window picture behind every menu page; its box is the area the
// pages lay themselves out in.
class MainMenuBackgroundPageHandler : public GUI::GUIPageHandler {
public:
    MainMenuBackgroundPageHandler();
    ~MainMenuBackgroundPageHandler() override;

    void build() override;
    void layout() override;

    // The background's box: the whole window once laid out.
    Spatial::AlignedBox2D getRegion() const;

private:
    std::shared_ptr<GUI::TextureObjectWidget> background;
};

}  // namespace TWGame
}  // namespace Project
