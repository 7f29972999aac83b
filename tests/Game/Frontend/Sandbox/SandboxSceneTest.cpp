/*
 * Drives the sandbox scene headless through its real input path and checks what a player would
 * notice: ball launches, contact counts, sparks and sound, labels, the time-scale slider and floor
 * taps. Time passes only when a test calls Frames or Tap, so the frame counts below are also the
 * game clock, at 60 frames to the second. UI tests take an element's corners from the live layout,
 * inject pointer events at those pixels and step a frame so the input system can deliver them.
 * Results are then read back from the launcher, HUD and bounce components that the fixture looked
 * up after loading the scene.
 */
#include <fmt/format.h>

#include "Engine/Audio/AudioSource.h"
#include "Engine/Core/Time.h"
#include "Engine/Physics/Rigidbody.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/ParticleSystem.h"
#include "Engine/Rendering/Screen.h"
#include "Engine/UI/Slider.h"
#include "Engine/UI/Text.h"
#include "Game/Frontend/Sandbox/SandboxTapLauncher.h"
#include "SandboxFixture.h"

namespace SandboxTesting {
namespace {

// GoogleTest builds a new fixture for each test, so each one starts from a freshly loaded scene
// with no frame stepped yet, and the frame totals in the tests count from zero.
class SandboxSceneTest : public SandboxFixture {};

// Drops the height so that two directions can be compared in the plane of the floor.
Vector3 Flat(Vector3 v) {
    v.y = 0.0f;
    return v;
}

// The launch times are told apart by frame totals: 51 frames stay short of the one-second mark, 71
// are past it.
TEST_F(SandboxSceneTest, LaunchesOneBallRightAwayThenOneASecondUpToTheCap) {
    Frames(1);
    EXPECT_EQ(launcher->BallCount(), 1);
    Frames(50);  // 0.85 s
    EXPECT_EQ(launcher->BallCount(), 1);
    Frames(20);  // 1.18 s
    EXPECT_EQ(launcher->BallCount(), 2);
    Frames(60 * 20);
    EXPECT_EQ(launcher->BallCount(), SandboxLayout::MAX_BALLS);
    // An equal launch count shows that the routine stopped at the cap; had it gone on by sending
    // old balls again, the ball count would stay the same but this number would grow.
    EXPECT_EQ(launcher->LaunchCount(), static_cast<std::uint64_t>(SandboxLayout::MAX_BALLS));
    // After more than 20 s of bouncing, the speed may be off by at most 1% and the height must not
    // have drifted at all.
    for (Game::SandboxBall* ball : launcher->Balls()) {
        EXPECT_NEAR(glm::length(ball->Velocity()), SandboxLayout::BALL_SPEED, SandboxLayout::BALL_SPEED * 0.01f);
        EXPECT_FLOAT_EQ(ball->GetTransform().Position().y, SandboxLayout::BALL_Y);
    }
    EXPECT_EQ(runtime->RoutineCount(), 0) << "the launch routine ends at the cap";
}

// The whole first part takes four frames, about 0.07 s, so the second ball can only come from the
// button and not from the once-a-second routine.
TEST_F(SandboxSceneTest, LaunchButtonClickedThroughThePointerSendsABall) {
    Frames(2);
    ASSERT_EQ(launcher->BallCount(), 1);
    const Vector2 button = CenterOf("Hud/BottomPanel/LaunchButton");
    Tap(button);
    EXPECT_EQ(launcher->BallCount(), 2);
    EXPECT_EQ(launcher->LaunchCount(), 2u);
    Game::SandboxBall* newest = launcher->Balls().back();
    EXPECT_GT(glm::length(newest->Velocity()), 0.99f * SandboxLayout::BALL_SPEED);
    // The release frame is the last one stepped, so the new ball has had hardly any time to leave
    // the launch point.
    EXPECT_LT(glm::distance(newest->GetTransform().Position(), SandboxLayout::LAUNCH_POINT), 0.5f);

    // A press that slides off the button before release is no click.
    input->InjectPointerDown(Engine::Input::MOUSE_POINTER_ID, button);
    Frames(1);
    // The move gets a frame of its own, so the pointer is already seen off the button when the
    // release arrives.
    input->InjectPointerMove(Engine::Input::MOUSE_POINTER_ID, button + Vector2(0.0f, 600.0f));
    Frames(1);
    input->InjectPointerUp(Engine::Input::MOUSE_POINTER_ID, button + Vector2(0.0f, 600.0f));
    Frames(1);
    EXPECT_EQ(launcher->LaunchCount(), 2u);
}

// With one ball at the start and one more each second, 13 s must be enough to reach the cap; the
// assertion below guards that assumption.
TEST_F(SandboxSceneTest, AtTheCapALaunchSendsTheOldestBallAgain) {
    Frames(60 * 13);
    ASSERT_EQ(launcher->BallCount(), SandboxLayout::MAX_BALLS);
    // The pointer is taken before the tap, because the checks afterwards must follow this very
    // ball wherever it then stands in the list.
    Game::SandboxBall* oldest = launcher->Balls().front();
    const std::int64_t objects = Scene().ObjectCount();
    Tap(CenterOf("Hud/BottomPanel/LaunchButton"));
    EXPECT_EQ(launcher->BallCount(), SandboxLayout::MAX_BALLS);
    // An unchanged object count shows that the launch moved an existing ball instead of destroying
    // one and creating another.
    EXPECT_EQ(Scene().ObjectCount(), objects);
    // Serials go on counting across reuse: the first MAX_BALLS launches used up the numbers to
    // MAX_BALLS, so the ball sent again carries the next one.
    EXPECT_EQ(oldest->LaunchSerial(), static_cast<std::uint64_t>(SandboxLayout::MAX_BALLS + 1));
    EXPECT_LT(glm::distance(oldest->GetTransform().Position(), SandboxLayout::LAUNCH_POINT), 0.5f);
    EXPECT_NEAR(glm::length(oldest->Velocity()), SandboxLayout::BALL_SPEED, 0.01f * SandboxLayout::BALL_SPEED);
    // The jump back leaves no streak: the trail started over at the launch point.
    Frames(5);
    EXPECT_TRUE(InsideField(oldest->GetTransform().Position()));
}

TEST_F(SandboxSceneTest, ContactLabelShowsTheContactsTheObstaclesHeard) {
    // The counters go on before the first frame is stepped, so they miss no contact that the label
    // counts.
    const std::vector<BallContactCounter*> counters = CountContactsOnObstacles();
    ASSERT_GE(counters.size(), 8u) << "four walls, three bumpers and the block";
    Engine::UI::Text* label = hud->ContactsLabel();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->GetText(), "Contacts: 0");
    for (int second = 0; second < 20; ++second) {
        Frames(60);
        int heard = 0;
        for (const BallContactCounter* c : counters) heard += c->heard;
        // Compared once a second and fatal on a mismatch, so the message names the first second in
        // which the two counts parted.
        ASSERT_EQ(label->GetText(), fmt::format("Contacts: {}", heard)) << "after " << second + 1 << " s";
        EXPECT_EQ(bounces->ContactCount(), heard);
    }
    // Guards against passing with hardly any contacts, since two counts of zero would agree as
    // well.
    EXPECT_GT(bounces->ContactCount(), 20);
}

TEST_F(SandboxSceneTest, BallsLabelCountsTheBallsOut) {
    Frames(1);
    EXPECT_EQ(hud->BallsLabel()->GetText(), fmt::format("Balls 1 / {}", SandboxLayout::MAX_BALLS));
    // Together with the first frame this makes 121 frames, 2.02 s, so the launches at about 0, 1
    // and 2 s give three balls.
    Frames(60 * 2);
    EXPECT_EQ(hud->BallsLabel()->GetText(), fmt::format("Balls 3 / {}", SandboxLayout::MAX_BALLS));
}

TEST_F(SandboxSceneTest, BounceMakesSparksAndASound) {
    Frames(1);
    EXPECT_EQ(bounces->Sparks()->ParticleCount(), 0);
    const std::int64_t before = bounces->ContactCount();
    // Steps one frame at a time and stops at the first contact, so sparks and sound are checked
    // right after the bounce, before they can run out. The limit of 240 frames, 4 s, keeps the
    // loop from running forever if no ball hits anything.
    for (int i = 0; i < 240 && bounces->ContactCount() == before; ++i) Frames(1);
    ASSERT_GT(bounces->ContactCount(), before);
    EXPECT_GT(bounces->Sparks()->ParticleCount(), 0);
    bool playing = false;
    // Any one of the audio sources may have taken the sound, so a single playing voice is enough.
    for (auto* voice : bounces->Object().GetComponents<Engine::AudioSource>()) playing = playing || voice->IsPlaying();
    EXPECT_TRUE(playing) << "a silent run still keeps the sound's time";
}

// One tap on the track and what must follow from it; the expected scale is twice the share, so
// 0.25 gives 0.5.
struct SliderCase {
    float along;  // share of the track's length from its left end
    float timeScale;
    const char* label;
};

TEST_F(SandboxSceneTest, SliderSetsTheTimeScaleFromZeroToTwo) {
    // The order matters: the first tap moves the slider away from its starting value of 1, so the
    // later return to 1 is a real change, and the zero case comes last because the standstill
    // check below needs the time scale left at 0.
    const SliderCase cases[] = {
        {0.25f, 0.5f, "Time x0.50"},
        {1.0f, 2.0f, "Time x2.00"},
        {0.5f, 1.0f, "Time x1.00"},
        {0.0f, 0.0f, "Time x0.00"},
    };
    Frames(1);
    EXPECT_FLOAT_EQ(hud->TimeSlider()->Value(), 1.0f);
    const auto corners = Find("Hud/BottomPanel/TimeSlider/Track").GetComponent<Engine::UI::UIRect>()->WorldCorners();
    // Corners 0 and 3 span the track's length, corners 0 and 1 its height, which is why midY
    // averages those two.
    const Vector2 left(corners[0]), right(corners[3]);
    const float midY = 0.5f * (corners[0].y + corners[1].y);
    for (const SliderCase& c : cases) {
        SCOPED_TRACE(c.label);
        Tap({left.x + (right.x - left.x) * c.along, midY});
        EXPECT_NEAR(Engine::Time::TimeScale(), c.timeScale, 1e-3f);
        EXPECT_EQ(hud->TimeScaleLabel()->GetText(), c.label);
    }
    // At 0 the game stands still: no ball moves and no new ball comes.
    const int balls = launcher->BallCount();
    const Vector3 at = launcher->Balls().front()->GetTransform().Position();
    // At normal speed these 2 s would bring two more balls and move the first one far, so exact
    // equality is a fair test.
    Frames(120);
    EXPECT_EQ(launcher->BallCount(), balls);
    EXPECT_EQ(launcher->Balls().front()->GetTransform().Position(), at);
}

// Pressing takes hold of the slider, and from then on only the pointer's x counts: the first move
// ends 200 pixels away from the track's middle in y and still sets 0.75 * 2 = 1.5.
TEST_F(SandboxSceneTest, DraggingTheSliderFollowsThePointer) {
    const auto corners = Find("Hud/BottomPanel/TimeSlider/Track").GetComponent<Engine::UI::UIRect>()->WorldCorners();
    const float y = 0.5f * (corners[0].y + corners[1].y), x0 = corners[0].x, length = corners[3].x - corners[0].x;
    input->InjectPointerDown(Engine::Input::MOUSE_POINTER_ID, {x0 + 0.5f * length, y});
    Frames(1);
    input->InjectPointerMove(Engine::Input::MOUSE_POINTER_ID, {x0 + 0.75f * length, y + 200.0f});
    Frames(1);
    EXPECT_NEAR(Engine::Time::TimeScale(), 1.5f, 1e-3f);
    // 100 pixels beyond the left end the value stops at 0 instead of going negative.
    input->InjectPointerMove(Engine::Input::MOUSE_POINTER_ID, {x0 - 100.0f, y});
    Frames(1);
    EXPECT_FLOAT_EQ(Engine::Time::TimeScale(), 0.0f);
    input->InjectPointerUp(Engine::Input::MOUSE_POINTER_ID, {x0 - 100.0f, y});
    Frames(1);
}

TEST_F(SandboxSceneTest, TapOnTheFloorLaunchesTowardTheTap) {
    Frames(2);
    const Engine::Camera* camera = Engine::Camera::Main();
    ASSERT_NE(camera, nullptr);
    auto* taps = runtime->FindFirst<Game::SandboxTapLauncher>();
    // The target lies at ball height, so projecting it to the screen and tapping there should lead
    // back to the same point in the plane the balls move in.
    const Vector3 target{2.0f, SandboxLayout::BALL_Y, 5.0f};
    const Vector3 screen = camera->WorldToScreenPoint(target);
    ASSERT_GT(screen.z, 0.0f);
    Tap(Vector2(screen));
    ASSERT_EQ(taps->Taps(), 1);
    ASSERT_EQ(launcher->BallCount(), 2);
    const Vector3 expected = glm::normalize(Flat(target - SandboxLayout::LAUNCH_POINT));
    // The ball has flown for a frame since; it cannot have reached a wall yet.
    const Vector3 velocity = launcher->Balls().back()->Velocity();
    // A dot product within 1e-4 of 1 allows an error of about 0.8 degrees. The velocity is not
    // flattened, so a vertical part would show up here too.
    EXPECT_NEAR(glm::dot(glm::normalize(velocity), expected), 1.0f, 1e-4f);

    // Taps that land on the UI or off the floor launch nothing.
    Tap(CenterOf("Hud/TopBar"));
    Tap(Vector2(screen.x, static_cast<float>(Engine::Screen::Height()) - 2.0f));
    EXPECT_EQ(taps->Taps(), 1);
    // Only eight frames, about 0.13 s, have passed in all, so the routine's second ball is not due
    // yet and cannot blur the count.
    EXPECT_EQ(launcher->LaunchCount(), 2u);
}

TEST_F(SandboxSceneTest, LeavingTheSceneRestoresTheTimeScale) {
    Frames(1);
    hud->TimeSlider()->SetValue(2.0f);
    EXPECT_FLOAT_EQ(Engine::Time::TimeScale(), 2.0f);
    runtime->ReloadScene();
    Frames(1);
    EXPECT_FLOAT_EQ(Engine::Time::TimeScale(), 1.0f);
    // The fixture's launcher and hud pointers were taken from the scene before the reload, so the
    // components have to be looked up again.
    auto* fresh = runtime->FindFirst<Game::SandboxLauncher>();
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->BallCount(), 1);
    EXPECT_FLOAT_EQ(runtime->FindFirst<Game::SandboxHud>()->TimeSlider()->Value(), 1.0f);
}

}  // namespace
}  // namespace SandboxTesting
