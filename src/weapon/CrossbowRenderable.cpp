/*
 * Builds and draws the crossbow's pose and its string for one renderable. The constructor gathers
 * the skeleton, the sprite slot items found under the skeleton's name and the string node list,
 * fills the shared static tables, then sets arrow type 0 and draw 0. setDrawFactor blends the two
 * stored draw poses that bracket the factor and records the barrel position from the result.
 * update lays that pose over the skeleton's default, builds the applied pose and the string's
 * vertices, and draw renders only what update last built, so update must run after any change for
 * it to show.
 */
#include "weapon/CrossbowRenderable.h"

#include <GL/glew.h>

#include <cmath>

#include "effect/EffectDrawHelpers.h"
#include "foundation/math/Angle.h"
#include "foundation/math/Color.h"
#include "foundation/resource/GlobalResourceManager.h"
#include "foundation/resource/NumberTables.h"
#include "foundation/resource/ResourceMap.h"
#include "foundation/resource/ResourcePathArray.h"
#include "foundation/resource/ResourceTypes.h"
#include "foundation/setting/SettingManager.h"
#include "gameworld/GameWorld.h"
#include "graphics/animation/PoseBlendOptions.h"
#include "graphics/animation/PoseRenderer.h"
#include "graphics/animation/PoseSlotDrawInfo.h"
#include "graphics/animation/Skeleton.h"
#include "graphics/opengl/ColorApplier.h"
#include "graphics/opengl/GLFunctions.h"
#include "graphics/opengl/LightingColors.h"
#include "graphics/texture/BaseTextureBinder.h"
#include "graphics/texture/Sprite.h"

