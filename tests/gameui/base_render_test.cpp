/*
 * Checks how a render reports selection and takes a late layout, using a bare test engine and a
 * minimal render that records its selection changes. One test takes away the highlight picture,
 * the other hands over a layout once the children exist. The engine is declared before the row in
 * both, so it is destroyed after it.
 */
#include "gameui/widgets/base_render.h"

#include <gtest/gtest.h>

#include "game/common/res_path.h"
#include "tests/support/log_check.h"
#include "tests/support/test_engine.h"

namespace tavo {
namespace {

class CountedRow : public Render<int> {
 public:
  std::vector<bool> changes;

 private:
  void OnFlush(const int&) override {}
  void OnSelectChange(bool selected) override { changes.push_back(selected); }
};

TEST(BaseRender, ASelectionWithoutItsHighlightPictureIsLoggedAndStillHolds) {
  TestEngine engine;
  // The picture has to be marked missing before SetSelect, which is the call that asks for it.
  engine.assets.missing_pictures.insert(ResPath::GetCommon("img9_285"));
  CountedRow row;
  engine.Add(row.GetView(), {100, 100});
  row.SetContentSize({80, 40});
  row.SetData(1);
  {
    const ExpectedError missing("img9_285.png");
    const ExpectedError error("BaseRender:CreateSelectEffect fail");
    row.SetSelect(true);
    EXPECT_EQ(error.count(), 1);
  }
  EXPECT_TRUE(row.IsSelect());
  EXPECT_EQ(row.changes, std::vector<bool>{true}) << "the state changes and the hook runs all the same";
}

TEST(BaseRender, ALayoutGivenAfterTheChildrenAreBuiltOnlySizesTheView) {
  TestEngine engine;
  CountedRow row;
  row.SetData(1);
  ASSERT_TRUE(row.IsUiCreated());
  const auto plate = std::make_shared<LayoutRecord>(LayoutRecord{.type = LayoutType::Image, .name = "plate"});
  for (const bool build_now : {false, true}) {
    SCOPED_TRACE(build_now);
    // The widths differ per pass, 90 then 120, so a size left from the first pass cannot satisfy
    // the second.
    const float width = build_now ? 120 : 90;
    row.SetUiConfig(std::make_shared<LayoutRecord>(LayoutRecord{.w = width, .h = 30, .children = {plate}}), build_now);
    EXPECT_EQ(row.GetView()->getContentSize(), Size(width, 30));
    EXPECT_FALSE(row.GetUiConfig()) << "no record is held once the children are built";
    EXPECT_TRUE(row.GetView()->getChildren().empty());
  }
}

}  // namespace
}  // namespace tavo
