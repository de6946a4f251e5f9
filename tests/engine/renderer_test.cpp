/*
 * Builds small scenes on a 200 by 200 screen and compares single pixels with colours that can be
 * worked out by hand. The fixture gives each test a fresh engine with a flag picture in its
 * assets; a test adds nodes at world positions and asks Shows about points inside or just outside
 * them. World y grows upwards, so the top of a picture lies at the larger y. Several tests change
 * the same nodes between checks, so later expectations depend on the state that earlier lines left
 * behind.
 */
#include "engine/renderer.h"

#include <gtest/gtest.h>

#include "engine/clipping_node.h"
#include "engine/draw_node.h"
#include "engine/opacity_as_one.h"
#include "engine/radial_progress.h"
#include "engine/sprite.h"
#include "engine/widgets/x_layout.h"
#include "tests/support/test_engine.h"

namespace tavo {
namespace {

constexpr Color3B kBlack = Rgb(0), kWhite = Rgb(0xffffff), kRed = Rgb(0xff0000), kGreen = Rgb(0x00ff00),
                  kBlue = Rgb(0x0000ff);

class RendererTest : public testing::Test {
 protected:
  // Bitmap rows count from the top, so pasting at y 0 fills the upper half. Three different
  // colours make every mirroring or quarter turn visible.
  RendererTest() {
    // Red at the top left, green at the top right, blue below.
    Bitmap flag(40, 40, WithAlpha(kBlue));
    flag.paste(Bitmap(20, 20, WithAlpha(kRed)), 0, 0);
    flag.paste(Bitmap(20, 20, WithAlpha(kGreen)), 20, 0);
    engine_.assets.pictures["flag"] = {flag};
  }

  // Returns an AssertionResult rather than asserting, so that a failure is reported at the
  // caller's line together with the colour found. The comparison allows a small difference, which
  // leaves room for rounding in blending.
  testing::AssertionResult Shows(Vec2 point, Color3B color) {
    const Color3B pixel = engine_.Pixel(point);
    if (IsNear(pixel, color)) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "it shows " << testing::PrintToString(pixel);
  }

