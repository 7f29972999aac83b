/*
 * Assembles the aim widgets from nested UI elements styled through InputWidgetStyle, and puts a
 * controller on the outer element of each. The visible target is a child made first, because the
 * touch and crosshair controllers take its rectangle in their constructors. The drag surface has
 * no target, so its controller needs nothing passed in.
 */
#include "Game/Frontend/Gameplay/Aim/AimBuilder.h"

#include "Engine/Core/SceneObject.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/UIRect.h"
#include "Game/Backend/Gameplay/Configs/Input/InputConfig.h"
#include "Game/Frontend/Gameplay/Aim/CrossHairView.h"
#include "Game/Frontend/Gameplay/Aim/DragController.h"
#include "Game/Frontend/Gameplay/Aim/TouchController.h"
#include "Game/Frontend/Gameplay/Joysticks/InputWidgetStyle.h"

namespace Game {
namespace {

using Engine::UI::ImageShape;
using Style = InputWidgetStyle;

// An invisible full-cover surface that takes presses.
Engine::SceneObject& Surface(Engine::SceneObject& parent, const char* name) {
    Engine::SceneObject& o = Style::Element(parent, name, 0.0f);
    o.GetComponent<Engine::UI::UIRect>()->StretchToParent();
    Style::Shape(o, ImageShape::Rectangle, Engine::Color::Clear());
    return o;
}

// A ring with a small solid centre: reads as "here" without hiding what is under it.
void Target(Engine::SceneObject& o, float size, const Engine::Color& color) {
    Style::Decoration(o, ImageShape::Ring, color);
    // The centre scales with the ring: a target of size 100 gets a dot of 22.
    Engine::SceneObject& dot = Style::Element(o, "Centre", 0.22f * size);
    Style::Decoration(dot, ImageShape::Circle, color);
}

}  // namespace

DragController& AimBuilder::BuildDragSurface(Engine::SceneObject& parent) {
    return Surface(parent, "DragSurface").AddComponent<DragController>();
}

TouchController& AimBuilder::BuildTouchSurface(Engine::SceneObject& parent, const TouchConfig& data,
                                               Engine::Camera& camera, Engine::SceneObject& player) {
    Engine::SceneObject& surface = Surface(parent, "TouchSurface");
    Engine::SceneObject& marker = Style::Element(surface, "Marker", data.markerSize);
    Target(marker, data.markerSize, Style::MARKER);
    return surface.AddComponent<TouchController>(*marker.GetComponent<Engine::UI::UIRect>(), camera, player);
}

CrossHairView& AimBuilder::BuildCrossHair(Engine::SceneObject& parent, const CrossHairConfig& data, Engine::Camera& camera,
                                          Engine::SceneObject& player) {
    Engine::SceneObject& holder = Style::Element(parent, "CrossHairArea", 0.0f);
    // CrossHairView::Move clamps to shares of this holder's size, so it has to cover the parent; a
    // holder of zero size would pin the crosshair to the origin.
    holder.GetComponent<Engine::UI::UIRect>()->StretchToParent();
    Engine::SceneObject& crossHair = Style::Element(holder, "CrossHair", data.size);
    Target(crossHair, data.size, Style::KNOB);
    // The view sits on the holder and moves the child it is handed.
    return holder.AddComponent<CrossHairView>(*crossHair.GetComponent<Engine::UI::UIRect>(), camera, player, data);
}

}  // namespace Game
