/*
 * Turns the configured exchange lists into rows for the role and shows one tab of them beside the
 * points held. OpenCallBack builds the rows of both tabs; OnFlush hands the chosen tab's rows to
 * the list, whose renderer reads points and counts from the store. A row finds its limits, its
 * counts and its request by its position, so the rows must stay in the configuration's order,
 * unfiltered. Tabs count from 1, while the tab bar and the row arrays count from 0.
 */
#include "game/activity_brilliant/canbaoge/act_canbao_duihuan_view.h"

#include "base/format.h"
#include "engine/widgets/x_button.h"
#include "engine/widgets/x_rich_text.h"
#include "game/activity_brilliant/act_query_kit.h"
#include "game/activity_brilliant/activity_brilliant_ctrl.h"
#include "game/activity_brilliant/activity_brilliant_strings.h"
#include "game/activity_brilliant/shop/activity_shop_queries.h"
#include "game/common/color.h"
#include "game/common/res_path.h"
#include "game/item/base_cell.h"
#include "game/item/item_data.h"
#include "game/jifenequipment/jifenequipment_ctrl.h"
#include "game/role/role_data.h"
#include "game/widgets/record_list.h"
#include "gameui/widgets/list_view.h"
#include "gameui/widgets/tabbar.h"
#include "gameui/xui.h"
#include "manager/audio_manager.h"

namespace tavo {
namespace {

namespace Text = Language::ActivityBrilliant;

constexpr int kCuriosityItem = 3989;
constexpr int kSecretItem = 3990;
constexpr float kHalf = 0.5F;
constexpr char kReachedColor[] = "dc143c";

void PlayOpenClose() {
  if (AudioManager* audio = AudioManager::Find()) audio->PlayOpenCloseUiEffect();
}

const Value& Config() { return ActQuery::ConfigOf(ActNum(ACT_ID::CBG)); }
// In these helpers tab 2 means secret, and every other value falls to curiosity.
const char* ListOf(int tab) { return tab == 2 ? "secretExchange" : "curiositiesExchange"; }
int PointItem(int tab) { return tab == 2 ? kSecretItem : kCuriosityItem; }
int64_t Held(int tab) { return ActShopQueries::GetCanbaogeData()[tab == 2 ? "mw_sorce" : "qz_sorce"].AsInt64(); }

// Points are drawn as an ordinary item cell, without background and at half size, to serve as the
// icon of a price or a balance.
void HalfCell(BaseCell& cell, int item_id) {
  cell.SetCellBgVis(false);
  cell.SetData(ItemDataWrapper{.item_id = item_id, .num = 1});
  cell.SetScale(kHalf);
}

class ActExchangeItemRender : public Render<CanbaoExchangeRow> {
  void CreateChildCallBack() override {
    cell_.PlaceAt(Ph("ph_item"));
    price_.PlaceAt(Ph("ph_cell"));
    OnClick("btn_item_duihuan", [this] { OnClickExchangeHandler(); });
  }

  void OnFlush(const CanbaoExchangeRow& row) override {
    if (!ActivityBrilliantData::GetActCfgByIndex(ACT_ID::CBG)) return;
    SetText("txt_name", ItemData::GetItemName(row.item_id));
    cell_.SetData(ItemDataWrapper{.item_id = row.item_id, .num = 1, .is_bind = row.is_bind});
    SetText("txt_desc", std::to_string(row.score));
    // Cleared first, since a limit of 0 writes no line below and the node could still hold the
    // text of the row it showed before.
    SetRichText("rich_person_num", "");
    SetRichText("rich_qf_num", "");
    // Points equal to the price are enough: 120 held enables a price of 120 but not one of 121.
    if (auto button = FindNode<XButton>("btn_item_duihuan")) button->setEnabled(Held(row.index) >= row.score);
    HalfCell(price_, PointItem(row.index));
    // At counts from 1 and the store's count lists from 0, so the first list row uses entry 1 here
    // and position 0 below.
    const Value& limits = ActQuery::At(Config()[ListOf(row.index)], GetIndex() + 1);
    const Value& data = ActShopQueries::GetCanbaogeData();
    const bool secret = row.index == 2;
    const auto position = static_cast<size_t>(GetIndex());
    const int mine = data[secret ? "mw_mine_lingqu_num_list" : "qz_mine_lingqu_num_list"][position].AsInt();
    const int all = data[secret ? "mw_qf_lingqu_num_list" : "qz_qf_lingqu_num_list"][position].AsInt();
    if (const int limit = limits["personLimit"].AsInt(); limit > 0) {
      SetRichText("rich_person_num", ActCanbaoDuihuanView::LimitText(Text::ExcTip2, mine, limit), 18);
    }
    if (const int limit = limits["systemLimit"].AsInt(); limit > 0) {
      SetRichText("rich_qf_num", ActCanbaoDuihuanView::LimitText(Text::ExcTip, all, limit), 18);
    }
    for (const char* name : {"rich_person_num", "rich_qf_num"}) {
      if (auto rich = FindNode<XRichText>(name)) XUI::RichTextSetCenter(rich);
    }
  }

  NodePtr CreateSelectEffect() override { return nullptr; }

  void OnClickExchangeHandler() {
    const auto& row = GetData();
    if (!row) return;
    // The request names the row by its position from 1, not by its id, and its last number tells
    // the lists apart: 5 for secret, 4 for curiosity.
    ActivityBrilliantCtrl::ActivityReq(4, ACT_ID::CBG, GetIndex() + 1, row->index == 2 ? 5 : 4);
  }

