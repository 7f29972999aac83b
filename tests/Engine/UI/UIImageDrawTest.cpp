/*
 * Draws UI images into a recording painter and checks the triangles that come out: their area,
 * side, texture coordinates, alpha and order. `DrawAll` runs one draw pass over the fixture's UI
 * and joins the recorded vertices, which form a triangle list in screen pixels. An image placed
 * without an offset on the screen canvas is centred at (540, 960), which is where limits such as
 * 440 and 640 come from. The last two tests leave that path: one projects a world-space canvas
 * through a simple camera, the other lets the renderer start the draw during a frame.
 */
#include <cmath>
#include <numbers>
#include <vector>

#include "Engine/Rendering/RecordingPainter2D.h"
#include "Engine/Rendering/RecordingRenderDevice.h"
#include "Engine/Rendering/Renderer.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Image.h"
#include "UITestFixture.h"

namespace {

using Engine::Color;
using Engine::SceneObject;
using Engine::Vector2;
using Engine::Vector3;
using Engine::Vertex2D;
using namespace Engine::UI;
using UITest::UIFixture;

constexpr float PI = std::numbers::pi_v<float>;

// Adds half the cross product of two edges per triangle, with the sign dropped so that winding
// does not matter. Overlapping triangles count twice, so a shape that covers a spot twice comes
// out too large.
float Area(const std::vector<Vertex2D>& v) {
    float area = 0.0f;
    for (size_t i = 0; i + 2 < v.size(); i += 3)
        area += 0.5f * std::fabs((v[i + 1].x - v[i].x) * (v[i + 2].y - v[i].y) - (v[i + 2].x - v[i].x) * (v[i + 1].y - v[i].y));
    return area;
}

class UIImageDrawTest : public UIFixture {
protected:
    std::vector<Vertex2D> DrawAll() {
        // Without this, draws recorded by an earlier call in the same test would be counted again.
        painter.ClearDraws();
        ui->Draw(painter);
        std::vector<Vertex2D> all;
        for (const auto& d : painter.Draws()) all.insert(all.end(), d.vertices.begin(), d.vertices.end());
        return all;
    }

