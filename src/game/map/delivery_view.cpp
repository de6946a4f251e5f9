// The teleport list page of the map window.
#include "game/common/color.h"
#include "game/common/res_path.h"
#include "game/common/view_def.h"
#include "game/common/view_manager.h"
#include "game/map/map_data.h"
#include "game/map/map_views.h"
#include "game/role/role_data.h"
#include "game/scene/scene.h"
#include "game/task/task_ctrl.h"
#include "gameui/widgets/list_view.h"
#include "gameui/xui.h"

namespace tavo {
namespace {

// Fills the teleport page with a list of areas, each a block of destination buttons. A flush of
// the view throws the old list away and builds one DeliveryTypeRender per configured area, which
// in turn builds one DeliveryBtnRender per destination. Area and button numbers start at 1, are
// handed down while building, and end up in the teleport request when a button is pressed. The
// block sizes and positions all follow from the constants below.
constexpr float kRowWidth = 1114;
constexpr float kButtonWidth = 215;
constexpr float kButtonHeight = 65;
constexpr float kBlockHeight = 108;
// 1114 / 215 is about 5.18 and the cast drops the fraction, so a row holds 5. Row counts and
// columns below both derive from this value.
constexpr int kButtonsPerRow = static_cast<int>(kRowWidth / kButtonWidth);

// One destination. Its colour tells whether the role is there, may go, or is short of level or circle.
class DeliveryBtnRender : public Render<DeliveryButton> {
 public:
  DeliveryBtnRender() { SetContentSize({kButtonWidth, kButtonHeight}); }

  // Both numbers count from 1, and a missing one falls back to 1. They identify the destination in
  // the request that OnPress sends.
  void SetIndexBtn(std::optional<int> area_index, std::optional<int> btn_index) {
    area_index_ = area_index.value_or(1);
    btn_index_ = btn_index.value_or(1);
  }

 private:
  void CreateChildCallBack() override {
    button_ =
        GetView()->addChild(XUI::CreateButton({kButtonWidth / 2, kButtonHeight / 2}, ResPath::GetCommon("btn_144"),
                                              ResPath::GetCommon("btn_144_select"), {}, Size{200, 56}));
    AddName("btn_chuanson", button_.get());
    XUI::AddClickEventListener(button_.get(), [this] { OnPress(); });
  }

  void OnFlush(const DeliveryButton& row) override {
    // CreateChildCallBack fills button_, so the child has to exist before its title is set.
    CreateChild();
    const RoleData& role = RoleData::Instance();
    // The tests run in order: the present scene is white even for a role whose level is too low.
    // For the rest, both level and circle must reach the row's values for orange.
    const Color3B color = row.scene_id == Scene::Instance().GetSceneId()                   ? COLOR3B::WHITE
                          : role.GetLevel() >= row.level && role.GetCircle() >= row.circle ? COLOR3B::DEEP_ORANGE
                                                                                           : COLOR3B::RED;
    button_->setTitleText(row.name + "(" + row.note + ")");
    button_->setTitleColor(color);
    button_->setTitleFontSize(20);
  }

  void OnPress() {
    const auto& row = GetData();
    // Without data, or when the role already stands in the destination's scene, the press does
    // nothing and the window stays open.
    if (!row || row->scene_id == Scene::Instance().GetSceneId()) return;
    // A row that does not teleport opens the view named by its link instead of sending a request.
    if (!row->Teleports()) {
      ViewManager::Instance().OpenViewByStr(row->view_link.value_or(""));
    } else {
      TaskCtrl::SendTransmitStoneReq(area_index_, btn_index_);
    }
    ViewDef("MainMap").Close();
  }

  NodeRef<XButton> button_;
  int area_index_ = 1;
  int btn_index_ = 1;
};

// An area: its title over its buttons, five to a row.
class DeliveryTypeRender : public Render<DeliveryArea> {
 public:
  void Setup(int area_index, LayoutPtr block) {
    area_index_ = area_index;
    SetUiConfig(std::move(block));
  }

 private:
  void OnFlush(const DeliveryArea& area) override {
    // The block is built from its first data only; later data changes nothing.
    // DeliveryView::OnFlush therefore makes new renders rather than passing new data to old ones.
    if (built_) return;
    built_ = true;
    // An area without destinations hides its template and shrinks to zero height, but it has still
    // used up its area number.
    if (area.body_data.empty()) {
      for (const auto& child : GetView()->getChildren()) child->setVisible(false);
      return SetContentSize({kRowWidth, 0});
    }
    const int count = static_cast<int>(area.body_data.size());
    // Rounds up: 5 buttons give 1 row, 6 give (6 + 4) / 5 = 2. With 2 rows, extra is 65 and the
    // block is 108 + 65 = 173 high.
    const int rows = (count + kButtonsPerRow - 1) / kButtonsPerRow;
    const float extra = kButtonHeight * (rows - 1);
    SetContentSize({kRowWidth, kBlockHeight + extra});
    // Heights count from the bottom, so the template's children rise by the added height to stay
    // at the block's top. This runs before the title and buttons are added, as those include extra
    // in their own positions.
    for (const auto& child : GetView()->getChildren()) child->setPositionY(child->getPositionY() + extra);

    const Placeholder& title = Ph("ph_title");
    const auto title_text =
        GetView()->addChild(XUI::CreateText({title.x, title.y + extra}, title.Extent(), TextHAlignment::Center,
                                            area.title_text, 22, COLOR3B::OLIVE, TextVAlignment::Center),
                            10);
    title_text->setAnchorPoint(XUI::CENTER);
    AddName("text_map_name", title_text);

    const Placeholder& first = Ph("ph_btn");
    for (int index = 0; index < count; ++index) {
      auto& button = buttons_.emplace_back(std::make_unique<DeliveryBtnRender>());
      button->SetAnchorPoint(XUI::CENTER);
      // Index 6 in a block of two rows lands in column 1 of row 1: one button width right of the
      // first, at first.y + 65 - 65.
      button->SetPosition({first.x + kButtonWidth * (index % kButtonsPerRow),
                           first.y + extra - kButtonHeight * (index / kButtonsPerRow)});
      button->SetIndexBtn(area_index_, index + 1);
      button->GetView()->setName("btn_" + std::to_string(index + 1));
      GetView()->addChild(button->GetView());
      button->SetData(area.body_data[index]);
    }
  }

  int area_index_ = 1;
  bool built_ = false;
  std::vector<std::unique_ptr<DeliveryBtnRender>> buttons_;
};

}  // namespace

struct DeliveryView::Ui {
  ListView<DeliveryTypeRender> list;
};

DeliveryView::DeliveryView() : SubView(ViewDef("MainMap#Delivery")) {
  texture_path_list_ = {ResPath::GetMap.Atlas()};
  config_tab_ = {{"map_ui_cfg", 2}};
}

void DeliveryView::LoadCallBack() {
  ui_->list.Create(Ph("ph_list"), {.interval = 10, .gravity = ListViewGravity::Left, .zorder = 50});
}

void DeliveryView::OnFlush(const FlushParams&) {
  auto& list = ui_->list;
  list.RemoveAllItem();
  const LayoutPtr block = Ph("ph_item").record;
  int area_index = 0;
  for (const DeliveryArea& area : MapData::GetDeliveryCfg()) {
    auto render = std::make_unique<DeliveryTypeRender>();
    // The layout pointer is passed by value, so Setup moves from its own copy and one template
    // serves every area.
    render->Setup(++area_index, block);
    render->SetData(area);
    list.AddItem(std::move(render));
  }
  list.JumpToTop(true);
}

}  // namespace tavo
