/*
 * Builds the grapple gun's pose for each frame from its skeleton and draws it. The constructor
 * fills a slot-item map: one sprite for each child of "weapon/grappleGun/color", keyed by the
 * child's name, and the wire at "wireOrigin". It also copies the stretch targets that tell the
 * renderer where a slot reaches to. update blends the default pose toward the open-claw pose, and
 * while the claw is out it moves and turns the "blade" node onto the claw and turns the "winder"
 * by the wire's length, then rebuilds appliedPose. draw renders the last appliedPose, so update
 * must run first for a frame to show its state.
 */
#include "weapon/GrappleGunRenderable.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "foundation/container/Vector.h"
#include "foundation/math/Transform2D.h"
#include "foundation/resource/GlobalResourceManager.h"
#include "foundation/resource/ResourceMap.h"
#include "foundation/resource/ResourcePathMap.h"
#include "foundation/resource/ResourceTypes.h"
#include "foundation/setting/SettingManager.h"
#include "graphics/animation/NodeProperties.h"
#include "graphics/animation/Pose.h"
#include "graphics/animation/PoseBlendOptions.h"
#include "graphics/animation/PoseSlotDrawInfo.h"
#include "graphics/animation/Skeleton.h"
#include "graphics/render/RenderingInterface.h"
#include "graphics/texture/Sprite.h"
#include "weapon/LinePoseSlotItem.h"

