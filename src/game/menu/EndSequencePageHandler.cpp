/*
 * Plays a run of slides, each a picture over a caption, on a black page. onEnter drops any slide
 * left from a previous visit, builds the slides from two resource path arrays, and puts the first
 * one on the host with a full slide timer. update counts the timer down; at zero, advance removes
 * and pops the front slide and shows the next, and when none is left the page switches to story
 * level select. renderOverlay covers the slide with black according to overlayAlpha, which is
 * derived from the time spent on the current slide. Only the front slide of the list is ever on
 * the host.
 */
#include "game/menu/EndSequencePageHandler.h"

#include <GL/glew.h>

#include <string>

#include "foundation/resource/GlobalResourceManager.h"
#include "foundation/resource/ResourcePathArray.h"
#include "foundation/setting/SettingManager.h"
#include "game/menu/MainMenuLoop.h"
#include "graphics/gui/BoxLayout.h"
#include "graphics/gui/GUIPageHost.h"
#include "graphics/gui/TextureObjectWidget.h"
#include "graphics/gui/TextureRowSequenceWidget.h"
#include "graphics/opengl/ShapeDrawing.h"
#include "graphics/texture/TextureObject.h"

namespace Project {
namespace TWGame {

namespace {

// Null when there is no resource manager, or when the resource is not a ResourcePathArray:
// dynamic_pointer_cast yields null on a type mismatch.
std::shared_ptr<const Resource::ResourcePathArray> pathArray(const std::string& name) {
    const Resource::GlobalResourceManager* resources = Resource::GlobalResourceManager::getInstance();
    if (!resources) return nullptr;
    return std::dynamic_pointer_cast<const Resource::ResourcePathArray>(
        resources->getResource(Resource::pathArrayType, name));
}

}  // namespace

// The three durations are setting values in milliseconds, read through their handles each time
// they are used.
EndSequencePageHandler::EndSequencePageHandler(MainMenuLoop& owner)
    : MainMenuPageHandler(owner),
      slides(),
      slideTimer(),
      fadeDuration(Setting::findSetting("mainMenu.endSequence.fadeDuration")),
      lingerDuration(Setting::findSetting("mainMenu.endSequence.lingerDuration")),
      advanceDelay(Setting::findSetting("mainMenu.endSequence.advanceDelay")) {}

EndSequencePageHandler::~EndSequencePageHandler() {}

std::shared_ptr<GUI::GUIItem> EndSequencePageHandler::getCurrentSlide() const {
    return slides.isEmpty() ? nullptr : *slides.begin();
}

void EndSequencePageHandler::layout() {
    std::shared_ptr<GUI::GUIItem> slide = getCurrentSlide();
    // Only the shown slide gets bounds; the others receive theirs when they come to the front.
    if (slide) slide->setBounds(layoutBox(0.8, 0.8, 0.2));
}

void EndSequencePageHandler::update(const Timing::Time& elapsed) {
    slideTimer -= elapsed;
    // advance returns false when no slide follows, including when there were none to begin with.
    // The page then moves on.
    if (slideTimer.getMilliseconds() <= 0 && !advance()) getOwner().showPage(MainMenuLoop::storyLevelSelectPage);
}

void EndSequencePageHandler::renderBehindWidgets() {
    glBindTexture(GL_TEXTURE_2D, 0);
    glColor4f(0.0f, 0.0f, 0.0f, 1.0f);
    OpenGL::drawBox(getPageBox(), true);
}

void EndSequencePageHandler::renderOverlay() {
    glBindTexture(GL_TEXTURE_2D, 0);
    glColor4f(0.0f, 0.0f, 0.0f, overlayAlpha());
    OpenGL::drawBox(getPageBox(), true);
}

void EndSequencePageHandler::onEnter() {
    GUI::GUIPageHost* host = getHost();
    std::shared_ptr<GUI::GUIItem> shown = getCurrentSlide();
    // The slide still on the host from a previous run is removed before the list is cleared, so it
    // does not linger on the page.
    if (shown && host) host->removeItem(shown);
    slides.clear();
    // Without a slide the page shows page 2 at its next update.
    slideTimer = Timing::Time();
    buildSlides();
    // Without a host no slide is put on screen.
    if (!host) return;
    showNextSlide();
    layout();
}

std::int32_t EndSequencePageHandler::slideDuration() const {
    // Fade 1000, linger 3000 and delay 500 give 2 × 1000 + 3000 + 500 = 5500 ms.
    return 2 * fadeDuration.getInt() + lingerDuration.getInt() + advanceDelay.getInt();
}

float EndSequencePageHandler::overlayAlpha() const {
    const std::int32_t fade = fadeDuration.getInt();
    const std::int32_t linger = lingerDuration.getInt();
    // t is the time since the slide was shown. With the numbers above: t = 500 gives 0.5 while
    // fading in, t = 2000 gives 0, t = 4500 gives 0.5 while fading out, and from t = 5000 on it is
    // 1.
    const std::int32_t t = slideDuration() - slideTimer.getMilliseconds();
    // With a fade of 0, this range and the fade-out range are empty, so there is never a division
    // by zero.
    if (t >= 0 && t < fade) return 1.0f - static_cast<float>(t) / static_cast<float>(fade);
    if (t >= fade && t < fade + linger) return 0.0f;
    if (t >= fade + linger && t < 2 * fade + linger) return static_cast<float>(t - (fade + linger)) / static_cast<float>(fade);
    // Fully black during the delay after the fade out, and for any t outside the slide's time.
    return 1.0f;
}

bool EndSequencePageHandler::showNextSlide() {
    std::shared_ptr<GUI::GUIItem> slide = getCurrentSlide();
    if (!slide) return false;
    // Each new slide starts with the full duration, so overlayAlpha starts its fade in from t = 0.
    slideTimer = Timing::Time(slideDuration());
    GUI::GUIPageHost* host = getHost();
    if (host) host->addItem(slide);
    layout();
    return true;
}

bool EndSequencePageHandler::advance() {
    std::shared_ptr<GUI::GUIItem> slide = getCurrentSlide();
    if (!slide) return false;
    GUI::GUIPageHost* host = getHost();
    if (host) host->removeItem(slide);
    // The slide is taken off the host before it is popped, because getCurrentSlide would otherwise
    // already return the next one.
    slides.popFront();
    return showNextSlide();
}

void EndSequencePageHandler::buildSlides() {
    std::shared_ptr<const Resource::ResourcePathArray> pictures = pathArray("menu/endSequenceSlides");
    // Without the picture array there are no slides; the caption array is optional.
    if (!pictures) return;
    std::shared_ptr<const Resource::ResourcePathArray> captions = pathArray("menu/endSequenceCaptions");
    const Text::TextStyle captionStyle = menuTextStyle("mainMenu.endSequence.captionFont");
    GUI::GUIPageHost* host = getHost();
    for (uint32_t i = 0; i < pictures->size(); ++i) {
        const std::string index = std::to_string(i);
        auto slide = std::make_shared<GUI::BoxLayout>("slide" + index, GUI::BoxLayout::vertical);
        auto picture = std::make_shared<GUI::TextureObjectWidget>("slidePicture" + index, host);
        std::shared_ptr<Texture::TextureObject> texture = menuSpriteTexture(pictures->get(i));
        // A picture whose texture cannot be loaded is still added, just without a texture.
        if (texture) picture->setTextureObject(texture);
        picture->setScaleMode(GUI::TextureObjectWidget::scaleFit);
        // The picture is weighted 4 to the caption's 1.
        slide->addItem(picture, 4.0);
        // Captions pair with pictures by index. A missing array or a shorter one gives an empty
        // caption.
        const std::string caption = captions && i < captions->size() ? captions->get(i) : std::string();
        auto text = makeMenuText("slideCaption" + index, host, caption, captionStyle, false);
        text->setAligned(true);
        text->setVerticalAlignment(GUI::GUIItem::alignTop);
        slide->addItem(text, 1.0);
        slides.pushBack(slide);
    }
}

}  // namespace TWGame
}  // namespace Project
