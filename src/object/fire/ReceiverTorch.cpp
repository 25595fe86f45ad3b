/*
 * A torch whose flame follows a signal: it burns while the signal is on, or always when no sender
 * is wired. setupFlame gives it a fixed, non-ignitable flame. updateFlamePosition shifts and leans
 * the flame by the torch's turn after the base placement, and updatePhase4 applies the signal each
 * step.
 */
#include "object/fire/ReceiverTorch.h"

#include "foundation/audio/Sound.h"
#include "foundation/resource/GlobalResourceManager.h"
#include "foundation/resource/ResourceTypes.h"
#include "foundation/setting/SettingManager.h"
#include "geometry/collision/ListCollisionObject.h"
#include "geometry/spatial/ShapeList.h"
#include "level/map/MapObject.h"
#include "level/map/SignalParser.h"
#include "level/parser/ParseContext.h"
#include "object/fire/FlameObject.h"

namespace Project {
namespace TWObject {

ReceiverTorch::ReceiverTorch()
    : igniteSound(Resource::findResourceAs<Audio::Sound>(Resource::soundType, "fire/receiverTorchIgnite")) {}

ReceiverTorch::~ReceiverTorch() {}

void ReceiverTorch::setupFlame() {
    flame->setLength(Setting::findSetting("receiveTorch.flameLength").getDouble());
    flame->getCollisionObject()->addSharedShapeList(
        Resource::findResourceAs<Spatial::ShapeList>(Resource::shapeListType, "object/fixture/torchIgniteShape"),
        Math::Vector2());
    flame->setFixedVelocity(Math::Vector2());
    flame->setIgnitable(false);
    flame->setFlag(FlameObject::BlockedMoveExtinguishes, false);
}

void ReceiverTorch::updateFlamePosition() {
    Torch::updateFlamePosition();
    const Math::Vector2 up(Math::Angle(angle.radians() + Math::PI / 2));
    const double rotateOffset = Setting::findSetting("receiveTorch.flameRotateOffset").getDouble();
    // The sideways shift scales with up's x component, so it is zero when up has no x part and
    // changes sign as the torch tilts the other way.
    flame->setPosition(flame->getPosition() + up.rotated90() * (up.x() * rotateOffset));
    // Set at every placement so the lean follows the torch; fixed, so the flame keeps it instead
    // of easing towards the motion.
    flame->setFixedVelocity(up * Setting::findSetting("receiveTorch.flameVelocity").getDouble());
}

void ReceiverTorch::parse(TWMap::ParseContext& context) {
    Torch::parse(context);
    auto self = std::dynamic_pointer_cast<TWSignal::SignalReceiver>(context.object);
    if (self && context.signalParser) {
        context.signalParser->addReceiver(context.mapObject->getId(), self, std::string());
    }
}

void ReceiverTorch::updatePhase4(World::PhaseContext&) {
    const bool on = !hasSenders() || isSignalOn();
    // setLit is silent, so the sound is played here, only when an unlit flame is about to come on.
    if (!flame->isLit() && on) flame->playSound(igniteSound);
    setLit(on);
}

}  // namespace TWObject
}  // namespace Project
