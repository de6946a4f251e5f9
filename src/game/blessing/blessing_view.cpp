// The blessing window, the prayer page and the share list.
#include "base/format.h"
#include "core/render_unit.h"
#include "engine/animate_sprite.h"
#include "game/blessing/blessing_ctrl.h"
#include "game/blessing/blessing_strings.h"
#include "game/blessing/blessing_views.h"
#include "game/common/color.h"
#include "game/common/res_path.h"
#include "game/common/tip_def.h"
#include "game/item/base_cell.h"
#include "game/role/role_data.h"
#include "game/society/society_data.h"
#include "gameui/tools/rich_text_util.h"
#include "gameui/view/alert.h"
#include "gameui/view/desc_tip.h"
#include "gameui/widgets/list_view.h"
#include "gameui/widgets/number_bar.h"
#include "gameui/widgets/tabbar.h"
#include "gameui/xui.h"
#include "manager/audio_manager.h"

namespace tavo {
namespace {

constexpr char kFortuneTab[] = "BlessingView#Fortune";
constexpr char kBlessingTab[] = "BlessingView#Blessing";
constexpr int kCellItem = 22;

// Maps the 1-based tab index to its page: 1 is the fortune, any other value the prayers. The tab
// bar itself counts from 0, hence the shifts by one in this class.
ViewNode& TabDef(int index) { return ViewDef(index == 1 ? kFortuneTab : kBlessingTab); }

int64_t Gold() { return RoleData::Find() ? RoleData::Instance().GetAttr(OBJ_ATTR::ACTOR_GOLD) : 0; }

}  // namespace

// --- The window

struct BlessingView::Ui {
  Tabbar tabbar;
};

BlessingView::BlessingView() : BaseView(ViewDef("BlessingView")) {
  UseCommonFrame(ResPath::GetWord("word_blessing"));
  SetBackRenderTexture(true);
  config_tab_.push_back({"blessing_ui_cfg", 1});
}

BlessingView::~BlessingView() = default;

void BlessingView::LoadCallBack() {
  const Placeholder& spot = Ph("ph_tabbar");
  ui_->tabbar.CreateWithNameList(
      Get("layout_comon_bg"), {spot.x, spot.y + 60}, {TabDef(1).name, TabDef(2).name},
      [this](int position) { TabSelectCellBack(position + 1); },
      {.is_vertical = true, .path = ResPath::GetCommon("toggle_110"), .font_size = 25, .text_offset = {2, 12}});
  // The window shows one page at a time; its tabs stand hidden.
  ui_->tabbar.SetToggleVisible(0, false);
  ui_->tabbar.SetToggleVisible(1, false);
  AddEvent(BlessingData::Instance(), BlessingData::BLESSING_NUM, [this] { TabbarRemind(); });
  // Gold and VIP grade are role attributes, and the dot depends on whether gold covers the next
  // prayer, so it is worked out again at any attribute change.
  Bind(RoleData::ROLE_ATTR_CHANGE, [this](const AttrChange&) { TabbarRemind(); });
}

void BlessingView::ShowIndexCallBack(int) { Flush(); }

void BlessingView::OnFlush(const FlushParams&) {
  // The tab bar follows whichever page is open. Should both count as open, the second line wins
  // and the prayer tab ends up selected.
  if (TabDef(1).IsOpen()) ui_->tabbar.ChangeToIndex(0);
  if (TabDef(2).IsOpen()) ui_->tabbar.ChangeToIndex(1);
  TabbarRemind();
}

// The dots live in the view and not in Ui, so they are reset here by hand.
void BlessingView::ReleaseCallBack() { dots_ = {}; }

// Only opens the page's own view definition; OnFlush is what moves the tab bar to match it.
void BlessingView::TabSelectCellBack(int index) { TabDef(index).Open(); }

void BlessingView::TabbarRemind() {
  // Stored before the load check, so TabHasDot answers correctly even while there are no widgets
  // to paint. The fortune tab's entry is always false.
  dots_ = {false, BlessingData::RemindBlessing() > 0};
  if (!IsLoaded()) return;
  for (int position = 0; position < 2; ++position) ui_->tabbar.SetRemindByIndex(position, dots_[position]);
}

// --- The prayer page

struct MakeVowView::Ui {
  NumberBar kind_1_num;
  NumberBar kind_2_num;
  std::unique_ptr<BaseCell> cell;
  std::unique_ptr<Alert> alert;
  // Holds the effect handles for as long as the page's widgets exist.
  std::vector<std::shared_ptr<AnimateSprite>> effects;
};

MakeVowView::MakeVowView() : SubView(ViewDef(kBlessingTab)) {
  config_tab_ = {{"blessing_ui_cfg", 3}};
  texture_path_list_ = {"res/xui/blessing.png"};
}

MakeVowView::~MakeVowView() = default;

void MakeVowView::LoadCallBack() {
  const std::string digits = ResPath::GetCommon("num_116_");
  ui_->kind_1_num.Create(Ph("ph_yb_num"), digits);
  ui_->kind_2_num.Create(Ph("ph_lv_num"), digits);
  for (NumberBar* bar : {&ui_->kind_1_num, &ui_->kind_2_num}) bar->SetSpace(0);

  Placeholder spot = Ph("ph_com_cell");
  // The placeholder is copied, so the shift moves this cell alone and leaves the layout's record
  // as it is.
  spot.x -= 10;
  ui_->cell = std::make_unique<BaseCell>(spot);
  ui_->cell->GetView()->setScale(0.4f);
  ui_->cell->SetItemTipFrom(EquipTip::FROM_NORMAL);
  ui_->cell->SetData(ItemDataWrapper{.item_id = kCellItem, .num = 1, .is_bind = 0});

  const NodePtr layout = Get("layout_blessing");
  for (const auto& [effect, at] : {std::pair{1133, Vec2{238, 370}}, std::pair{1134, Vec2{685, 310}}}) {
    ui_->effects.push_back(RenderUnit::CreateEffect(effect, layout, {.position = at, .zorder = 10}));
  }

  // The yb widgets belong to kind 1 and the lv widgets to kind 2; both question buttons open the
  // same help text.
  OnClick("btn_yb_bless", [this] { OnClickBless(1); });
  OnClick("btn_lv_bless", [this] { OnClickBless(2); });
  OnClick("btn_yb_ques", [this] { OnBlessQues(); });
  OnClick("btn_lv_ques", [this] { OnBlessQues(); });
  for (const char* name : {"rich_remind_time", "rich_remind_time_1"}) XUI::RichTextSetCenter(Get<XRichText>(name));
  AddEvent(BlessingData::Instance(), BlessingData::BLESSING_NUM);
}

void MakeVowView::ShowIndexCallBack(int) { Flush(); }

void MakeVowView::ReleaseCallBack() {}

void MakeVowView::OnFlush(const FlushParams&) {
  ui_->kind_1_num.SetNumber(BlessingData::GetCritNumRemind(1));
  ui_->kind_2_num.SetNumber(BlessingData::GetCritNumRemind(2));

  const int64_t gold = Gold();
  // Gold that exactly equals the price still counts as enough and shows green.
  const auto cost_color = [gold](int64_t cost) { return cost <= gold ? COLOR3B::GREEN : COLOR3B::RED; };
  // Without cost rows NextCost returns nothing, and the zeroed default makes the page show a gain
  // and a price of 0.
  const BlessCost kind_1 = BlessingData::NextCost(1).value_or(BlessCost{});
  const BlessCost kind_2 = BlessingData::NextCost(2).value_or(BlessCost{});
  SetText("lbl_get_yb", std::to_string(kind_1.get_num));
  SetText("lbl_comsume_yb", std::to_string(kind_1.consume), cost_color(kind_1.consume));
  SetText("lbl_get_yb_1", Language::Blessing::GainTimes + std::to_string(kind_2.get_num));
  SetText("lbl_comsume_yb_1", std::to_string(kind_2.consume), cost_color(kind_2.consume));

  const std::array<int, 2> marks = BlessingData::RemindTimes();
  const int all = BlessingData::GetAllNum();
  const struct {
    const char* flag;
    const char* button;
    const char* left;
  } kinds[] = {{"img_blesss_flag_1", "btn_yb_bless", "rich_remind_time"},
               {"img_blesss_flag_2", "btn_lv_bless", "rich_remind_time_1"}};
  // Kinds count from 1 while the names and marks are arrays from 0, hence kind - 1.
  for (int kind = 1; kind <= 2; ++kind) {
    const auto& names = kinds[kind - 1];
    const int used = BlessingData::UsedOf(kind);
    // Asks about the coming prayer, not the last one: with a mark of 3 the flag shows at 0, 1 and
    // 2 used and disappears at 3.
    SetShown(names.flag, used + 1 <= marks[kind - 1]);
    SetText(names.button, Language::Blessing::BtnTitle[used == 0 ? 0 : 1]);
    const int left = all - used;
    // With an allowance of 5, 2 used gives a green 3/5 and 5 used a red 0/5. The arguments must
    // keep the order colour, prayers left, allowance that the text expects.
    const std::string markup = Format(Language::Blessing::RemindNum, left > 0 ? "55ff00" : "ff0000", left, all);
    SetRichText(names.left, markup, 18, Rgb(0x9c9181));
  }
}

void MakeVowView::OnClickBless(int kind) {
  // The request's msg_id is the kind plus one, so kind 1 sends 2 and kind 2 sends 3. The counts do
  // not change here; they move when the server's answer reaches SetMakeVowData and fires
  // BLESSING_NUM.
  if (BlessingData::IsNumHave(kind)) return BlessingCtrl::SendBlessData(kind + 1);
  // Built the first time the allowance is found used up, then reused by both kinds. Its callback
  // opens the page the text offers.
  if (!ui_->alert) {
    ui_->alert = std::make_unique<Alert>(Language::Blessing::NotNumTips, [] { ViewDef("Experiment#YongZhe").Open(); });
    ui_->alert->SetShowCheckBox(false);
  }
  ui_->alert->Open();
}

void MakeVowView::OnBlessQues() { DescTip::Instance().SetContent(Language::Blessing::BlessDetail); }

// --- The share list

struct SharelistView::Ui {
  ListView<ShareRender> list;
};

SharelistView::SharelistView() {
  SetModal(true);
  config_tab_ = {{"blessing_ui_cfg", 4}};
  texture_path_list_ = {"res/xui/bag.png", "res/xui/blessing.png"};
}

SharelistView::~SharelistView() = default;

void SharelistView::LoadCallBack() {
  ui_->list.Create(Ph("ph_fx_list"), {.row = Ph("ph_fx_item").record, .interval = 5});
  // Shares can arrive while the list is closed. They then only gather in BlessingData, and
  // ShowIndexCallBack draws them at the next opening.
  AddEvent(BlessingData::Instance(), BlessingData::SHARE_DATA, [this] {
    if (IsOpen() && IsLoaded()) Flush();
  });
}

void SharelistView::ShowIndexCallBack(int) { Flush(); }

void SharelistView::OnFlush(const FlushParams&) {
  const std::deque<BlessingShare>& shares = BlessingData::Instance().GetShareData();
  // The shares are kept in a deque and the list takes a vector, so they are copied over in order
  // of the deque.
  ui_->list.SetDataList(std::vector<BlessingShare>(shares.begin(), shares.end()));
  ui_->list.JumpToTop();
}

// Shares not accepted are dropped with the list, and the server hears that it closed.
void SharelistView::CloseCallBack() {
  // InitShareData fires no event, so emptying the shares does not flush the list that is just
  // closing. The server is told of the close even when no share was left.
  if (BlessingData* data = BlessingData::Find()) data->InitShareData();
  BlessingCtrl::SendFortune(4);
}

void SharelistView::ShareRender::CreateChildCallBack() {
  OnClick("btn_accept", [this] { OnAccept(); });
}

void SharelistView::ShareRender::OnFlush(const BlessingShare& share) {
  // A share carries only a name, so the friend is looked up by it; the result is empty for a
  // stranger or without society data.
  const std::optional<RelationRecord> friend_info = BlessingData::GetHyInfo(share.share_name);
  // Someone who is no friend has no sex to tell: the head of the first kind stands in.
  SetImage("img_head", ResPath::GetBlessing("img_sex_" + std::to_string(friend_info ? friend_info->sex : 0)));
  SetText("lbl_role_name", share.share_name);
  const int level = share.fortune_lv;
  // The level of a share is stored as received, unlike the player's own fortune, which is clamped.
  // It is therefore checked before it indexes the five names: 4 reads the last one, while 5 or -1
  // leaves the label without a name.
  const bool known = level >= 0 && level < static_cast<int>(std::size(Language::Blessing::FortuneType));
  SetText("lbl_tole_guild",
          std::string(Language::Blessing::FortuneLine) + (known ? Language::Blessing::FortuneType[level] : ""));
}

void SharelistView::ShareRender::OnAccept() {
  const std::optional<BlessingShare>& share = GetData();
  if (!share) return;
  // Copied out because share refers to the row's own data, and RemoveData below fires SHARE_DATA,
  // which refills the list and may replace that data.
  const int id = share->share_id;
  // The 0 only fills the role_id parameter, which SendFortune puts into the request for type 2
  // alone.
  BlessingCtrl::SendFortune(3, 0, id);
  // Must stay last: its event flushes the open list, so the row should not be touched afterwards.
  BlessingData::Instance().RemoveData(id);
}

}  // namespace tavo
