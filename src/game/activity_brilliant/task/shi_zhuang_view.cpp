/*
 * Shows one of several reward sets at a time and lets the player claim it with points. The chosen
 * index drives everything: SetSelectCallBack stores it, and FlushFashionShowView then redraws the
 * price, the points, the preview and the item cells from the configuration entry of that index. A
 * refresh from the act's data takes the same path, so the choice survives it. The claim button
 * sends the index to the server and is enabled only while the points cover the price.
 */
#include "game/activity_brilliant/task/shi_zhuang_view.h"

#include "base/format.h"
#include "engine/widgets/x_button.h"
#include "engine/widgets/x_rich_text.h"
#include "game/activity_brilliant/act_id.h"
#include "game/activity_brilliant/act_query_kit.h"
#include "game/activity_brilliant/activity_brilliant_ctrl.h"
#include "game/activity_brilliant/activity_brilliant_data.h"
#include "game/activity_brilliant/charge/activity_charge_queries.h"
#include "game/activity_brilliant/task/task_pages_strings.h"
#include "game/common/color.h"
#include "game/common/res_path.h"
#include "game/common/view_def.h"
#include "game/item/base_cell.h"
#include "game/item/item_data.h"
#include "game/role/role_data.h"
#include "game/widgets/showcase.h"
#include "gameui/widgets/number_bar.h"
#include "gameui/xui.h"
#include "protocolcommon/obj_attr.h"

