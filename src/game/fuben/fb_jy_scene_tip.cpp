// The experience dungeon's panel over the scene: the kills and the experience so far beside the reward item, and at
// the end of the run the whole experience with a way out to the dungeon window. Also the row that offers a way of
// claiming the experience reward.
#include <algorithm>
#include <cmath>

#include "base/format.h"
#include "base/lookup.h"
#include "core/render_unit.h"
#include "game/common/color.h"
#include "game/common/common_strings.h"
#include "game/common/res_path.h"
#include "game/fuben/fuben_ctrl.h"
#include "game/fuben/fuben_strings.h"
#include "game/fuben/fuben_views.h"
#include "game/item/base_cell.h"
#include "game/item/item_data.h"
#include "game/role/role_data.h"
#include "gameui/view/alert.h"
#include "gameui/widgets/number_bar.h"
#include "gameui/xui.h"
#include "manager/config_manager.h"

namespace tavo {
namespace {

constexpr size_t kExpFuben = 4;  // the fifth dungeon of the material table
constexpr int kDigitZ = 300;
constexpr int kCellZ = 103;
constexpr int kClaimEffect = 23;

const FubenZongGuanTable::Row* ExpRow() { return FindAt(Config(FubenZongGuanCfg).fubens, kExpFuben); }

// The whole run's experience item of the role's rebirth circle; the last one past the table's end.
std::optional<Award> CircleAward() {
  const FubenZongGuanTable::Row* row = ExpRow();
  if (!row || row->award.empty()) return std::nullopt;
  const int64_t circle = RoleData::Instance().GetAttr(OBJ_ATTR::ACTOR_CIRCLE);
  const size_t at = static_cast<size_t>(std::clamp<int64_t>(circle, 0, std::ssize(row->award) - 1));
  return row->award[at];
}

void MakeDigits(NumberBar& bar, const NodePtr& parent, Vec2 at) {
  bar.Create(at - Vec2{100, 20}, {200, 40}, ResPath::GetScene("zdl_y_"));
  bar.SetGravity(NumberBarGravity::Center);
  bar.SetSpace(-8);
  bar.GetNumberBar()->setCascadeColorEnabled(true);
  bar.GetNumberBar()->setColor(COLOR3B::GREEN);
  parent->addChild(bar.GetView(), kDigitZ);
}

class CLFBSceneTopTipRender : public Render<JyProgress> {
 public:
  NumberBar digits;
  BaseCell cell;

 private:
  void CreateChildCallBack() override {
    SetShown("img_num_exp", true);
    const NodePtr exp = Get("img_num_exp");
    MakeDigits(digits, GetView(), exp->getPosition() + Vec2{35 + 100, -25 + 20});
    cell.PlaceAt(Ph("ph_item_cell"), kCellZ);
    if (const std::optional<Award> award = CircleAward()) {
      cell.SetItem(award->id, 1);
      cell.SetBindIconVisible(award->bind != 0);
    }
  }
  void OnFlush(const JyProgress& info) override {
    const FubenZongGuanTable::Row* row = ExpRow();
    const int most = row ? row->monsterMaxCount : 0;
    SetRichText("rich_kill_num", Format("{wordcolor;1eff00;%s}{wordcolor;FFCC00;/%s}", info.monster, most), 24);
    const std::optional<Award> award = CircleAward();
    digits.SetNumber(FbJySceneTip::EarnedExp(award ? award->count : 0, most, info.monster));
  }
};

class CLFBSceneEndTipRender : public BaseRender {
 public:
  NumberBar digits;

