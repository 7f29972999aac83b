/*
 * Turns the authored tutorial settings into scene objects under one canvas. For each tutorial,
 * Build runs CheckTargets first and goes on only when nothing is reported: it lays out the hints,
 * hidden, and then one object per step carrying the matching action component. These later stages
 * use the results of scene lookups without testing them, so they depend on that check. No tutorial
 * starts here; the brain added to each one and the system on the root run the steps later.
 */
#include "Game/Frontend/Tutorials/TutorialBuilder.h"

#include <map>

#include <fmt/format.h>

#include "Engine/Core/Log.h"
#include "Engine/Core/Scene.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/UIRect.h"
#include "Game/Backend/Data/DataErrors.h"
#include "Game/Backend/Data/DataText.h"
#include "Game/Backend/Data/GameData.h"
// Every type a step asks for in its Construct must be complete where it is added.
#include "Game/Backend/Gameplay/Enemies/IEnemyTeam.h"
#include "Game/Backend/Gameplay/Flow/IBiomeProvider.h"
#include "Game/Backend/Gameplay/Perks/IPerkProvider.h"
#include "Game/Backend/Gameplay/Player/IPlayerRunData.h"
#include "Game/Backend/ISaveStore.h"
#include "Game/Backend/ITimeManager.h"
#include "Game/Frontend/Gameplay/Aim/DragController.h"
#include "Game/Frontend/Gameplay/GameplayBuild.h"
#include "Game/Frontend/Gameplay/Joysticks/IJoystick.h"
#include "Game/Frontend/Gameplay/UI/HudWidgets.h"
#include "Game/Frontend/Tutorials/Actions/TutorialDragAction.h"
#include "Game/Frontend/Tutorials/Actions/TutorialPulseAction.h"
#include "Game/Frontend/Tutorials/Actions/TutorialSetActiveObjectAction.h"
#include "Game/Frontend/Tutorials/Actions/TutorialTimeAction.h"
#include "Game/Frontend/Tutorials/Actions/TutorialWaitForEnemyKillAction.h"
#include "Game/Frontend/Tutorials/Actions/TutorialWaitForInputAction.h"
#include "Game/Frontend/Tutorials/Actions/TutorialWaitForPlayerAction.h"
#include "Game/Frontend/Tutorials/Actions/TutorialWaitForSecondsAction.h"
#include "Game/Frontend/Tutorials/TutorialBrain.h"
#include "Game/Frontend/Tutorials/TutorialSystem.h"
#include "Game/Frontend/Tutorials/Views/TutorialHandAnimationScale.h"
#include "Game/Frontend/Tutorials/Views/TutorialMoveAnimation.h"
#include "Game/Frontend/Tutorials/Views/TutorialScaleAnimation.h"
#include "Game/Frontend/Tutorials/Views/TutorialUITargetView.h"
#include "Game/Utilities/IInitializer.h"
#include "Game/Frontend/UI/CanvasOrder.h"

