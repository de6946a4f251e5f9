// The experience boss page of the boss hall.
#include "game/newly_boss/wild_boss/jinyan_boss_view.h"

#include "base/clock.h"
#include "base/format.h"
#include "base/log.h"
#include "base/lookup.h"
#include "base/time_util.h"
#include "base/timer_quest.h"
#include "game/activity_brilliant/activity_brilliant_data.h"
#include "game/bag/bag_data.h"
#include "game/boss/boss_ctrl.h"
#include "game/common/res_path.h"
#include "game/guaji/guaji_ctrl.h"
#include "game/newly_boss/boss_page_kit.h"
#include "game/newly_boss/newly_boss_strings.h"
#include "game/role/role_data.h"
#include "game/sysmsg/sys_msg_ctrl.h"
#include "gameui/tools/rich_text_util.h"
#include "gameui/widgets/grid_scroll.h"
#include "gameui/xui.h"
#include "manager/config_manager.h"

namespace tavo {
namespace {

// LayerWindow stops collecting at this many layers, and once the window is full it drops the first
// to admit the next layer.
constexpr int kWindow = 4;

int RoleCircle() { return static_cast<int>(RoleData::Instance().GetAttr(OBJ_ATTR::ACTOR_CIRCLE)); }

// The empty list is static so that a missing table still yields a reference that outlives the
// call. Layer::cfg points into this vector, so such pointers hold only as long as the loaded table
// stays in place.
const std::vector<DiGongExpBossTable::Layer>& Layers() {
  static const std::vector<DiGongExpBossTable::Layer> kNone;
  const auto table = FindConfig(DiGongExpBossCfg);
  return table ? table->layers : kNone;
}

class ItemRender : public Render<JinyanBossView::Layer> {
 public:
  ~ItemRender() override = default;

 private:
  void CreateChildCallBack() override { Get("img_bg")->setLocalZOrder(0); }

  void OnFlush(const JinyanBossView::Layer& layer) override {
    const bool unlocked = layer.cfg->circle <= RoleCircle();
    if (unlocked) {
      SetText("lbl_name", layer.cfg->name, Str2C3b("dab70e"));
    } else {
      SetText("lbl_name", Format("%s%s", layer.cfg->circle, Language::Boss::Text_22), COLOR3B::RED);
    }
    // Only the circle decides here. A layer that the circle allows but that lies beyond the next
    // one still takes clicks, and OnList turns it back.
    SetEventEnabled(unlocked);
    SetShown("img_1", unlocked);
    // Read from the record on each draw, so flushing a cell without new data is enough to update
    // its badge. With old_layer 3, layers 1 to 3 get boss_28 and layer 4 gets boss_28_2.
    const bool passed = BossData::GetJinyanBossData().old_layer >= layer.index;
    SetImage("img_1", ResPath::GetBoss(passed ? "boss_28" : "boss_28_2"));
    // A cell is also redrawn with the same layer whenever the record arrives, so the picture is
    // replaced only when the number differs. Layer numbers start at 1, so the initial 0 makes the
    // first draw build one.
    if (picture_ != layer.index) {
      picture_ = layer.index;
      if (picture_node_) picture_node_->removeFromParent();
      picture_node_ = GetView()->addChild(
          XUI::CreateImageView({95, 70}, ResPath::GetBossIcon("jingyan_boss_" + std::to_string(layer.index))), 3);
    }
  }

  NodePtr CreateSelectEffect() override {
    // Not at (95, 69): this layout's cell is 170 x 155, and the 174 x 158 mark would hang 13 below it, cut at the
    // list's edge.
    auto mark = XUI::CreateImageView({90, 82}, ResPath::GetBoss("boss_31_2"));
    if (!mark) {
      Log("BaseRender:CreateSelectEffect fail");
      return nullptr;
    }
    return GetView()->addChild(mark, 1);
  }

