/*
 * Ties each type name to the class the factory builds for it; this must run before a template
 * naming one of them is instantiated.
 */
#include "table/social/SocialComponents.h"

#include "platform/engine/ComponentFactory.h"
#include "table/social/ClassDCGL.h"
#include "table/social/DCGLBan.h"
#include "table/social/Popup_Emogi.h"

namespace table {

void RegisterSocialComponents() {
    engine::ComponentFactory::Register<Popup_Emogi>("Popup_Emogi");
    engine::ComponentFactory::Register<ClassDCGL>("ClassDCGL");
    engine::ComponentFactory::Register<DCGLBan>("DCGLBan");
}

}  // namespace table