 private:
  void CreateChildCallBack() override {
    const NodePtr title = Get("img_title");
    MakeDigits(digits, GetView(), title->getPosition() + Vec2{-20, -150});
    const std::optional<Award> award = CircleAward();
    digits.SetNumber(award ? award->count : 0);
    OnClick("btn_close", [] { ViewDef("FubenCLSceneTip").Close(); });
    OnClick("btn_lingqu_exp", [] {
      const FubenZongGuanTable::Row* row = ExpRow();
      FubenCtrl::OutFubenReq(row ? row->fbid : 0);
      ViewDef("Dungeon#Experience").Open();
      ViewDef("FubenCLSceneTip").Close();
    });
  }
};

}  // namespace

struct FbJySceneTip::Ui {
  CLFBSceneTopTipRender top;
  CLFBSceneEndTipRender end;
};

FbJySceneTip::FbJySceneTip() : BaseView(ViewDef("FubenCLSceneTip")) {
  config_tab_ = {{"itemtip_ui_cfg", 13}};
  texture_path_list_ = {ResPath::GetFuben.Atlas()};
  is_async_load_ = false;
  not_action_ = true;
}

FbJySceneTip::~FbJySceneTip() = default;

void FbJySceneTip::ShowEXPFubenTip(std::string_view mode, std::optional<JyProgress> info) {
  FbJySceneTip* tip = Find();
  if (!tip) return;
  ViewNode& node = ViewDef("FubenCLSceneTip");
  if (!tip->HasRecord()) node.Open();
  if (mode == "exit") return tip->ShowEnd();
  if (mode == "open") return static_cast<void>(node.Open());
  if (mode == "update" && info) tip->Update(*info);
}

void FbJySceneTip::LoadCallBack() {
  // The panel's layout is a screen of the design's height, its count along the top edge: on a taller screen it
  // keeps to the top, where the count stays clear of the role's name in the middle of the scene.
  const float room = HandleRenderUnit().GetSize().height - GetView()->getContentSize().height;
  SetRootNodeOffPos({0, std::max(room, 0.f) / 2}, true);
  const NodePtr container = Get("layout_jy_fuben_lingqu");
  ui_->top.SetUiConfig(Ph("ph_top_tip_item").record, true);
  container->addChild(ui_->top.GetView());
  ui_->top.SetAnchorPoint(XUI::CENTER);
  ui_->top.SetPosition({280, 560});
  ui_->end.SetUiConfig(Ph("ph_jyfb_end").record, true);
  container->addChild(ui_->end.GetView());
  ui_->end.SetAnchorPoint(XUI::CENTER);
  ui_->end.SetPosition({280, 300});
  SetDefultShow();
  Update({.monster = 0});
}

void FbJySceneTip::OpenCallBack() {
  if (!HasRecord()) return;
  SetDefultShow();
  Update({.monster = 0});
}

void FbJySceneTip::Update(const JyProgress& info) {
  if (HasRecord()) ui_->top.SetData(info);
}

// A table without a monster count earns nothing to show rather than dividing by it.
int64_t FbJySceneTip::EarnedExp(int64_t whole_run, int monsters, int killed) {
  if (monsters <= 0) return 0;
  return static_cast<int64_t>(std::floor(static_cast<double>(whole_run) / monsters * killed));
}

bool FbJySceneTip::HasRecord() const { return IsLoaded() && ui_->top.IsUiCreated(); }

bool FbJySceneTip::ShowsEnd() const { return HasRecord() && ui_->end.GetView()->isVisible(); }

// The result takes touches; the count lets them through to the scene.
void FbJySceneTip::ShowEnd() {
  if (!HasRecord()) return;
  GetRootNode()->setTouchEnabled(true);
  ui_->end.SetVisible(true);
  ui_->top.SetVisible(false);
}

void FbJySceneTip::SetDefultShow() {
  GetRootNode()->setTouchEnabled(false);
  ui_->end.SetVisible(false);
  ui_->top.SetVisible(true);
}

// --- The reward choice row

FbAwardSelecRender::FbAwardSelecRender(std::function<void(int index)> claim) : claim_(std::move(claim)) {}
FbAwardSelecRender::~FbAwardSelecRender() = default;

void FbAwardSelecRender::CreateChildCallBack() {
  Get("btn_lingqu")->setPositionX(95);
  Get("img_gold")->setPositionX(50);
  OnClick("btn_lingqu", [this] { OnClickClaim(); });
}

void FbAwardSelecRender::OnClickClaim() {
  if (!GetData()) return;
  const FbAwardSelect& row = *GetData();
  if (RoleData::Instance().GetAttr(OBJ_ATTR::ACTOR_GOLD) >= row.gold) {
    if (claim_) claim_(row.index);
    return;
  }
  if (!alert_) {
    alert_ = std::make_unique<Alert>(Language::Common::RechargeAlertText, [] { ViewDef("ZsVip#Recharge").Open(); });
    alert_->SetOkString(Language::Common::BtnRechargeText);
  }
  alert_->Open();
}

void FbAwardSelecRender::OnFlush(const FbAwardSelect& row) {
  SetText("lbl_exp_num", ItemData::GetItemConfig(row.id).name + ":" + std::to_string(row.exp_num));
  SetImage("img_times", ResPath::GetFuben("img_times_" + std::to_string(row.index)));
  // Only the third way glows; a row that is given another way loses the glow.
  if (row.index == 3 && !effect_) {
    const NodePtr button = Get("btn_lingqu");
    effect_ = RenderUnit::CreateEffect(kClaimEffect, button, {.position = button->getContentSize().Center()});
  } else if (row.index != 3 && effect_) {
    effect_->removeFromParent();
    effect_ = nullptr;
  }
  const bool paid = row.gold > 0;
  SetText("lbl_lingqu_tip", paid ? std::to_string(row.gold) : Language::Fuben::Free);
  SetShown("img_gold", paid);
}

}  // namespace tavo
