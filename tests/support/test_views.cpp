/*
 * Sets up what view tests need around the views: a started game past its login screens, a layout
 * file with four records, and helpers that write more layouts or change the global feature tables
 * and role data.
 */
#include "tests/support/test_views.h"

#include "game/common/events/login_event_type.h"
#include "game/common/feature_tables.h"
#include "game/role/role_data.h"
#include "host/util_ex.h"

namespace tavo {

void ViewTest::SetUp() {
  GameTest::SetUp();
  Wait(ViewCacheTime::DEV + 1);  // until the login screens are released
  std::string many = R"({"t": "layout"})";
  // Adds 73 to the one already in `many`; these 74 and their parent make the 75 nodes of record 4.
  for (int i = 2; i < 75; ++i) many += R"(, {"t": "layout"})";
  WriteLayout("probe", R"({
    "1": {"t": "layout", "n": "panel", "w": 400, "h": 300, "children": [
      {"t": "ph", "n": "ph_power", "x": 200, "y": 150},
      {"t": "btn", "n": "btn_ok", "pn": "common/btn_103", "x": 200, "y": 50},
      {"t": "btn", "n": "btn_close_window", "pn": "common/btn_close", "x": 370, "y": 270}]},
    "2": {"t": "text", "n": "lbl_a", "x": 200, "y": 200, "txt": "甲页"},
    "3": {"t": "text", "n": "lbl_b", "x": 200, "y": 200, "txt": "乙页"},
    "4": {"t": "layout", "children": [)" +
                           many + "]}}");
}

void ViewTest::WriteLayout(const std::string& name, const std::string& json) {
  // A failed ASSERT_TRUE returns from this function only; the caller runs on.
  ASSERT_TRUE(UtilEx::writeText(UtilEx::getDataPath() + "main/data/ui/" + name + ".json", json));
}

void ViewTest::Declare(std::string_view json) { FeatureTables::Instance().Add(Value::ParseJson(json).value(), "test"); }

void ViewTest::SetLevel(int level) { RoleData::Instance().SetAttr(OBJ_ATTR::CREATURE_LEVEL, level); }

}  // namespace tavo