  TestEngine engine_{{200, 200}};
};

// The flag is 40 wide and centred on (100, 100), so it spans 80 to 120 and its red quarter has its
// middle at (90, 110). Scaling comes before turning, and turns are clockwise: mirrored in x, red
// moves to (110, 110), and a turn by 90 takes it on to (110, 90). At scale 50 the flag is far
// larger than the screen, yet its quarters still meet at the centre.
TEST_F(RendererTest, PicturesStandUprightMirrorAndTurn) {
  const auto sprite = engine_.Add(Sprite::create("flag"), {100, 100});
  const struct {
    float scale_x, scale_y, rotation;
    Vec2 red, green;
  } cases[] = {{1, 1, 0, {90, 110}, {110, 110}},  {-1, 1, 0, {110, 110}, {90, 110}},  {1, -1, 0, {90, 90}, {110, 90}},
               {1, 1, 90, {110, 110}, {110, 90}}, {-1, 1, 90, {110, 90}, {110, 110}}, {1, 1, 180, {110, 90}, {90, 90}},
               {2, 2, 0, {65, 135}, {135, 135}},  {50, 50, 0, {20, 180}, {180, 180}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.scale_x << ' ' << c.scale_y << ' ' << c.rotation);
    sprite->setScale(c.scale_x, c.scale_y);
    sprite->setRotation(c.rotation);
    EXPECT_TRUE(Shows(c.red, kRed));
    EXPECT_TRUE(Shows(c.green, kGreen));
  }
}

TEST_F(RendererTest, OpacityAndGreyCascadeAndColourWhenAsked) {
  const auto parent = engine_.Add(Node::create(), {100, 100});
  parent->addChild(Sprite::create("flag"));
  parent->setOpacity(128);
  parent->setColor(kGreen);
  // Half opacity over black halves the red to 0x80. The parent's green has no effect yet, because
  // colour does not cascade until it is asked to.
  EXPECT_TRUE(Shows({90, 110}, Rgb(0x800000)));
  parent->setCascadeOpacityEnabled(false);
  parent->setCascadeColorEnabled(true);
  // Colours multiply channel by channel, so red times green is black while green stays full. Full
  // green also shows that the opacity of 128 no longer reaches the child.
  EXPECT_TRUE(Shows({90, 110}, kBlack));
  EXPECT_TRUE(Shows({110, 110}, kGreen));
  parent->setColor(kWhite);
  parent->setGrey(true);
  // Grey weighs the channels by brightness: red counts about 0.299, and 0.299 * 255 is 76, or
  // 0x4c.
  EXPECT_TRUE(Shows({90, 110}, Rgb(0x4c4c4c)));
}

TEST_F(RendererTest, GlowIsAYellowRimAndAdditiveAdds) {
  const auto sprite = engine_.Add(Sprite::create("flag"), {100, 100});
  sprite->setGlow(true);
  // The flag's left edge is at x 80, so this pixel is just outside it and can only be lit by the
  // glow.
  const Color3B rim = engine_.Pixel({79, 100});
  EXPECT_TRUE(rim.r > 128 && rim.g > 128 && rim.b == 0);
  // The second flag spans x 60 to 100, so its green quarter lies over the red quarter of the
  // first; added up they give yellow.
  const auto light = engine_.Add(Sprite::create("flag"), {80, 100});
  light->setBlendMode(BlendMode::Additive);
  EXPECT_TRUE(Shows({90, 110}, Rgb(0xffff00)));
}

// The sprite is 151 wide around 100.3, so it starts at 24.8 and its border of 5 ends at 29.8:
// pixel 29 is border and pixel 30 is centre.
TEST_F(RendererTest, ANineSliceKeepsItsBorderAndHasNoSeams) {
  Bitmap frame(30, 30, WithAlpha(kRed, 128));
  frame.paste(Bitmap(20, 20, WithAlpha(kGreen, 128)), 5, 5);
  engine_.assets.pictures["frame"] = {frame};
  const auto sprite = engine_.Add(Sprite::createNineSlice("frame", {151, 101}, {5, 5, 20, 20}), {100.3, 100});
  EXPECT_TRUE(Shows({29, 100}, Rgb(0x800000)));
  EXPECT_TRUE(Shows({30, 100}, Rgb(0x008000)));

  for (const float scale : {1.f, 1.07f, -0.93f}) {
    sprite->setScale(scale);
    const Bitmap screen = engine_.director().capture();
    // Slices that overlapped would blend twice and come out brighter than 128, and a gap would
    // come out darker. Red and green are summed because the border may blend into the centre. At
    // scale 0.93 the sprite still spans about 30.1 to 170.5, so the columns from 31 to 168 are
    // inside it at each scale.
    for (int x = 31; x < 169; ++x) ASSERT_NEAR(screen.at(x, 100).r + screen.at(x, 100).g, 128, 4) << scale << ' ' << x;
  }
}

// At opacity 150 the white below keeps 105 of 255, which is 0x69; a red layer adds its own 150 to
// that and fills the red channel. Both ways of setting the opacity must give the same result.
TEST_F(RendererTest, ATranslucentColourLayerDarkensWhatLiesBelow) {
  engine_.Add(DrawNode::create())->drawSolidRect({0, 0, 200, 200}, WithAlpha(kWhite));
  const struct {
    Color3B color;
    bool by_opacity;
    Color3B shown;
  } cases[] = {{kBlack, false, Rgb(0x696969)},
               {kRed, false, Rgb(0xff6969)},
               {kBlack, true, Rgb(0x696969)},
               {kRed, true, Rgb(0xff6969)}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << testing::PrintToString(c.color) << ' ' << c.by_opacity);
    const auto layer = engine_.Add(XLayout::create(200, 200), {0, 0});
    layer->setBackGroundColor(c.color);
    if (c.by_opacity) {
      layer->setOpacity(150);
    } else {
      layer->setBackGroundColorOpacity(150);
    }
    EXPECT_TRUE(Shows({100, 100}, c.shown));
    // Without this the layers would pile up and darken the next case.
    layer->removeFromParent();
  }
}

// A window fading in over a white page: its dark plate and the red text on it. Faded part by part, the page shows
// through the text as well as the plate; faded as one, the window rises out of the dark, and the page shows only
// beside it.
TEST_F(RendererTest, ANodeThatFadesAsOneShowsNothingBehindThroughIt) {
  engine_.Add(DrawNode::create())->drawSolidRect({0, 0, 200, 200}, WithAlpha(kWhite));
  const auto window = engine_.Add(Node::create(), {0, 0});
  window->addChild(DrawNode::create())->drawSolidRect({50, 50, 100, 100}, WithAlpha(kBlack));
  window->addChild(DrawNode::create())->drawSolidRect({80, 80, 40, 40}, WithAlpha(kRed));
  window->setOpacity(128);
  // The black plate at 128 leaves 127 of the white. Red at 128 over that gives 128 + 63 = 0xbf in
  // red, and 63 = 0x3f in the other channels.
  EXPECT_TRUE(Shows({100, 100}, Rgb(0xbf3f3f))) << "part by part, the page shows through the text";
  window->attachment<OpacityAsOne>();
  EXPECT_TRUE(Shows({100, 100}, Rgb(0x800000))) << "the text at half, over nothing of the page";
  EXPECT_TRUE(Shows({60, 60}, kBlack)) << "the plate, over nothing of the page";
  EXPECT_TRUE(Shows({20, 20}, kWhite)) << "the page beside the window";
  window->setOpacity(255);
  EXPECT_TRUE(Shows({100, 100}, kRed));
}

// The inner node sits at 20 + 50 = 70, so the clips span 20 to 120 and 70 to 170 and share only 70
// to 120. Point 60 is inside the outer clip alone, 130 inside the inner one alone. The green line,
// added outside both, shows that clipping ends with its subtree.
TEST_F(RendererTest, NestedClipsIntersect) {
  Node* parent = engine_.Add(Node::create()).get();
  for (const Vec2 position : {Vec2(20, 20), Vec2(50, 50)}) {
    parent = parent->addChild(Node::create()).get();
    parent->setPosition(position);
    parent->setContentWH(100, 100);
    parent->setClippingEnabled(true);
  }
  parent->addChild(DrawNode::create())->drawSolidRect({-500, -500, 1000, 1000}, WithAlpha(kRed));
  engine_.Add(DrawNode::create())->drawSegment({0, 190}, {200, 190}, 4, WithAlpha(kGreen));
  EXPECT_TRUE(Shows({100, 100}, kRed));
  EXPECT_TRUE(Shows({60, 100}, kBlack));
  EXPECT_TRUE(Shows({130, 100}, kBlack));
  EXPECT_TRUE(Shows({150, 190}, kGreen));
}

TEST_F(RendererTest, AMaskShowsItsContentThroughASweep) {
  engine_.Add(DrawNode::create())->drawSolidRect({0, 0, 200, 200}, WithAlpha(kWhite));
  engine_.assets.AddPicture("shade", 40, 40, {0, 0, 0, 120});
  const auto sweep = RadialProgress::create("shade");
  engine_.Add(ClippingNode::create(sweep), {100, 100})->addChild(Sprite::create("flag"))->setScale(3);
  EXPECT_TRUE(Shows({110, 110}, kWhite));
  sweep->runAction(Tween(1, [&](float t) { sweep->setPercent(100 * t); }));
  engine_.Wait(0.3);
  // At 30 percent the sweep has turned 108 degrees clockwise from the top. (110, 110) lies at 45
  // degrees and is uncovered; (105, 85) lies at about 162 and is not. (130, 110) is outside the 40
  // wide mask, though the flag at scale 3 reaches further. The mask's alpha of 120 does not dim
  // the content.
  EXPECT_TRUE(Shows({110, 110}, kGreen));
  EXPECT_TRUE(Shows({105, 85}, kWhite));
  EXPECT_TRUE(Shows({130, 110}, kWhite));
  sweep->setReverseDirection(true);
  EXPECT_TRUE(Shows({110, 110}, kWhite));
  EXPECT_TRUE(Shows({90, 110}, kRed));
}

// With half a width of 20, the first two flags end one unit outside the screen, and the third
// reaches one unit into it.
TEST_F(RendererTest, NodesOffTheScreenDrawNothing) {
  for (const Vec2 position : {Vec2(-21, 100), Vec2(100, 221), Vec2(-19, 100)})
    engine_.Add(Sprite::create("flag"), position);
  engine_.director().draw();
  EXPECT_EQ(engine_.director().getDrawnQuadCount(), 1);
}

TEST_F(RendererTest, ChangedPixelsReachEveryCopyOfATexture) {
  const TexturePtr texture = Texture::create(Bitmap(40, 40, WithAlpha(kRed)));
  engine_.Add(Sprite::create(SpriteFrame(texture)), {100, 100})->setFlippedX(true);
  // Showing the sprite once before the update makes sure the texture has already been drawn when
  // its pixels change.
  EXPECT_TRUE(Shows({115, 100}, kRed));
  texture->update(Bitmap(10, 40, WithAlpha(kBlue)), 0, 0);
  // The new blue columns are the leftmost 10 of the texture; flipped, they appear at x 110 to 120.
  EXPECT_TRUE(Shows({115, 100}, kBlue));
  engine_.director().setColorFilter(0.5, 1, 1, 1);
  EXPECT_TRUE(Shows({85, 100}, Rgb(0x7f0000)));
}

// The frame is square, so a fixed height of 400 makes the width 400 too. ShowAll instead scales
// 800 by 400 down by 4 to a band 200 by 100, at y 50 to 150. Design x 400 then lands on 100, and
// the bars above and below stay black even though the rectangle runs far past them.
TEST_F(RendererTest, TheDesignSizeIsFittedToTheFrame) {
  engine_.director().setDesignResolution({800, 400}, ResolutionPolicy::FixedHeight);
  EXPECT_EQ(engine_.director().getWinSize(), Size(400, 400));
  engine_.director().setDesignResolution({800, 400}, ResolutionPolicy::ShowAll);
  engine_.Add(DrawNode::create())->drawSolidRect({400, -999, 400, 9999}, WithAlpha(kRed));
  EXPECT_TRUE(Shows({105, 145}, kRed));
  EXPECT_TRUE(Shows({95, 145}, kBlack));
  EXPECT_TRUE(Shows({105, 155}, kBlack));
}

}  // namespace
}  // namespace tavo
