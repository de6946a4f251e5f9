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

}  // namespace
}  // namespace tavo