namespace Project {
namespace TWWeapon {

GrappleGunRenderable::GrappleGunRenderable()
    : skeleton(Resource::findResourceAs<Animation::Skeleton>(Resource::skeletonType, "weapon/grappleGun")),
      wire(std::make_shared<TWRender::LinePoseSlotItem>()),
      clawOpenPose(Resource::findResourceAs<Animation::Pose>(Resource::poseType, "weapon/grappleGun/clawOpen")),
      clawOut(false),
      clawOpen(0.0),
      wireWidth(Setting::findSetting("grappleGun.wireWidth")),
      winderPixelsPerDegree(Setting::findSetting("grappleGun.winderPixelsPerDegree")) {
    // A missing resource manager or sprite map leaves the gun with no colour sprites, though the
    // wire slot and stretch targets are still set up.
    const Resource::GlobalResourceManager* resources = Resource::GlobalResourceManager::getInstance();
    const Resource::ResourceMap* spriteMap = resources ? resources->getResourceMap(Resource::spriteType) : nullptr;
    if (spriteMap) {
        Container::Vector<std::pair<std::string, std::shared_ptr<const Texture::Sprite>>> children;
        spriteMap->getChildResources<Texture::Sprite>("weapon/grappleGun/color", children);
        // The map keeps only weak pointers, so the sprites vector is what keeps each sprite alive
        // for as long as this object lives.
        for (std::uint32_t i = 0; i < children.size(); ++i) {
            sprites.push_back(children.get(i).second);
            slotItems.set(children.get(i).first, Animation::PoseSlotItemPointer(
                                                     std::weak_ptr<const Animation::PoseSlotItem>(sprites.back())));
        }
    }
    // Held weakly as well; the wire member owns the line item, and draw resizes it through that
    // member.
    slotItems.set("wireOrigin",
                  Animation::PoseSlotItemPointer(std::weak_ptr<const Animation::PoseSlotItem>(wire)));
    std::shared_ptr<const Resource::ResourcePathMap> stretch =
        Resource::findResourceAs<Resource::ResourcePathMap>(Resource::pathMapType, "weapon/grappleStretchTargetMap");
    // Without the path map there are no stretch targets, and a line slot item with no stretch
    // target draws nothing, so the wire would not show.
    if (stretch) {
        for (auto it = stretch->begin(); it != stretch->end(); ++it) stretchTargets.set(it->first, it->second);
    }
}

GrappleGunRenderable::~GrappleGunRenderable() {}

void GrappleGunRenderable::setClawOpen(double open) {
    // A NaN rate must not leave the claw at NaN either.
    clawOpen = std::isnan(open) ? 0.0 : std::clamp(open, 0.0, 1.0);
}

void GrappleGunRenderable::update(const PoseSlotDrawState& state) {
    // With no skeleton appliedPose is neither cleared nor rebuilt, so whatever it last held is
    // kept.
    if (!skeleton) return;
    Animation::Pose pose(skeleton->getDefaultPose());
    if (clawOpenPose) {
        Animation::PoseBlendOptions options;
        options.mode = Animation::PoseBlendOptions::keepFirst;
        // clawOpen is the blend weight: 0 leaves the default pose, 1 gives the open pose, and 0.5
        // lands halfway.
        Animation::blendPoses(pose, *clawOpenPose, clawOpen, pose, &skeleton->getDefaultPose(), options);
    }
    Animation::NodeProperties* blade = pose.findNode("blade");
    const Animation::Skeleton::Node* bladeNode = skeleton->findNode("blade");
    // While the claw is in, the blade keeps its posed place on the gun.
    if (clawOut && blade && bladeNode) {
        // The claw's place in the frame of the blade's parent: the blade's
        // translation that puts it on the claw.
        const std::string parentName = bladeNode->getParent() ? bladeNode->getParent()->getName() : std::string();
        // A blade with no parent uses the identity, so its translation is taken in the slot's own
        // frame.
        const Math::Transform2D parent =
            (parentName.empty() ? Math::Transform2D()
                                : Animation::AppliedPose::computeNodeTransform(pose, *skeleton, parentName, ""))
                .compose(state.nodeTransform);
        const Math::Transform2D whole =
            Animation::AppliedPose::computeNodeTransform(pose, *skeleton, "blade", "").compose(state.nodeTransform);
        // The claw's offset from the slot in world units, brought into the parent's frame. This is
        // the local translation that puts the blade's origin on the claw.
        const Math::Vector2 local = parent.inverseApplyToPoint(clawPosition - state.position);
        blade->transform.setTranslation(local);
        // Turn the blade along the claw; a mirrored slot mirrors the turn.
        double turn;
        // Unmirrored, the turn is the claw's world angle minus the blade's world angle. For
        // example, a claw at 90° and a blade at 30° give a turn of +60°, added to the blade's
        // local rotation.
        if (whole.getGlobalScaleX() > 0.0) {
            turn = clawAngle.radians() - whole.getRotation().radians();
        } else {
            turn = whole.scaleAngle(whole.getRotation()).radians() - clawAngle.radians();
        }
        blade->transform.setRotation(blade->transform.getRotation() + Math::AngleDelta(turn));
        Animation::NodeProperties* winder = pose.findNode("winder");
        const double perDegree = winderPixelsPerDegree.getDouble();
        // The guard keeps a zero or negative setting from dividing by zero; in that case the
        // winder stays as posed.
        if (winder && perDegree > 0.0) {
            // One degree for each perDegree units of wire: a blade 120 units from the parent's
            // origin with perDegree 4 turns the winder 30°.
            const double degrees = local.length() / perDegree;
            winder->transform.setRotation(winder->transform.getRotation() +
                                          Math::AngleDelta(Math::degreesToRadians(degrees)));
        }
    }
    // Cleared first so that nodes from the previous frame do not remain in the rebuilt pose.
    appliedPose.clearNodes();
    Animation::AppliedPose::build(pose, *skeleton, appliedPose);
}

void GrappleGunRenderable::draw(const Animation::PoseSlotDrawInfo& info) const {
    if (!skeleton) return;
    // The wire is as wide as the world width at the camera's zoom.
    const auto* rendering = dynamic_cast<const Render::RenderingInterface*>(info.applier);
    // Without a rendering interface the setting is used as a pixel width as it stands. The wire is
    // shared, so this const method can still set its width.
    const double pixels = rendering ? rendering->worldToPixels(wireWidth.getDouble()) : wireWidth.getDouble();
    wire->setWidth(static_cast<float>(pixels));
    Animation::PoseRenderer renderer;
    renderer.setOffset(info.position);
    renderer.setTransform(info.transform);
    renderer.setPose(&appliedPose);
    renderer.setSlotItems(&slotItems);
    renderer.setStretchTargets(&stretchTargets);
    // The colour applier and texture binder are passed on only when given; otherwise the renderer
    // keeps its own.
    if (info.applier) renderer.setColorApplier(info.applier);
    if (info.binder) renderer.setTextureBinder(info.binder);
    renderer.render();
}

}  // namespace TWWeapon
}  // namespace Project
