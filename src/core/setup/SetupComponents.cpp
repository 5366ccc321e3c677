/*
 * Binds the shared widget classes to the names that scene and template files use for them, and
 * registers the number font in the same step. RegisterShellComponents calls it as the last part of
 * its own registration, and it keeps no state of its own.
 */
#include "core/setup/SetupComponents.h"

#include "core/widgets/ClockController.h"
#include "core/widgets/CloseObject.h"
#include "core/widgets/EffectRenderers.h"
#include "core/widgets/Fill_Timer.h"
#include "core/widgets/GetSliderValue.h"
#include "core/widgets/GetThemeColor.h"
#include "core/widgets/NumberFonts.h"
#include "core/widgets/Panel_Loading.h"
#include "core/widgets/SetRenderQueue.h"
#include "core/widgets/SkeletonAnimation.h"
#include "core/widgets/SwitchScript.h"
#include "core/widgets/ext_Switch.h"
#include "platform/engine/ComponentFactory.h"

namespace core {

void RegisterSetupComponents() {
    using engine::ComponentFactory;
    // The string is what files refer to, and the template argument is the class created for it.
    // The two match throughout this list, but renaming a class does not rename the string: if the
    // string changes too, files that carry the old name no longer find the component.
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
    ComponentFactory::Register<ParticleEffect>("ParticleEffect");
    ComponentFactory::Register<MeshEffect>("MeshEffect");
    ComponentFactory::Register<SkeletonAnimation>("SkeletonAnimation");
    ComponentFactory::Register<Panel_Loading>("Panel_Loading");
    // Labels of scene files name the number font; it is there before any scene loads.
    RegisterNumberFonts();
}

}  // namespace core
