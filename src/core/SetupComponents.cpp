/*
 * Ties component names to their C++ types in the engine's ComponentFactory, so that a component
 * can be made from its name. It keeps no state of its own; everything goes into the factory, which
 * is why the call belongs before templates using these names are instantiated.
 */
#include "core/SetupComponents.h"

#include "core/ClockController.h"
#include "core/CloseObject.h"
#include "core/EffectRenderers.h"
#include "core/Fill_Timer.h"
#include "core/GetSliderValue.h"
#include "core/GetThemeColor.h"
#include "core/SetRenderQueue.h"
#include "core/SkeletonAnimation.h"
#include "core/SwitchScript.h"
#include "core/ext_Switch.h"
#include "platform/engine/ComponentFactory.h"

namespace core {

void RegisterSetupComponents() {
    using engine::ComponentFactory;
    // The string is the key and is independent of the type: renaming the class leaves it
    // unchanged, while changing the string breaks whatever still asks for the old name.
    ComponentFactory::Register<ClockController>("ClockController");
    ComponentFactory::Register<Fill_Timer>("Fill_Timer");
    ComponentFactory::Register<SwitchScript>("SwitchScript");
    ComponentFactory::Register<SwitchButtonEventScript>("SwitchButtonEventScript");
    ComponentFactory::Register<ext_Switch>("ext_Switch");
    ComponentFactory::Register<ext_SwitchButtonEvent>("ext_SwitchButtonEvent");
    ComponentFactory::Register<GetSliderValue>("GetSliderValue");
    ComponentFactory::Register<GetThemeColor>("GetThemeColor");
    ComponentFactory::Register<CloseObject>("CloseObject");
    ComponentFactory::Register<SetRenderQueue>("SetRenderQueue");
    ComponentFactory::Register<ParticleRenderer>("ParticleRenderer");
    ComponentFactory::Register<MeshRenderer>("MeshRenderer");
    ComponentFactory::Register<SkeletonAnimation>("SkeletonAnimation");
}

}  // namespace core