namespace Game {

namespace {

using Engine::SceneObject;
using Engine::Vector2;
using Engine::UI::ImageShape;
using Kind = TutorialStepKind;
using Style = TutorialSettings::Style;
using namespace HudWidgets;

// Lists the kinds whose case in Step dereferences the target. The two must stay in agreement: a
// kind that uses its target there but returns false here would skip CheckTargets and could reach
// Step with a null pointer.
bool NeedsTarget(Kind kind) {
    switch (kind) {
        case Kind::Activate:
        case Kind::Deactivate:
        case Kind::Pulse:
        case Kind::StopPulse:
        case Kind::WaitTap:
        case Kind::WaitAimDrag:
        case Kind::WaitJoystick: return true;
        default: return false;
    }
}

// What the object at `path` lacks for the step, or empty when it will do.
std::string Unfit(const SceneObject& object, Kind kind) {
    // Each case asks for the same component that Step later fetches and dereferences. The text is
    // the end of a sentence, put after the quoted target name by CheckTargets. The other kinds
    // accept any object that exists.
    switch (kind) {
        case Kind::WaitTap:
            return object.GetComponent<Engine::UI::Button>() ? "" : "is not a button";
        case Kind::WaitAimDrag:
            return object.GetComponent<DragController>() ? "" : "is not the aim drag surface";
        case Kind::WaitJoystick:
            return object.GetComponent<IJoystick>() ? "" : "is not a joystick";
        default: return "";
    }
}

// A piece of the hand: a dark rim under a light fill, so it reads over bright ground and dark panels.
void HandPiece(SceneObject& parent, const char* name, Vector2 size, Vector2 at, const Style& style) {
    // The rim is 12% of the shorter side and is added on both sides. A 56 by 50 piece gets a rim
    // of 6, so its outline is 68 by 62 with a corner radius of 31, around a fill with radius 25.
    // The difference in radius equals the rim, which keeps the border equally wide around the
    // corners.
    const float rim = 0.12f * std::min(size.x, size.y);
    SceneObject& outline = Element(parent, name, At({0.5f, 0.5f}, at, size + Vector2(2.0f * rim)));
    Shape(outline, ImageShape::RoundedRectangle, ColourOf(style.panel), 0.5f * std::min(size.x, size.y) + rim);
    SceneObject& fill = Element(outline, "Fill", At({0.5f, 0.5f}, {0.0f, 0.0f}, size));
    Shape(fill, ImageShape::RoundedRectangle, ColourOf(style.hand), 0.5f * std::min(size.x, size.y));
}

// A pointing hand whose fingertip is the element's centre (its pivot): a ring where it presses,
// then the finger and the palm below it, tilted like a right hand.
SceneObject& Hand(SceneObject& parent, const Style& style, Vector2 anchor) {
    // Every measure below is a fraction of the hand size, so the whole drawing scales with that
    // one setting.
    const float s = style.handSize;
    Place place = At(anchor, {0.0f, 0.0f}, Vector2(s));
    // The scale animation shrinks the hand about this pivot, so the fingertip stays on its spot
    // during a tap.
    place.pivot = Vector2(0.5f);  // the fingertip is the point, whatever the anchor
    SceneObject& hand = Element(parent, "Hand", place);
    SceneObject& touch = Element(hand, "Touch", At({0.5f, 0.5f}, {0.0f, 0.0f}, Vector2(0.6f * s)));
    Shape(touch, ImageShape::Ring, ColourOf(style.accent)).SetRingThickness(0.07f * s);
    SceneObject& pointer = Element(hand, "Pointer", At({0.5f, 0.5f}, {0.0f, 0.0f}, Vector2(s)));
    // The tilt is on the pointer, whose centre is the fingertip, so finger and palm swing around
    // the pressed point together.
    pointer.GetTransform().SetLocalEulerAngles({0.0f, 0.0f, 18.0f});
    // The palm is added before the finger so that the finger draws over it where they overlap.
    HandPiece(pointer, "Palm", {0.56f * s, 0.5f * s}, {0.06f * s, -0.72f * s}, style);
    // With a hand size of 100 the finger is 62 tall and centred 30 below the pivot, so before the
    // tilt its top is 1 above the pressed point.
    HandPiece(pointer, "Finger", {0.22f * s, 0.62f * s}, {-0.08f * s, -0.3f * s}, style);
    return hand;
}

// Builds the panel with its text and, if one is shown, the hand. Panel and hand are siblings in a
// container that fills its parent, so one SetActive on the container shows or hides both, and the
// hand can be placed anywhere on the screen rather than within the panel.
SceneObject& Hint(Engine::Scene& scene, SceneObject& parent, const TutorialSettings::Hint& hint, const Style& style) {
    SceneObject& container = Element(parent, hint.name.c_str(), Inset(0.0f, 0.0f));
    SceneObject& panel = Element(container, "Panel", At(hint.anchor, hint.position, hint.size));
    // The radius is capped at half the height: a panel 80 tall with a style radius of 50 gets 40,
    // which makes its ends fully round.
    Shape(panel, ImageShape::RoundedRectangle, ColourOf(style.panel), std::min(style.cornerRadius, 0.5f * hint.size.y));
    // The accent: a short gold bar along the panel's top edge.
    SceneObject& accent = Element(panel, "Accent", EdgeBar(true, 10.0f, 8.0f, style.cornerRadius + 0.2f * hint.size.x));
    Shape(accent, ImageShape::RoundedRectangle, ColourOf(style.accent), 4.0f);
    SceneObject& textObject = Element(panel, "Text", Inset(style.padding, style.padding, 0.5f * style.padding, 0.5f * style.padding));
    auto& text = Label(textObject, hint.fontSize, ColourOf(style.text), Engine::UI::HorizontalAlignment::Center);
    text.SetWordWrap(true);
    text.SetRichText(true);
    text.SetText(hint.text);

    // The hand has three forms: over a target it is placed by the target's position and taps, at a
    // single point it taps there, and with several points it glides along them.
    const TutorialSettings::Hand& h = hint.hand;
    if (h.shown) {
        if (!h.target.empty()) {
            // The anchor is the lower-left corner because TutorialUITargetView writes a position
            // measured from there; another anchor would shift the hand off its target.
            SceneObject& hand = Hand(container, style, {0.0f, 0.0f});
            // CheckTargets has already confirmed that the target exists and has a UIRect.
            hand.AddComponent<TutorialUITargetView>(*scene.Find(h.target)->GetComponent<Engine::UI::UIRect>());
            hand.AddComponent<TutorialHandAnimationScale>(style.tapScale, style.tapSeconds, style.tapPauseSeconds);
        } else {
            SceneObject& hand = Hand(container, style, h.anchor);
            auto& rect = *hand.GetComponent<Engine::UI::UIRect>();
            // A hand without a target needs at least one point, since the first is read here.
            rect.SetAnchoredPosition(h.points.front());
            // One point gives no path to travel, and TutorialMoveAnimation does not animate fewer
            // than two.
            if (h.points.size() == 1)
                hand.AddComponent<TutorialHandAnimationScale>(style.tapScale, style.tapSeconds, style.tapPauseSeconds);
            else
                hand.AddComponent<TutorialMoveAnimation>(rect, h.points, h.seconds);
        }
    }
    // The hint stays hidden until a step shows it. Each activation runs OnEnable on the hand's
    // components, so the hand is placed and its animation starts afresh every time.
    container.SetActive(false);
    return container;
}

// Pulse and StopPulse steps on the same target share one component, added by whichever is built
// first. StopAnimation kills only its own component's loop, so a separate one for the stop step
// would leave the first pulsing.
TutorialScaleAnimation& PulseOf(SceneObject& target, const Style& style) {
    if (auto* pulse = target.GetComponent<TutorialScaleAnimation>()) return *pulse;
    return target.AddComponent<TutorialScaleAnimation>(style.pulseMinScale, style.pulseMaxScale, style.pulseSeconds);
}

// Adds one object holding one action. Steps run in hierarchy order, so the caller has to create
// them in the authored order. The index is padded to two digits, so step 3 has a name that begins
// with "03".
void Step(SceneObject& steps, int index, const TutorialSettings::Step& step,
          const std::map<std::string, SceneObject*>& hints, const Style& style) {
    Engine::Scene& scene = steps.GetScene();
    SceneObject& o = scene.CreateObject(fmt::format("{:02} {}", index, ToString(step.kind)), &steps.GetTransform());
    // Stays null for an empty name. The cases that dereference it are exactly the kinds
    // NeedsTarget lists, which have been checked before this runs.
    SceneObject* target = step.target.empty() ? nullptr : scene.Find(step.target);
    switch (step.kind) {
        // An unknown hint name makes at() throw std::out_of_range, where operator[] would insert a
        // null pointer.
        case Kind::Show: o.AddComponent<TutorialSetActiveObjectAction>(*hints.at(step.hint), true); break;
        case Kind::Hide: o.AddComponent<TutorialSetActiveObjectAction>(*hints.at(step.hint), false); break;
        case Kind::Activate: o.AddComponent<TutorialSetActiveObjectAction>(*target, true); break;
        case Kind::Deactivate: o.AddComponent<TutorialSetActiveObjectAction>(*target, false); break;
        case Kind::Pulse: o.AddComponent<TutorialPulseAction>(PulseOf(*target, style), true); break;
        case Kind::StopPulse: o.AddComponent<TutorialPulseAction>(PulseOf(*target, style), false); break;
        case Kind::StopTime: o.AddComponent<TutorialTimeAction>(false); break;
        case Kind::StartTime: o.AddComponent<TutorialTimeAction>(true); break;
        case Kind::Wait: o.AddComponent<TutorialWaitForSecondsAction>(step.seconds); break;
        case Kind::WaitTap:
            o.AddComponent<TutorialWaitForInputAction>(*target->GetComponent<Engine::UI::Button>(), step.timeout);
            break;
        case Kind::WaitKill: o.AddComponent<TutorialWaitForEnemyKillAction>(); break;
        case Kind::WaitAimDrag:
            // Both drag kinds use the same action and differ only in where the drag event comes
            // from: a member of DragController here, a call on IJoystick below.
            o.AddComponent<TutorialDragAction>(target->GetComponent<DragController>()->OnDragAction, *target);
            break;
        case Kind::WaitJoystick:
            o.AddComponent<TutorialDragAction>(target->GetComponent<IJoystick>()->OnDragAction(), *target);
            break;
        case Kind::WaitLevelUp:
            // A level-up wait does not give up, so the step's timeout is not passed on and -1
            // fills the argument.
            o.AddComponent<TutorialWaitForPlayerAction>(TutorialWaitForPlayerAction::Awaited::LevelUp, -1.0f);
            break;
        case Kind::WaitPerk:
            o.AddComponent<TutorialWaitForPlayerAction>(TutorialWaitForPlayerAction::Awaited::Perk, step.timeout);
            break;
        case Kind::WaitExperience:
            o.AddComponent<TutorialWaitForPlayerAction>(TutorialWaitForPlayerAction::Awaited::Experience, step.timeout);
            break;
    }
}

// The order matters: the steps object has to exist before the brain that refers to it, and the
// hints before the steps that show or hide them.
void Tutorial(SceneObject& root, const TutorialSettings::Tutorial& tutorial, const Style& style) {
    Engine::Scene& scene = root.GetScene();
    SceneObject& object = Element(root, tutorial.key.c_str(), Inset(0.0f, 0.0f));
    SceneObject& hintsObject = Element(object, "Hints", Inset(0.0f, 0.0f));
    SceneObject& steps = scene.CreateObject("Steps", &object.GetTransform());
    object.AddComponent<TutorialBrain>(tutorial.key, tutorial.biomeIndex, tutorial.level, steps);
    std::map<std::string, SceneObject*> hints;
    // Steps find their hints by name through this map. If two hints share a name, both are built
    // but steps reach only the later one.
    for (const auto& hint : tutorial.hints) hints[hint.name] = &Hint(scene, hintsObject, hint, style);
    for (std::size_t i = 0; i < tutorial.steps.size(); ++i)
        Step(steps, static_cast<int>(i), tutorial.steps[i], hints, style);
}

}  // namespace

// Goes on after a problem instead of stopping at the first, so a single run lists every wrong name
// in the tutorial.
void TutorialBuilder::CheckTargets(const Engine::Scene& scene, const std::string& file,
                                   const TutorialSettings::Tutorial& tutorial, DataErrors& errors) {
    for (const auto& hint : tutorial.hints) {
        // An empty target means that the hand, if any, is placed by its points. A named target is
        // checked even when the hand is not shown.
        if (hint.hand.target.empty()) continue;
        const SceneObject* object = scene.Find(hint.hand.target);
        if (!object)
            errors.Add(file, hint.hand.where + ".target", "the scene has no object " + DataText::Quote(hint.hand.target));
        else if (!object->GetComponent<Engine::UI::UIRect>())
            errors.Add(file, hint.hand.where + ".target", DataText::Quote(hint.hand.target) + " is not a UI element");
    }
    for (const auto& step : tutorial.steps) {
        // Show and Hide refer to a hint and the other kinds left out here need no object, so their
        // target field is ignored even if filled in.
        if (!NeedsTarget(step.kind)) continue;
        const SceneObject* object = scene.Find(step.target);
        if (!object) {
            errors.Add(file, step.where + ".target", "the scene has no object " + DataText::Quote(step.target));
            // Unfit takes a reference, so a null object must not get that far.
            continue;
        }
        const std::string unfit = Unfit(*object, step.kind);
        if (!unfit.empty()) errors.Add(file, step.where + ".target", DataText::Quote(step.target) + " " + unfit);
    }
}

// A tutorial with errors is logged and skipped, and the remaining ones are still built.
void TutorialBuilder::Build(GameplayBuild& build) {
    const TutorialSettings& settings = build.data.tutorials;
    SceneObject& root = build.scene.CreateObject("Tutorials");
    auto& canvas = root.AddComponent<Engine::UI::Canvas>();
    canvas.SetReferenceResolution(Engine::UI::Canvas::DEFAULT_REFERENCE_RESOLUTION);
    canvas.SetSortOrder(CanvasOrder::TUTORIAL);
    // The system looks for brains among its children only once the scene runs, so it can be added
    // before there are any.
    root.AddComponent<TutorialSystem>();
    for (const auto& tutorial : settings.tutorials) {
        // A fresh list for each tutorial keeps the errors of one from excluding the next.
        DataErrors errors;
        CheckTargets(build.scene, settings.file, tutorial, errors);
        if (!errors.Empty()) {
            for (const std::string& line : errors.Lines()) Engine::Log::Error(line);
            Engine::Log::Error("[Tutorial] \"" + tutorial.key + "\" is left out of the scene");
            continue;
        }
        Tutorial(root, tutorial, settings.style);
    }
}

}  // namespace Game
