// The function guides, which lead the player through highlighted targets.
#pragma once

#include "config/table.h"

namespace tavo {

// What starts a guide or a cutscene. The trigger's parameter is a task id, a level, a scene id or a story id.
enum class FuncGuideTriggerType {
  Never = 0,
  AddTask = 1,
  CompleteTask = 2,
  FinishTask = 3,
  UpLevel = 4,
  EnterScene = 5,
  Born = 6,  // A new role's opening story.
  StoryEnd = 7,
};

enum class FuncGuideType { OnClick = 1, TouchMove = 2 };

struct GuideStep {
  struct Point {
    float x = 0;
    float y = 0;
    void Fields(TableReader& r) { r.Opt("x", x).Opt("y", y); }
  };
  struct Effect {
    int id = 1;  // The standard guide effect when the step names none.
    float x = 0;
    float y = 0;
    void Fields(TableReader& r) { r.Opt("id", id).Opt("x", x).Opt("y", y); }
  };
  struct Box {
    float x = 0;
    float y = 0;
    float w = 0;
    float h = 0;
    void Fields(TableReader& r) { r("x", x)("y", y)("w", w)("h", h); }
  };

  std::string view_name;  // The link of the view that owns the target.
  std::string node_name;  // The target, as that view resolves it.
  bool is_modal = false;  // Darkens the screen around the target.
  FuncGuideType guide_type = FuncGuideType::OnClick;
  std::optional<Effect> effect;
  std::optional<double> frame_interval;
  std::optional<int> loops;
  std::optional<std::string> arrow;  // "up", "down", "left" or "right".
  std::string arrow_text;
  std::optional<Point> pos;      // A fixed target in design coordinates, instead of the node.
  std::optional<Box> rect;       // The target of a TouchMove step, from the centre of the screen.
  std::optional<Point> move_xy;  // How far a TouchMove step scrolls the node.

  void Fields(TableReader& r) {
    r("view_name", view_name)("node_name", node_name).Opt("is_modal", is_modal).Opt("guide_type", guide_type);
    r("effect", effect)("frame_interval", frame_interval)("loops", loops)("arrow", arrow).Opt("arrow_text", arrow_text);
    r("pos", pos)("rect", rect)("move_xy", move_xy);
  }
};

struct GuideCfg {
  int id = 0;
  FuncGuideTriggerType trigger_type{};
  int trigger_param = 0;
  std::vector<GuideStep> step_list;

  void Fields(TableReader& r) {
    r("id", id)("trigger_type", trigger_type)("trigger_param", trigger_param)("step_list", step_list);
  }
};
inline constexpr ClientTable<std::vector<GuideCfg>> kFunctionGuideTable{"FunctionGuide"};

struct EquipYindaoCfg {
  int ClientVipTaskId = 0;  // From this task on, the VIP boss pass plays its progress effect.

  void Fields(TableReader& r) { r("ClientVipTaskId", ClientVipTaskId); }
};
inline constexpr ClientTable<EquipYindaoCfg> kEquipYindaoCfg{"client_equip_yindao_cfg"};

}  // namespace tavo
