// The cutscene's dialog and skip layer, which only a playing story opens.
#include "tests/gallery/gallery.h"
#include "base/table_reader.h"
#include "base/value.h"
#include "game/story/story_ctrl.h"

namespace tavo {

GALLERY(StoryDialog) {
  const auto story = Value::ParseJson(R"({"id": 1, "story_type": 1, "trigger_type": 1, "trigger_param": 1,
      "show_list": [{"show_id": 1, "actor": "1##npc##1", "action": "dialog##main_role_name，前面的路不太平。", "next_time": ""}]})");
  StoryCtrl::Instance().LoadTestStories({ReadTable<StoryCfg>(story.value_or(Value()), "gallery story").value()});
  StoryCtrl::Instance().OnOneTaskDataChange("add", 1);
}

}  // namespace tavo