  BaseCell cell_;
  BaseCell price_;
};

}  // namespace

struct ActCanbaoDuihuanView::Ui {
  Tabbar tabs;
  BaseCell qz_cell;
  BaseCell mw_cell;
  RecordList records;
  ListView<ActExchangeItemRender> list;
  std::vector<CanbaoExchangeRow> rows[2];
};

ActCanbaoDuihuanView::ActCanbaoDuihuanView() : BaseView(ViewDef("ActCanbaogeDuiHuan")) {
  config_tab_ = {{"common_ui_cfg", 1}, {"canbao_duihuan_ui_cfg", 1}, {"common_ui_cfg", 2}};
  texture_path_list_ = {"res/xui/jifenequipment.png"};
  title_img_path_ = ResPath::GetCanbaoge("duihuan_title");
  SetBackRenderTexture(true);
  def_index_ = 1;
}

ActCanbaoDuihuanView::~ActCanbaoDuihuanView() = default;

// Awards are nested by profession and then by sex, both counted from 1, while sex arrives from 0:
// profession 2 with sex 1 reads award[2][2]. When that entry is no table, award[1][1] stands in.
// Each configured entry yields one row, which keeps the positions equal to the configuration's.
std::vector<CanbaoExchangeRow> ActCanbaoDuihuanView::RowsOf(int tab, int prof, int sex) {
  std::vector<CanbaoExchangeRow> rows;
  for (const Value* row : ActQuery::EntriesOf(Config()[ListOf(tab)])) {
    const Value& awards = (*row)["award"];
    const Value* chosen = &ActQuery::At(ActQuery::At(awards, prof), sex + 1);
    if (!chosen->IsTable()) chosen = &ActQuery::At(ActQuery::At(awards, 1), 1);
    rows.push_back({.index = tab,
                    .item_id = (*chosen)["id"].AsInt(),
                    .num = (*chosen)["count"].AsInt64(),
                    .is_bind = (*chosen)["bind"].AsInt(),
                    .score = (*row)["score"].AsInt64(),
                    .id = (*row)["id"].AsInt()});
  }
  return rows;
}

std::string ActCanbaoDuihuanView::LimitText(const char* caption, int count, int limit) {
  return std::string(caption) + Format(Text::NumTip, count >= limit ? kReachedColor : COLORSTR::GREEN, count, limit);
}

void ActCanbaoDuihuanView::LoadCallBack() {
  JiFenEquipmentCtrl::SendGetFullScaleAnnouncementInfReq();
  if (const Placeholder* spot = FindPh("ph_tabbar")) {
    // The tab bar reports positions from 0, while the window's indices start at 1.
    ui_->tabs.CreateWithNameList(*spot, {Text::CanbaogeTabGroup[0], Text::CanbaogeTabGroup[1]},
                                 [this](int position) { ChangeToIndex(position + 1); },
                                 {.path = ResPath::GetCommon("toggle_121"), .space_interval = 5});
  }
  ui_->qz_cell.PlaceAt(Ph("ph_qz_cell"));
  HalfCell(ui_->qz_cell, kCuriosityItem);
  ui_->mw_cell.PlaceAt(Ph("ph_mw_cell"));
  HalfCell(ui_->mw_cell, kSecretItem);
  if (const Placeholder* spot = FindPh("ph_txt_item_list")) ui_->records.Create(*spot, {.font_size = 18});
  ui_->records.SetFormatter([](const RecordRow& record) {
    return RecordList::NameMarkAndWords(record.Field(0), Text::Text25) +
           ItemData::GetItemNameRich(static_cast<int>(record.Int(1)), 18);
  });
  const Placeholder* row = FindPh("ph_list_item");
  // The list needs both its area and the row template; if either is missing it is not created,
  // which OnFlush checks before filling it.
  if (const Placeholder* spot = FindPh("ph_item_list"); spot && row) {
    ui_->list.Create(*spot, {.row = row->record, .interval = 5});
  }
}

void ActCanbaoDuihuanView::OpenCallBack() {
  PlayOpenClose();
  const RoleData& role = RoleData::Instance();
  const int prof = static_cast<int>(role.GetAttr(OBJ_ATTR::ACTOR_PROF));
  const int sex = static_cast<int>(role.GetAttr(OBJ_ATTR::ACTOR_SEX));
  // Profession and sex are read at each opening and the rows kept, so a flush need not walk the
  // configuration again.
  for (int tab = 1; tab <= 2; ++tab) ui_->rows[tab - 1] = RowsOf(tab, prof, sex);
}

void ActCanbaoDuihuanView::ShowIndexCallBack(int index) {
  // An index outside the two tabs is held to the nearer one: 0 shows curiosity and 5 shows secret.
  ui_->tabs.ChangeToIndex(std::clamp(index, 1, 2) - 1);
  Flush();
}

void ActCanbaoDuihuanView::OnFlush(const FlushParams&) {
  const Value& data = ActShopQueries::GetCanbaogeData();
  SetText("lbl_qz_num", std::to_string(data["qz_sorce"].AsInt64()));
  SetText("lbl_mw_num", std::to_string(data["mw_sorce"].AsInt64()));
  const int tab = std::clamp(GetShowIndex(), 1, 2);
  if (ui_->list.IsCreated()) {
    ui_->list.SetDataList(ui_->rows[tab - 1]);
    ui_->list.JumpToTop();
  }
  ui_->records.SetText(data["duihuan_record"].AsString());
}

void ActCanbaoDuihuanView::CloseCallBack() {
  PlayOpenClose();
  // The default index and the tab bar go back to curiosity together, so that they agree at the
  // next opening.
  def_index_ = 1;
  ui_->tabs.ChangeToIndex(0);
}

}  // namespace tavo
