/*
 * Fills the component factory with the toolkit's concrete widgets, tweens and helpers, each under
 * a text name. Components outside this namespace, such as the rewards rows, register themselves
 * through their own Register().
 */
#include "platform/ui/Widgets.h"

#include "platform/engine/ComponentFactory.h"
#include "platform/ui/Button.h"
#include "platform/ui/CenterOnChild.h"
#include "platform/ui/ClipPlayer.h"
#include "platform/ui/DragDropItem.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Input.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/PointerTarget.h"
#include "platform/ui/PopupList.h"
#include "platform/ui/ProgressBar.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Slider.h"
#include "platform/ui/SpringPosition.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/SpriteAnimation.h"
#include "platform/ui/Table.h"
#include "platform/ui/Texture.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/TweenAlpha.h"
#include "platform/ui/TweenPosition.h"
#include "platform/ui/TweenRotation.h"

namespace ui {

// The bases Tweener and Widget are left out: Tweener has a pure virtual OnUpdate, and Widget's
// constructors are protected. The name is a separate string, so renaming a class does not change
// the name it is registered under.
void RegisterWidgets() {
    using engine::ComponentFactory;
    ComponentFactory::Register<Label>("Label");
    ComponentFactory::Register<Sprite>("Sprite");
    ComponentFactory::Register<SpriteAnimation>("SpriteAnimation");
    ComponentFactory::Register<ClipPlayer>("ClipPlayer");
    ComponentFactory::Register<Texture>("Texture");
    ComponentFactory::Register<Panel>("Panel");
    // Collider, like DragDropSurface below, has no header of its own name among the includes; its
    // declaration arrives through another one, so take care when trimming them.
    ComponentFactory::Register<Collider>("Collider");
    ComponentFactory::Register<Button>("Button");
    ComponentFactory::Register<Toggle>("Toggle");
    ComponentFactory::Register<Input>("Input");
    ComponentFactory::Register<ProgressBar>("ProgressBar");
    ComponentFactory::Register<Slider>("Slider");
    ComponentFactory::Register<ScrollView>("ScrollView");
    ComponentFactory::Register<Grid>("Grid");
    ComponentFactory::Register<Table>("Table");
    ComponentFactory::Register<PopupList>("PopupList");
    ComponentFactory::Register<DragDropItem>("DragDropItem");
    ComponentFactory::Register<DragDropSurface>("DragDropSurface");
    // Reading properties leaves these three tweens disabled unless "playOnStart" is true.
    ComponentFactory::Register<TweenAlpha>("TweenAlpha");
    ComponentFactory::Register<TweenPosition>("TweenPosition");
    ComponentFactory::Register<TweenRotation>("TweenRotation");
    ComponentFactory::Register<SpringPosition>("SpringPosition");
    ComponentFactory::Register<CenterOnChild>("CenterOnChild");
}

}  // namespace ui