    Engine::RecordingPainter2D painter;
};

struct ShapeCase {
    const char* name;
    ImageShape shape;
    FillMethod fill;
    FillOrigin origin;
    float amount;
    float areaShare;  // of the 200 x 200 rectangle
};

TEST_F(UIImageDrawTest, ShapesAndFillsCoverTheExpectedArea) {
    const float ring = 1.0f - 0.8f * 0.8f;  // outer radius 100, inner 80
    // The disc takes pi * 100^2 / 200^2 = pi / 4 of the square. A radial eighth from the top is
    // the triangle between the centre, a mid-edge and a corner: 100 * 100 / 2 = 5000 of 40000. The
    // four rounded corners together lose (4 - pi) * 30^2, about 773, which leaves roughly 0.981.
    const ShapeCase cases[] = {
        {"rectangle", ImageShape::Rectangle, FillMethod::None, FillOrigin::Left, 1.0f, 1.0f},
        {"horizontal from left", ImageShape::Rectangle, FillMethod::Horizontal, FillOrigin::Left, 0.3f, 0.3f},
        {"vertical from top", ImageShape::Rectangle, FillMethod::Vertical, FillOrigin::Top, 0.5f, 0.5f},
        {"radial eighth", ImageShape::Rectangle, FillMethod::Radial, FillOrigin::Top, 0.125f, 0.125f},
        {"radial three eighths", ImageShape::Rectangle, FillMethod::Radial, FillOrigin::Bottom, 0.375f, 0.375f},
        {"radial empty", ImageShape::Rectangle, FillMethod::Radial, FillOrigin::Top, 0.0f, 0.0f},
        {"circle", ImageShape::Circle, FillMethod::None, FillOrigin::Left, 1.0f, PI / 4.0f},
        {"half circle, radial", ImageShape::Circle, FillMethod::Radial, FillOrigin::Left, 0.5f, PI / 8.0f},
        {"ring", ImageShape::Ring, FillMethod::None, FillOrigin::Left, 1.0f, PI / 4.0f * ring},
        {"ring, radial quarter", ImageShape::Ring, FillMethod::Radial, FillOrigin::Right, 0.25f, PI / 16.0f * ring},
        {"rounded rectangle", ImageShape::RoundedRectangle, FillMethod::None, FillOrigin::Left, 1.0f,
         1.0f - (4.0f - PI) * 30.0f * 30.0f / 40000.0f},
    };
    Image& image = ImageElement("Image", Root(), {200.0f, 200.0f});
    image.SetCornerRadius(30.0f);
    image.SetRingThickness(20.0f);
    // One image serves the whole table, so a case sets the four properties that vary. Corner
    // radius and ring thickness stay set throughout, and the plain rectangle must ignore them.
    for (const ShapeCase& c : cases) {
        SCOPED_TRACE(c.name);
        image.SetShape(c.shape);
        image.SetFillMethod(c.fill);
        image.SetFillOrigin(c.origin);
        image.SetFillAmount(c.amount);
        const float area = Area(DrawAll());
        // The tolerance amounts to 200 square pixels, which leaves room for arcs drawn with
        // straight edges.
        EXPECT_NEAR(area / 40000.0f, c.areaShare, 0.005f);
    }
}

TEST_F(UIImageDrawTest, FillsKeepTheSideTheyStartFrom) {
    Image& image = ImageElement("Image", Root(), {200.0f, 200.0f});
    // Area alone cannot tell which side a fill grows from, so the limits are checked here. The
    // image spans x 440..640, and 0.3 of its 200 pixels is 60: up to 500 from the left, or from
    // 580 on when filled from the right.
    image.SetFillMethod(FillMethod::Horizontal);
    image.SetFillAmount(0.3f);
    for (const Vertex2D& v : DrawAll()) EXPECT_LE(v.x, 440.0f + 60.0f + 1e-3f);
    image.SetFillOrigin(FillOrigin::Right);
    for (const Vertex2D& v : DrawAll()) EXPECT_GE(v.x, 640.0f - 60.0f - 1e-3f);
    // A quarter turn clockwise from the top is the top-right quadrant.
    image.SetFillMethod(FillMethod::Radial);
    image.SetFillOrigin(FillOrigin::Top);
    image.SetFillAmount(0.25f);
    for (const Vertex2D& v : DrawAll()) {
        EXPECT_GE(v.x, 540.0f - 1e-3f);
        EXPECT_GE(v.y, 960.0f - 1e-3f);
    }
    // Turned the other way, the quarter falls in the top-left quadrant.
    image.SetFillClockwise(false);
    for (const Vertex2D& v : DrawAll()) EXPECT_LE(v.x, 540.0f + 1e-3f);
}

TEST_F(UIImageDrawTest, SpritesStretchOverTheRectangleTopRowFirst) {
    Image& image = ImageElement("Icon", Root(), {100.0f, 50.0f});
    image.SetSprite(Sprite::FromPixels(4, 2, std::vector<unsigned char>(4 * 2 * 4, 255)));
    const auto vertices = DrawAll();
    ASSERT_EQ(painter.Draws().size(), 1u);
    EXPECT_NE(painter.Draws()[0].texture, 0u);
    for (const Vertex2D& v : vertices) {
        // The rectangle spans x 490..590 and y 935..985. Screen y goes up while sprite rows run
        // down, so v is 0 at y 985 and 1 at y 935.
        EXPECT_NEAR(v.u, (v.x - 490.0f) / 100.0f, 1e-5f);
        EXPECT_NEAR(v.v, (985.0f - v.y) / 50.0f, 1e-5f);
    }
    // Dropping the sprite releases its texture.
    image.SetSprite(nullptr);
    // The texture is checked after a further pass, which records the image with texture 0, meaning
    // none.
    DrawAll();
    EXPECT_EQ(painter.Draws()[0].texture, 0u);
    EXPECT_EQ(painter.LiveTextureCount(), 0);
}

TEST_F(UIImageDrawTest, GroupsMultiplyIntoTheVertexAlpha) {
    auto& outer = Element("Outer", Root(), {300.0f, 300.0f});
    auto& inner = Element("Inner", &outer.GetTransform(), {300.0f, 300.0f});
    Image& image = ImageElement("Image", &inner.GetTransform(), {100.0f, 100.0f});
    image.SetColor({0.2f, 0.4f, 0.6f, 0.8f});
    outer.AddComponent<CanvasGroup>().SetAlpha(0.5f);
    auto& innerGroup = inner.AddComponent<CanvasGroup>();
    innerGroup.SetAlpha(0.5f);
    auto vertices = DrawAll();
    ASSERT_FALSE(vertices.empty());
    for (const Vertex2D& v : vertices) {
        // Both groups and the image's own alpha multiply: 0.8 * 0.5 * 0.5 = 0.2. The colour is not
        // multiplied by it, so blue stays 0.6.
        EXPECT_FLOAT_EQ(v.a, 0.8f * 0.25f);
        EXPECT_FLOAT_EQ(v.b, 0.6f);
    }
    // The product of the groups alone, without the image's 0.8.
    EXPECT_FLOAT_EQ(CanvasGroup::Resolve(image.Object()).alpha, 0.25f);
    // Cuts off the outer group, which leaves 0.8 * 0.5 = 0.4.
    innerGroup.SetIgnoreParentGroups(true);
    for (const Vertex2D& v : DrawAll()) EXPECT_FLOAT_EQ(v.a, 0.8f * 0.5f);
    // Nothing at all is drawn for an invisible group.
    innerGroup.SetAlpha(0.0f);
    DrawAll();
    EXPECT_TRUE(painter.Draws().empty());
}

TEST_F(UIImageDrawTest, DrawOrderFollowsTheHierarchyAndCanvasOrder) {
    auto colored = [&](const char* name, Engine::Transform* parent, Color c) -> Image& {
        Image& i = ImageElement(name, parent, {10.0f, 10.0f});
        i.SetColor(c);
        return i;
    };
    Image& first = colored("First", Root(), Color::Red());
    colored("Child", &first.GetTransform(), Color::Green());
    colored("Second", Root(), Color::Blue());
    SceneObject& backObject = runtime->CreateObject("Back");
    // A lower sort order draws earlier, so this canvas comes first although it was created last.
    backObject.AddComponent<Canvas>().SetSortOrder(-5);
    colored("Behind", &backObject.GetTransform(), Color::Yellow());
    const auto vertices = DrawAll();
    ASSERT_EQ(vertices.size(), 24u);  // one untextured call for all of them
    EXPECT_EQ(painter.Draws().size(), 1u);
    const Color order[] = {Color::Yellow(), Color::Red(), Color::Green(), Color::Blue()};
    for (size_t i = 0; i < 4; ++i) {
        // A rectangle takes 6 vertices, so this is the first vertex of the i-th one. The colours
        // differ, so they show the order: parent, its child, then the next sibling.
        const Vertex2D& v = vertices[i * 6];
        EXPECT_EQ((Color{v.r, v.g, v.b, v.a}), order[i]) << i;
    }
}

TEST_F(UIImageDrawTest, ScaledToNothingOrInactiveDrawsNothing) {
    Image& image = ImageElement("Image", Root(), {100.0f, 100.0f});
    // A single zero axis is enough to leave the rectangle without area.
    image.GetTransform().SetLocalScale({0.0f, 1.0f, 1.0f});
    EXPECT_TRUE(DrawAll().empty());
    image.GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});
    // Two triangles again, so the empty list above was due to the scale.
    EXPECT_EQ(DrawAll().size(), 6u);
    image.Object().SetActive(false);
    EXPECT_TRUE(DrawAll().empty());
}