  int picture_ = 0;
  NodePtr picture_node_;
};

}  // namespace

struct JinyanBossView::Ui {
  GridScroll<ItemRender> list;
  std::optional<ModelAnimate> model;
  // Created by FlushTipText the first time the button is blocked, so it may be null until then.
  std::shared_ptr<XText> tip;
  std::shared_ptr<XRichText> jie_rich;
  Handle timer;
};

JinyanBossView::JinyanBossView() : SubView(ViewDef("NewlyBossView#Wild#JinyanBoss")) {
  config_tab_ = {{"new_boss_ui_cfg", 1}};
  texture_path_list_ = {"res/xui/boss.png"};
}

JinyanBossView::~JinyanBossView() = default;

// With 10 layers and old_layer 3, start is 3 and the window is 3 to 6, unless layers 1 or 2 are
// near the role's circle. With old_layer 10, start is 7 and the window is 7 to 10. With three
// layers or fewer, start is at most 0 and all are taken.
std::vector<JinyanBossView::Layer> JinyanBossView::LayerWindow(int old_layer, int role_circle) {
  const auto& layers = Layers();
  const int count = static_cast<int>(layers.size());
  // From the passed layer, or from the last three, so that the last layers can still be reached.
  const int start = std::min(old_layer, count - 3);
  std::vector<Layer> taken;
  for (int number = 1; number <= count && static_cast<int>(taken.size()) < kWindow; ++number) {
    const auto& cfg = layers[number - 1];
    // The subtraction is done in 64 bits so that extreme circles cannot overflow an int.
    if (number >= start || std::abs(int64_t{cfg.circle} - role_circle) <= 2) taken.push_back({&cfg, number});
  }
  // Layers near the role's circle may fill the window before the next one: it stays, in place of the first.
  const int next = old_layer + 1;
  // With 10 layers, old_layer 7 and layers 1 to 4 near the role's circle, the loop ends at 1, 2,
  // 3, 4; dropping 1 and adding 8 gives 2, 3, 4, 8. The order stays ascending, since a missing
  // next layer means that the window filled up before reaching it. After the last layer there is
  // no next one to add.
  if (next <= count && !FindBy(taken, &Layer::index, next)) {
    if (static_cast<int>(taken.size()) >= kWindow) taken.erase(taken.begin());
    taken.push_back({&layers[next - 1], next});
  }
  return taken;
}

// Without a table the daily allowance counts as 0. The result is not clamped, so callers test for
// more than 0: 3 a day, 2 used and 1 extra leave 2.
int JinyanBossView::ChallengesLeft() {
  const auto table = FindConfig(DiGongExpBossCfg);
  const int per_day = table ? table->daytms : 0;
  return per_day - BossData::GetJinyanBossData().times + ActivityBrilliantData::GetExpBossExtraTimes();
}

void JinyanBossView::LoadCallBack() {
  const Placeholder& item = Ph("ph_item");
  ui_->list.Create(Ph("ph_list"),
                   {.row = item.record, .line_dis = item.w, .direction = ScrollDir::Horizontal, .zorder = 99});
  ui_->list.SetSelectCallBack([this](ItemRender& row) {
    if (row.GetData()) OnList(*row.GetData(), row.GetIndex());
  });
  BossPage::MakeModel(ui_->model, Ph("ph_boss"));
  XUI::RichTextSetCenter(Get<XRichText>("rich_2"));
  XUI::RichTextSetCenter(Get<XRichText>("rich_3"));
  SetRichText("rich_1", Language::NewlyBoss::DescTip::JinyanBossContent, 20);
  // The buttons must be numbered from 1 without a gap, as the first missing name ends the loop.
  // Only btn_1 does anything when clicked.
  for (int number = 1; FindNode("btn_" + std::to_string(number)); ++number) {
    OnClick("btn_" + std::to_string(number), [this, number] {
      if (number == 1) OnBtn();
    });
  }
  // The record redraws the chosen layer's details and the badges of the layers shown; which layers show waits for
  // the next show.
  AddEvent(BossData::Instance(), BossData::JINYAN_BOSS_REFRESH, [this] {
    // The record can arrive while the page is closed or not yet built, when there are no widgets
    // to redraw.
    if (!IsOpen() || !IsLoaded()) return;
    for (ItemRender* row : ui_->list.GetAllItems()) row->Flush();
    Flush();
  });
}

void JinyanBossView::OpenCallBack() {
  if (!BossData::HasJinyanBossData()) BossCtrl::SentJinyanBoss(4);
}

void JinyanBossView::ShowIndexCallBack(int) {
  // The list comes first because it sets select_data_, which Flush then draws.
  FlushList();
  Flush();
}

void JinyanBossView::FlushList() {
  const std::vector<Layer> layers = LayerWindow(BossData::GetJinyanBossData().old_layer, RoleCircle());
  ui_->list.SetDataList(layers);
  ui_->list.JumpToTop();
  const int old_layer = BossData::GetJinyanBossData().old_layer;
  int chosen = 0;
  for (size_t i = 0; i < layers.size(); ++i) {
    const Layer& layer = layers[i];
    // The last match wins, so the next layer is preferred to the passed one. With old_layer 3 and
    // a window of 3 to 6, layer 4 is chosen if the role's circle allows it, else layer 3; if
    // neither is open, the first cell stays chosen.
    if (layer.cfg->circle <= RoleCircle() && (layer.index == old_layer + 1 || layer.index == old_layer))
      chosen = static_cast<int>(i);
  }
  // An empty window clears the selection, which OnFlush, FlushPhaseNum and OnBtn each handle.
  select_data_ = layers.empty() ? std::nullopt : std::optional(layers[chosen]);
  select_position_ = chosen;
  if (!layers.empty()) ui_->list.ChangeToIndex(chosen);
}

void JinyanBossView::OnFlush(const FlushParams&) {
  // With no selection the page draws a blank layer: model 1 stands in for the boss, the cost is
  // empty and the button takes its second caption.
  const Layer layer = select_data_.value_or(Layer{});
  static const DiGongExpBossTable::Layer kNoLayer;
  const DiGongExpBossTable::Layer& cfg = layer.cfg ? *layer.cfg : kNoLayer;
  BossPage::ShowModel(*ui_->model, Ph("ph_boss"), cfg.boss_id > 0 ? cfg.boss_id : 1, cfg.show_x, cfg.show_y);

  const int left = ChallengesLeft();
  SetRichText("rich_2",
              Format("%s：{color;%s;%s}", Language::Boss::Text_15, left > 0 ? COLORSTR::GREEN : COLORSTR::RED, left),
              20);
  XUI::RichTextSetCenter(Get<XRichText>("rich_2"));
  // Only the first cost is shown, while OnBtn checks the whole list.
  const Consume* cost = FindAt(cfg.consumes, 0);
  SetRichText(
      "rich_3",
      cost ? Format("%s：{color;%s;%s}", Language::Boss::Text_16, COLORSTR::GREEN, cost->count.value_or(0)) : "", 20);
  XUI::RichTextSetCenter(Get<XRichText>("rich_3"));
  // The same test as in OnBtn, so that the caption matches the request sent; change both together.
  const bool next = BossData::GetJinyanBossData().old_layer < layer.index;
  SetText("btn_1", next ? Language::Boss::Text_17 : Language::Boss::Text_18);
  FlushTipText();
  FlushPhaseNum();
}

// Runs from OnFlush and then from its own timer each second. The tip and the button share one
// place, and exactly one of them is visible.
void JinyanBossView::FlushTipText() {
  if (!IsOpen() || !IsLoaded()) return ui_->timer.Cancel();
  const int left = ChallengesLeft();
  const double wait = BossData::GetJinyanBossData().next_time - NOW_TIME;
  const bool blocked = left <= 0 || wait > 0;
  const auto button = Get("btn_1");
  if (blocked && !ui_->tip) {
    ui_->tip = XUI::CreateText(button->getPosition(), {250, 27}, TextHAlignment::Center, "", 22, COLOR3B::RED,
                               TextVAlignment::Center);
    ui_->tip->setAnchorPoint({0.5f, 0.5f});
    ui_->tip->setName("lbl_jinyan_tip");
    button->getParent()->addChild(ui_->tip, 99);
  }
  if (ui_->tip) ui_->tip->setVisible(blocked);
  button->setVisible(!blocked);
  if (blocked) {
    // Running out of challenges takes precedence over the wait. The tip exists here, because a
    // blocked button has just had it created above.
    ui_->tip->setString(left <= 0 ? std::string(Language::Boss::Text_19)
                                  : TimeUtil::FormatSecond(std::ceil(wait), 3) + Language::Boss::Text_20);
  }
  // The timer is needed only when waiting will free the button. A wait of 4.2 seconds gives 5 + 1
  // = 6 ticks; the extra one lets the last run find the wait over and bring the button back.
  if (left > 0 && wait > 0) {
    if (!ui_->timer)
      ui_->timer =
          GlobalTimerQuest().AddTimesTimer([this] { FlushTipText(); }, 1, static_cast<int>(std::ceil(wait)) + 1);
  } else {
    ui_->timer.Cancel();
  }
}

void JinyanBossView::FlushPhaseNum() {
  const int circle = select_data_ ? select_data_->cfg->circle : 99;
  const std::vector<std::string> paths =
      BossPage::NumeralPaths(circle, {.prefix = "num_7_", .folder = "common", .trail = "zhuan"});
  std::string markup;
  for (size_t i = 0; i < paths.size(); ++i) {
    // One image to a line makes the numeral read downwards; the last gets no line break, which
    // would add an empty line.
    markup += Format("{image;%s;}", paths[i]);
    if (i + 1 < paths.size()) markup += "\n";
  }
  const auto frame = Get("img9_bg");
  if (!ui_->jie_rich) {
    ui_->jie_rich = XUI::CreateRichText({}, {33, 150});
    ui_->jie_rich->setAnchorPoint({0.5f, 0.5f});
    ui_->jie_rich->setName("rich_jie");
    frame->addChild(ui_->jie_rich, 99);
  }
  // In Chinese numerals 25 takes three characters and 转 makes four, while 15 or 30 with 转 comes to
  // three. So 25 gets a frame 140 high with a text box of 128, and 30 gets 112 and 100.
  const bool four = circle > 20 && circle % 10 != 0;
  frame->setContentSize({54, four ? 140.0f : 112.0f});
  ui_->jie_rich->setContentSize({33, frame->getContentSize().height - 12});
  ui_->jie_rich->setPosition({27, frame->getContentSize().height / 2});
  RichTextUtil::ParseRichText(ui_->jie_rich, markup, 20, COLOR3B::WHITE);
  XUI::RichTextSetCenter(ui_->jie_rich);
  // A layer that any circle enters has no circle to show: the column would read a bare 转.
  frame->setVisible(circle > 0);
}

// With old_layer 3, layers up to 4 are accepted; a click on 5 keeps the earlier selection and
// shows a message naming layer 4.
void JinyanBossView::OnList(const Layer& layer, int index) {
  const int old_layer = BossData::GetJinyanBossData().old_layer;
  if (layer.index <= old_layer + 1) {
    select_data_ = layer;
    select_position_ = index;
    return Flush();
  }
  // Beyond the next layer: the mark goes back.
  const int back = select_data_ ? select_position_ : 0;
  // The remembered position is checked against the present list, falling back to the first cell.
  ui_->list.ChangeToIndex(back < ui_->list.GetCount() ? back : 0);
  SysMsgCtrl::FloatingTopRightText(Format(Language::Boss::Text_21, old_layer + 1));
}

void JinyanBossView::OnBtn() {
  if (!select_data_ || select_data_->cfg->consumes.empty()) return;
  // The cost is checked before auto-battle takes over, so a role that cannot pay keeps its task
  // run.
  if (!BagData::CheckConsumesCount2(select_data_->cfg->consumes, true)) return;
  // The layer's copy is fought out by auto-battle: the task run waits until the role has left it.
  GuajiCtrl::TakeOverForFight();
  // A selected layer is never beyond the next one, so a number above old_layer means the next
  // layer, and request 1 needs no number. With old_layer 3, layer 4 sends request 1 and layer 2
  // sends request 2 with its number.
  if (BossData::GetJinyanBossData().old_layer < select_data_->index) {
    BossCtrl::SentJinyanBoss(1);
  } else {
    BossCtrl::SentJinyanBoss(2, select_data_->index);
  }
}

// The timer's callback holds this page, so it must not go on ticking after the page closes or is
// released.
void JinyanBossView::CloseCallBack() { ui_->timer.Cancel(); }

void JinyanBossView::ReleaseCallBack() { ui_->timer.Cancel(); }

}  // namespace tavo