namespace Project {
namespace TWWeapon {

// Shared by every renderable and keyed by draw factor; filled only by loadTables while empty and
// emptied only by clearTables.
std::map<double, std::shared_ptr<const Animation::Pose>> CrossbowRenderable::drawPoses;
std::vector<double> CrossbowRenderable::stringWeights;

namespace {

const char* const barrelNode = "barrel";
const char* const skeletonName = "weapon/crossbow";

}  // namespace

CrossbowRenderable::CrossbowRenderable()
    : skeleton(Resource::findResourceAs<Animation::Skeleton>(Resource::skeletonType, skeletonName)),
      drawPose("crossbowDraw"),
      drawFactor(1.0),
      arrowVisible(true) {
    // Without a resource manager or sprite map no sprite slot items are set, and the crossbow
    // renders with none.
    const Resource::GlobalResourceManager* resources = Resource::GlobalResourceManager::getInstance();
    const Resource::ResourceMap* sprites = resources ? resources->getResourceMap(Resource::spriteType) : nullptr;
    if (sprites) {
        Container::Vector<std::pair<std::string, std::shared_ptr<const Texture::Sprite>>> children;
        sprites->getChildResources<Texture::Sprite>(skeletonName, children);
        for (std::uint32_t i = 0; i < children.size(); ++i) {
            // Each sprite child is keyed by its own name; setArrowType then sets the "arrow" item
            // over whatever this loop put there.
            slotItems.set(children.get(i).first, Animation::PoseSlotItemPointer(std::weak_ptr<const Animation::PoseSlotItem>(
                                                     children.get(i).second)));
        }
    }
    stringNodes = Resource::findResourceAs<Resource::ResourcePathArray>(Resource::pathArrayType,
                                                                        "weapon/crossbowStringNodes");
    // Runs on every construction: the tables are read only while empty, but the shared weights are
    // resized to this renderable's node count each time.
    loadTables(stringNodes.get());
    setArrowType(0);
    // drawFactor starts at 1.0 so that this call is not dropped by setDrawFactor's unchanged-value
    // check, and the pose and barrel position for draw 0 get computed.
    setDrawFactor(0.0);
    pulsatePeriodSecs = Setting::findSetting("crossbow.stringPulsatePeriodSecs");
    pulsateMagnitude = Setting::findSetting("crossbow.stringPulsateMagnitude");
    subdivLevel = Setting::findSetting("crossbow.stringSubdivLevel");
}

CrossbowRenderable::~CrossbowRenderable() {}

void CrossbowRenderable::clearTables() {
    drawPoses.clear();
    stringWeights.clear();
}

void CrossbowRenderable::loadTables(const Resource::ResourcePathArray* nodes) {
    // A resource that yields no poses leaves the map empty, so the next renderable tries to read
    // it again.
    if (drawPoses.empty()) {
        // Only the poses that exist count as draw poses.
        for (const auto& entry : Resource::readNumberKeyedResources<Animation::Pose>("weapon/crossbowDrawPoseMap",
                                                                                    Resource::poseType)) {
            if (entry.second) drawPoses[entry.first] = entry.second;
        }
    }
    if (stringWeights.empty()) {
        const Container::Vector<double> weights = Resource::readNumberArray("weapon/crossbowStringWeights");
        for (std::uint32_t i = 0; i < weights.size(); ++i) stringWeights.push_back(weights.get(i));
    }
    // One weight per string node: extra weights go, missing ones are 0.
    if (nodes) stringWeights.resize(nodes->size(), 0.0);
}

void CrossbowRenderable::setArrowType(std::int32_t type) {
    // An unknown type yields an empty sprite, so the arrow slot is cleared instead of keeping the
    // previous arrow.
    const char* name = type == 0 ? "weapon/crossbow/newtonArrow" : type == 1 ? "weapon/crossbow/keplerArrow" : nullptr;
    std::shared_ptr<const Texture::Sprite> sprite =
        name ? Resource::findResourceAs<Texture::Sprite>(Resource::spriteType, name)
             : std::shared_ptr<const Texture::Sprite>();
    slotItems.set("arrow", Animation::PoseSlotItemPointer(std::weak_ptr<const Animation::PoseSlotItem>(sprite)));
}

void CrossbowRenderable::setOption(const WeaponInfo& info) { setArrowType(info.option); }

void CrossbowRenderable::setDrawFactor(double factor) {
    double f = factor;
    // Written as a negated comparison so a NaN factor also becomes 0.
    if (!(f > 0.0)) f = 0.0;
    if (f > 1.0) f = 1.0;
    if (f == drawFactor) return;
    drawFactor = f;
    // Here drawFactor is already updated but drawPose and barrelPosition keep their old values.
    if (drawPoses.empty() || !skeleton) return;

    // lower_bound gives the first key at or above f. With keys 0, 0.5 and 1 and f = 0.7, next is
    // 1, previous is 0.5 and s = (0.7 - 0.5) / 0.5 = 0.4; f = 0.5 exactly blends 0 and 0.5 with s
    // = 1.
    auto next = drawPoses.lower_bound(f);
    if (next == drawPoses.end()) {
        drawPose = *drawPoses.rbegin()->second;
    } else if (next == drawPoses.begin()) {
        drawPose = *next->second;
    } else {
        auto previous = std::prev(next);
        const double s = (f - previous->first) / (next->first - previous->first);
        static const Animation::PoseBlendOptions options;
        // Cleared first so the blend result carries no nodes left over from the earlier draw pose.
        drawPose.clearNodes();
        Animation::blendPoses(*previous->second, *next->second, s, drawPose, &skeleton->getDefaultPose(), options);
    }
    const Animation::NodeProperties* barrel = drawPose.findNode(barrelNode);
    // With no barrel node in either pose, barrelPosition keeps its previous value.
    if (!barrel) barrel = skeleton->getDefaultPose().findNode(barrelNode);
    if (barrel) barrelPosition = barrel->transform.getTranslation();
}

void CrossbowRenderable::update(const PoseSlotDrawState&) {
    if (!skeleton) return;
    // Nodes the draw pose does not contain keep the skeleton's default values.
    Animation::Pose pose(skeleton->getDefaultPose());
    pose.mergeFrom(drawPose);
    // The header describes the arrow as hanging from the barrel node; disabling that node hides
    // the arrow with it.
    if (!arrowVisible) {
        Animation::NodeProperties* barrel = pose.findNode(barrelNode);
        if (barrel) barrel->enabled = false;
    }
    appliedPose.clearNodes();
    Animation::AppliedPose::build(pose, *skeleton, appliedPose);

    // Cleared every update, so it stays empty at draw 0 or without string nodes.
    stringVertices.clear();
    if (!(drawFactor > 0.0) || !stringNodes) return;
    // A period of 0 (or less) holds the string still rather than dividing
    // by it.
    const double period = pulsatePeriodSecs.getDouble();
    const World::GameWorld* world = World::GameWorld::getInstance();
    const double seconds = world ? world->getTime().getSeconds() : 0.0;
    const double wave = period > 0.0 ? std::sin(Math::TWO_PI * seconds / period) : 0.0;
    // The width scale runs from 0.75 slack to 1.0 at full draw, plus a pulse that grows with draw.
    // At draw 1, magnitude 0.1 and wave 1, k = 0.1 + 0.75 + 0.25 = 1.1; at draw 0.5 with wave 0, k
    // = 0.875.
    const double k = drawFactor * pulsateMagnitude.getDouble() * wave + 0.75 + 0.25 * drawFactor;

    TWObject::WeightedChain control;
    for (std::uint32_t i = 0; i < stringNodes->size(); ++i) {
        const Animation::NodeProperties* node = appliedPose.findNode(stringNodes->get(i));
        // A missing node is skipped but i still advances, so each weight stays paired with its
        // node name.
        if (!node) continue;
        const double weight = i < stringWeights.size() ? stringWeights[i] : 0.0;
        control.add(OpenGL::WeightedVertex(node->transform.getTranslation(), weight * k));
    }
    // Too few vertices to smooth: the string is drawn through them as they are.
    if (!TWObject::subdivideChain(TWObject::CubicBSpline, true, subdivLevel.getInt(), control, stringVertices)) {
        stringVertices = control;
    }
}

void CrossbowRenderable::draw(const Animation::PoseSlotDrawInfo& info) const {
    if (!skeleton) return;
    Animation::PoseRenderer renderer;
    renderer.setColorApplier(info.applier);
    renderer.setTextureBinder(info.binder);
    renderer.setOffset(info.position);
    renderer.setTransform(info.transform);
    renderer.setPose(&appliedPose);
    renderer.setSlotItems(&slotItems);
    renderer.render();

    // A line strip needs at least two vertices.
    if (!stringNodes || stringNodes->isEmpty() || !(drawFactor > 0.0) || stringVertices.size() < 2) return;
    // Unbound so the string is not drawn with the skeleton's last texture.
    if (info.binder) info.binder->unbind();
    const Animation::NodeProperties* origin = appliedPose.findNode("topStringOrigin");
    if (origin && info.applier) {
        OpenGL::LightingColors colors;
        colors.setGlowColor(OpenGL::Color(OpenGL::Color::white, 1.0f));
        info.applier->applyLightingColors(colors);
        info.applier->applyColorPack(origin->getColor());
    }
    // The string's vertices are in the crossbow's frame: draw them through
    // the slot's placement, then once more mirrored across the barrel.
    const Animation::NodeProperties* barrel = appliedPose.findNode(barrelNode);
    const Math::Vector2 pivot = barrel ? barrel->transform.getTranslation() : Math::Vector2();
    const double degrees = barrel ? barrel->transform.getRotationDegrees() : 0.0;
    // Pushed and popped so the placement and mirroring do not leak into later drawing.
    glPushMatrix();
    OpenGL::glTranslateVector(info.position);
    OpenGL::applyTransform(info.transform);
    OpenGL::drawWeightedLineStrip(stringVertices.getIterator());
    // These five steps reflect across the line through the pivot at the barrel's angle. At 0
    // degrees a vertex at pivot + (3, 2) is drawn again at pivot + (3, -2).
    OpenGL::glTranslateVector(pivot);
    glRotated(degrees, 0.0, 0.0, 1.0);
    glScaled(1.0, -1.0, 1.0);
    glRotated(-degrees, 0.0, 0.0, 1.0);
    OpenGL::glTranslateVector(pivot.negated());
    OpenGL::drawWeightedLineStrip(stringVertices.getIterator());
    glPopMatrix();
}

}  // namespace TWWeapon
}  // namespace Project
