// The panel of the scene's bosses.
#include <algorithm>

#include "base/clock.h"
#include "base/lookup.h"
#include "config/map_cfg.h"
#include "game/boss/boss_data.h"
#include "game/guaji/guaji_ctrl.h"
#include "game/newly_boss/newly_boss_views.h"
#include "game/scene/scene.h"
#include "game/widgets/countdown_label.h"
#include "gameui/tools/rich_text_util.h"
#include "gameui/widgets/list_view.h"
#include "gameui/xui.h"
#include "manager/config_manager.h"

namespace tavo {
namespace {

// Right of the role and below the HUD's two rows of icons and the line under them, left of its buttons.
constexpr Vec2 kOffset = {240, -6};

struct BossTipRow {
  BossLabel label;
  std::optional<double> refresh_time;
  int level = 0;
  int state = 0;  // 1 waiting, 2 up; 0 without a record
};

class BossListRender : public Render<BossTipRow> {
 public:
  explicit BossListRender(BossTipsView& panel) : panel_(panel) {}

 private:
  void CreateChildCallBack() override {
    const Placeholder& spot = Ph("ph_boss_name");
    name_ = GetView()->addChild(XUI::CreateRichText({0, spot.y + spot.h / 2}, {spot.w, spot.h}));
    name_->setAnchorPoint(XUI::LEFT_TOP);
    AddName("rich_boss_name", name_.get());
    AddClickEventListener([this] { OnClick(); });
    countdown_.Create(Get("lbl_boss_open"),
                      {.clock = CountdownClock::Game, .style = CountdownStyle::Clock, .color = COLOR3B::RED});
  }

  void OnFlush(const BossTipRow& row) override {
    countdown_.Stop();
    const bool up = row.state != 1;
    // The label's name is markup of the map's table: a level mark, then the name.
    RichTextUtil::ParseRichText(name_.get(), row.label.name, 20, up ? COLOR3B::GREEN : COLOR3B::G_W);
    Get<XText>("lbl_boss_open")->setColor(up ? COLOR3B::GREEN : COLOR3B::RED);
    if (up) return SetText("lbl_boss_open", Language::Boss::Text_10);
    // The boss that comes back is drawn as up, and the list sorted again.
    countdown_.Start(*row.refresh_time, [this] { panel_.Flush(); });
  }

  void OnClick() override {
    if (!GetData() || !Scene::Find()) return;
    GuajiCtrl::MoveToPos(Scene::Instance().GetSceneId(), GetData()->label.x, GetData()->label.y, 1);
  }

  NodePtr CreateSelectEffect() override { return nullptr; }

  BossTipsView& panel_;
  NodeRef<XRichText> name_;
  CountdownLabel countdown_;
};

}  // namespace

struct BossTipsView::Ui {
  ListView<BossListRender> list;
};

BossTipsView::BossTipsView() : BaseView(ViewDef("BossTips")) {
  config_tab_ = {{"boss_ui_cfg", 10}};
  texture_path_list_ = {"res/xui/boss.png"};
  SetModal(false);
  SetRootNodeOffPos(kOffset);
}

BossTipsView::~BossTipsView() = default;

void BossTipsView::LoadCallBack() {
  ui_->list.Create(Ph("ph_boss_list"), {.row = Ph("ph_boss_item").record, .interval = 15, .jump = JumpDirection::Top},
                   [this] { return std::make_unique<BossListRender>(*this); });
  AddEvent(BossData::Instance(), BossData::UPDATE_BOSS_DATA);
}

void BossTipsView::OnFlush(const FlushParams&) {
  Scene* scene = Scene::Find();
  if (!scene) return;
  SetText("lbl_scene_name", scene->GetSceneName());
  const int scene_id = scene->GetSceneId();
  const auto* labels = FindIn(Config(MapLabels).by_scene, scene_id);
  std::vector<BossTipRow> rows;
  for (const BossLabel& label : labels ? *labels : std::vector<BossLabel>{}) {
    BossTipRow row{.label = label};
    if (const BossInfo* boss = FindIn(BossData::GetSceneBossListBySceneId(scene_id), label.BossId)) {
      row.refresh_time = boss->refresh_time;
      row.level = boss->Monster().level;
      row.state = boss->refresh_time - NOW_TIME > 0 ? 1 : 2;
    }
    rows.push_back(row);
  }
  // Up first (a label without a record counts as up), then the lower level.
  std::ranges::stable_sort(rows, [](const BossTipRow& a, const BossTipRow& b) {
    const bool a_up = a.state != 1, b_up = b.state != 1;
    return a_up != b_up ? a_up : a.level < b.level;
  });
  ui_->list.SetDataList(rows);
}

}  // namespace tavo