namespace tavo {
namespace {

namespace Text = Language::ActivityBrilliant::TaskPages;

constexpr float kCellGap = 15;

const Value& Config() { return ActQuery::ConfigOf(ActNum(ACT_ID::SHIZ)); }

}  // namespace

struct ShiZhuangView::Ui {
  Showcase show;
  NumberBar price;
  std::array<ActBaseCell, kSets> cells;
  // Set once the cells have been placed, since FlushFashionRewards runs at every refresh and
  // selection.
  bool cells_made = false;
};

ShiZhuangView::ShiZhuangView(ActivityBrilliantView& window, NodePtr panel, int act_id)
    : ActBaseView(window, std::move(panel), act_id), ui_(std::make_unique<Ui>()) {
  LoadView();
}

ShiZhuangView::~ShiZhuangView() = default;

// Sets are numbered from 1, as in the button names and the request.
int64_t ShiZhuangView::Need(int i) { return ActQuery::At(Config()["params"], i).AsInt64(); }

int64_t ShiZhuangView::Have() {
  return ActivityBrilliantData::GetActData(ActNum(ACT_ID::SHIZ))["spare_szxb_num"].AsInt64();
}

void ShiZhuangView::InitView() {
  if (const Placeholder* spot = FindPh("ph_eff")) ui_->show.Create(*spot, {.zorder = 100});
  if (const auto button = FindNode<Widget>("btn_xb_toxunbao")) {
    button->setTouchEnabled(true);
    button->addClickEventListener([this] {
      ViewDef("Explore").Open();
      ActivityBrilliantCtrl::CloseView(ActId());
    });
  }
  if (const auto button = FindNode<Widget>("btn_xb_reward")) {
    button->setTouchEnabled(true);
    // Reads select_index_ at the moment of the click, so the request names the set chosen then and
    // not the one chosen when the handler was made.
    button->addClickEventListener([this] { ActivityBrilliantCtrl::ActivityReq(4, ACT_ID::SHIZ, select_index_); });
    XUI::AddRemingTip(button);
  }
  // i is captured by value because each button must keep its own number after the loop has moved
  // on.
  for (int i = 1; i <= kSets; ++i) OnClick("btn_" + std::to_string(i), [this, i] { SetSelectCallBack(i); });
  if (const Placeholder* spot = FindPh("ph_xunbao_times")) {
    ui_->price.Create(*spot, ResPath::GetActivityBrilliant("act_11_num_"), NumberBarGravity::Center);
    ui_->price.SetSpace(-8);
    ui_->price.GetView()->setLocalZOrder(300);
  }
  // Has to come last: it redraws the page at once and so uses the preview and the number bar
  // created above.
  SetSelectCallBack(1);
}

// Takes a set number from 1 to kSets. The index is stored before the redraw, which reads it; a
// missing button or frame leaves the frame where it was and does not stop the redraw.
void ShiZhuangView::SetSelectCallBack(int i) {
  select_index_ = i;
  const NodePtr button = FindNode("btn_" + std::to_string(i));
  if (const NodePtr frame = FindNode("img_select"); frame && button) frame->setPosition(button->getPosition());
  FlushFashionShowView();
}

void ShiZhuangView::RefreshView(const Value&) { FlushFashionShowView(); }

void ShiZhuangView::FlushFashionShowView() {
  const int64_t need = Need(select_index_);
  const int64_t have = Have();
  // Exact points are enough: 100 held against a price of 100 enables the button, 99 does not.
  const bool enough = need <= have;
  SetRichText("rich_xunbao_times", Format(Text::Text34, enough ? COLORSTR::GREEN : COLORSTR::RED, have, need), 20,
              COLOR3B::GREEN);
  if (const auto rich = FindNode<XRichText>("rich_xunbao_times")) XUI::RichTextSetCenter(rich);
  ui_->price.SetNumber(need);
  if (const auto button = FindNode<XButton>("btn_xb_reward")) {
    button->setEnabled(enough);
    XUI::UpdateReimd(button, enough);
  }
  FlusEff();
  FlushFashionRewards();
  const Value& sets = Config()["award"];
  // A set with no table in the configuration loses its button, so it cannot be picked by a click.
  for (int k = 1; k <= kSets; ++k) SetShown("btn_" + std::to_string(k), ActQuery::At(sets, k).IsTable());
}

void ShiZhuangView::FlusEff() {
  const Value& show = ActQuery::At(Config()["show"], select_index_);
  // Clears the last preview first, because the new set may be of the other kind, an effect after a
  // dressed role or the reverse.
  ui_->show.Hide();
  // A missing type counts as 1, the plain effect; any other value dresses the role.
  const int type = show["effect_type"].IsNull() ? 1 : show["effect_type"].AsInt();
  if (type == 1) {
    return ui_->show.ShowEffect(show["effect_id"].IsNull() ? kDefaultEffect : show["effect_id"].AsInt());
  }
  const Value& model = show["role_model_effect"];
  const int sex = static_cast<int>(RoleData::Instance().GetAttr(OBJ_ATTR::ACTOR_SEX));
  // The body depends on the role's sex, and entries count from 1 while the attribute is used from
  // 0: a value of 0 takes entry 1, and 1 takes entry 2. Weapon and wing are the same for both.
  ui_->show.ShowRole({.body = ActQuery::At(model["yifu_model"], sex + 1).AsInt(),
                      .weapon = model["wuqi_model"].AsInt(),
                      .wing = model["wing_model"].AsInt()});
}

// Up to three cells side by side, 15 apart, centred in the placeholder.
void ShiZhuangView::FlushFashionRewards() {
  const Placeholder* spot = FindPh("ph_award_list");
  if (!spot) return;
  if (!ui_->cells_made) {
    for (ActBaseCell& cell : ui_->cells) cell.PlaceAt(*spot, 300);
    ui_->cells_made = true;
  }
  const std::vector<const Value*> rows = ActQuery::EntriesOf(ActQuery::At(Config()["award"], select_index_));
  // Items beyond the third are not shown, as there are only kSets cells to hold them.
  const int shown = static_cast<int>(std::min<size_t>(rows.size(), kSets));
  // Three cells take three sizes plus two gaps, 30 in all; one cell takes no gap. The max keeps an
  // empty set from counting -1 gaps.
  const float width =
      static_cast<float>(shown) * BaseCell::SIZE + static_cast<float>(std::max(shown - 1, 0)) * kCellGap;
  // Runs over every cell, not just those needed, so that cells left from a longer set are hidden.
  for (int k = 0; k < kSets; ++k) {
    ActBaseCell& cell = ui_->cells[static_cast<size_t>(k)];
    cell.GetView()->setVisible(k < shown);
    if (k >= shown) continue;
    // ActAwards takes a list, so the single row is wrapped in an array of one.
    const std::vector<Award> award = ActAwards(Value::Array({*rows[static_cast<size_t>(k)]}));
    cell.SetData(award.empty() ? std::nullopt : ItemData::InitItemDataByCfg(award.front()));
    // The row starts half its width left of the placeholder's point, and each cell moves on by one
    // size and one gap. A lone cell therefore starts half a cell to the left.
    cell.SetPosition(
        {spot->x - width / 2 + static_cast<float>(k) * (BaseCell::SIZE + kCellGap), spot->y - BaseCell::SIZE / 2});
  }
}

}  // namespace tavo