TEST_F(UIImageDrawTest, WorldSpaceCanvasIsProjectedAndHitThroughTheCamera) {
    // A camera looking down +z: screen = world * 10 + (500, 500), depth = z + 10.
    ui->SetWorldToScreen([](const Vector3& w) -> std::optional<Vector3> {
        // The camera stands at z = -10, and a point level with it or behind it has no place on the
        // screen.
        if (w.z <= -10.0f) return std::nullopt;
        return Vector3(w.x * 10.0f + 500.0f, w.y * 10.0f + 500.0f, w.z + 10.0f);
    });
    // Inverts the mapping above, so drawing and hit tests agree: pixel (600, 700) becomes a ray
    // from (10, 20, -10) along +z.
    ui->SetScreenToRay([](Vector2 s) -> std::optional<Engine::Ray> {
        return Engine::Ray{{(s.x - 500.0f) / 10.0f, (s.y - 500.0f) / 10.0f, -10.0f}, {0.0f, 0.0f, 1.0f}};
    });
    SceneObject& worldObject = runtime->CreateObject("WorldCanvas");
    auto& world = worldObject.AddComponent<Canvas>();
    world.SetRenderMode(CanvasRenderMode::WorldSpace);
    world.Rect().SetSizeDelta({100.0f, 20.0f});
    worldObject.GetTransform().SetPosition({10.0f, 20.0f, 5.0f});
    worldObject.GetTransform().SetLocalScale({0.1f, 0.1f, 0.1f});
    Image& bar = ImageElement("Bar", &worldObject.GetTransform(), {0.0f, 0.0f});
    // Stretched with no size of its own, the bar takes on the canvas's 100 x 20.
    bar.Rect().StretchToParent();

    const auto vertices = DrawAll();
    ASSERT_EQ(vertices.size(), 6u);
    float minX = 1e9f, maxX = -1e9f, minY = 1e9f, maxY = -1e9f;
    for (const Vertex2D& v : vertices) {
        minX = std::min(minX, v.x), maxX = std::max(maxX, v.x);
        minY = std::min(minY, v.y), maxY = std::max(maxY, v.y);
    }
    // 100 x 20 units at scale 0.1 around (10, 20): world x 5..15, y 19..21.
    EXPECT_NEAR(minX, 550.0f, 1e-3f);
    EXPECT_NEAR(maxX, 650.0f, 1e-3f);
    EXPECT_NEAR(minY, 690.0f, 1e-3f);
    EXPECT_NEAR(maxY, 710.0f, 1e-3f);

    EXPECT_EQ(ui->Raycast({600.0f, 700.0f}), &bar);
    // Pixel y 720 is world y 22, above the bar's top edge at 21.
    EXPECT_EQ(ui->Raycast({600.0f, 720.0f}), nullptr);
    // Screen-space elements are over world-space ones.
    Image& cover = ImageElement("Cover", Root(), {100.0f, 100.0f}, {600.0f - 540.0f, 700.0f - 960.0f});
    // The cover's offset centres it on (600, 700), the very pixel that hit the bar before.
    EXPECT_EQ(ui->Raycast({600.0f, 700.0f}), &cover);
    // Behind the camera it is not drawn.
    worldObject.GetTransform().SetPosition({10.0f, 20.0f, -20.0f});
    // Hidden, so that the empty list speaks for the bar alone.
    cover.Object().SetActive(false);
    EXPECT_TRUE(DrawAll().empty());
}

TEST_F(UIImageDrawTest, InstalledUIDrawsOnceAFrameThroughTheRendererOverlay) {
    // The fixture's `ui`, `canvasObject` and `canvas` point into the old runtime, so they are set
    // anew below before `ImageElement` relies on them.
    runtime.reset();
    runtime = std::make_unique<Engine::Runtime>();
    Engine::RecordingRenderDevice device;
    runtime->AddSystem<Engine::Renderer>(&device);
    ui = &UISystem::Install(*runtime);
    ui->SetScreenSize(SCREEN);
    canvasObject = &runtime->CreateObject("Canvas");
    canvas = &canvasObject->AddComponent<Canvas>();
    ImageElement("Panel", Root(), {100.0f, 100.0f}).SetColor(Color::Green());
    // `Draw` is not called here: the step alone must cause it, and a single call of 6 vertices
    // shows that it happened once.
    runtime->Step(1.0f / 60.0f);
    const auto& draws = device.RecordedPainter().Draws();
    ASSERT_EQ(draws.size(), 1u);
    EXPECT_EQ(draws[0].vertices.size(), 6u);
    EXPECT_EQ(draws[0].vertices[0].g, 1.0f);
}

}  // namespace
