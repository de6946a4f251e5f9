/*
 * Plays the draw as a rolling reel and fills the window's texts, list and button from
 * GiftTreasureData. A press locks the button and sends the request; the answer comes back as
 * DATA_CHANGE, and OnDataChange starts the roll when it carries a new entry. From then on Step and
 * OnRowMoved take turns: Step sends every row one slot down, and OnRowMoved, once all rows have
 * landed, either starts the next step or stops with the drawn entry in the third slot. The roll's
 * state is kept in Ui, and ResetRoll clears it after a stop and after a close, so that the next
 * roll starts afresh.
 */
#include "game/gift_treasure/gift_treasure_view.h"

#include <cmath>

#include "base/clock.h"
#include "base/format.h"
#include "base/log.h"
#include "config/client_global_cfg.h"
#include "config/welfare_cfg.h"
#include "engine/action.h"
#include "engine/widgets/x_layout.h"
#include "engine/widgets/x_rich_text.h"
#include "game/chongzhi/chongzhi_data.h"
#include "game/common/color.h"
#include "game/common/common_data_manager.h"
#include "game/common/res_path.h"
#include "game/common/view_def.h"
#include "game/gift_treasure/gift_treasure_ctrl.h"
#include "game/gift_treasure/gift_treasure_strings.h"
#include "game/other/other_data.h"
#include "game/role/role_data.h"
#include "game/role/role_strings.h"
#include "game/sysmsg/sys_msg_ctrl.h"
#include "gameui/view/desc_tip.h"
#include "gameui/widgets/base_render.h"
#include "gameui/widgets/list_view.h"
#include "gameui/xui.h"
#include "manager/audio_manager.h"
#include "manager/config_manager.h"

namespace tavo {
namespace {

namespace GT = Language::GiftTreasure;

// One row more than the area has slots: the extra row waits below the area until a step brings it
// back on top.
constexpr int kRows = 6;
constexpr int kSlots = 5;
// The roll must have lasted longer than this, by NOW_TIME, before the drawn entry is put in and a
// stop is looked for.
constexpr double kInsertAfter = 2;
// The duration of a step whose `j` lies past the configured list, as when one duration is
// configured and OnRowMoved sets `j` to 3.
constexpr double kMissingStep = 0.2;
// Stands in for the attribute type of an entry without attributes, for both the icon and the
// length of the name.
constexpr int kNoAttr = 6;
// Compared with size(), which counts bytes: in UTF-8, six Chinese characters take 18 and keep the
// icon at full size, a seventh shrinks it to 0.7.
constexpr size_t kLongName = 18;

void PlayOpenClose() {
  if (AudioManager* audio = AudioManager::Find()) audio->PlayOpenCloseUiEffect();
}

// A pool entry: its first attribute line, its icon and the badge of a day's own entry.
class ItemRender : public Render<GiftTreasureEntry> {
  void OnFlush(const GiftTreasureEntry& entry) override {
    const auto rows = RoleData::FormatRoleAttrStr(entry.attrs);
    SetText("lbl_attr", rows.empty() ? std::string() : rows.front().value_str);
    // A row that showed a variant before takes the plain background back.
    if (FindNode("img_bg")) {
      SetImage("img_bg", entry.effect_id > 0 ? ResPath::GetGiftTreasure(Format("gift_treasure_bg_%d", entry.effect_id))
                                             : ResPath::GetCommon("img9_row"));
    }
    const int type = entry.attrs.empty() ? kNoAttr : static_cast<int>(entry.attrs.front().type);
    SetImage("img_attr", ResPath::GetGiftTreasure(Format("attr_%d", type)));
    SetShown("img_attr", true);
    const bool long_name = Language::Role::BuffAttrName(static_cast<GAME_ATTRIBUTE_TYPE>(type)).size() > kLongName;
    Get("img_attr")->setScale(long_name ? 0.7f : 1);
    // Rows are reused for one entry after another, so the badge is made once, at the first entry
    // that needs it, and after that only shown or hidden.
    if (entry.openday > 0 && !badge_) {
      // Turned, the badge stays inside its row, so that none shows over the roll from a row below the area.
      const Size size = GetView()->getContentSize();
      badge_ = GetView()->addChild(
          XUI::CreateImageView({size.width - 26, size.height - 26}, ResPath::GetGiftTreasure("gift_treasure_6")), 20);
      badge_->setRotation(44);
    }
    if (badge_) badge_->setVisible(entry.openday > 0);
  }
  // A row that the current set leaves without an entry stands empty: neither the layout's icon nor an earlier
  // entry's attribute names one.
  void OnFlushEmpty() override {
    SetText("lbl_attr", "");
    SetShown("img_attr", false);
    if (FindNode("img_bg")) SetImage("img_bg", ResPath::GetCommon("img9_row"));
    if (badge_) badge_->setVisible(false);
  }
  NodePtr CreateSelectEffect() override {
    NodePtr frame = RowFrame(ResPath::GetCommon("img9_285"), {8, 8});
    // Drawn at 30, above the badge at 20.
    return frame ? GetView()->addChild(frame, 30) : nullptr;
  }

  NodeRef<> badge_;
};

const KuiZengTable& Pool() { return Config(KuiZengConfig); }

// Never empty: OnRowMoved limits `j` to the size of this list, and a size of 0 would make Step
// read before its first element.
std::vector<double> Durations() {
  const auto& steps = Config(CLIENT_GAME_GLOBAL_CFG).gift_treasure_action;
  return steps.empty() ? std::vector<double>{0.1} : steps;
}

}  // namespace

struct GiftTreasureView::Ui {
  std::vector<std::unique_ptr<ItemRender>> reel;
  std::vector<float> ends;                      // where each row's last move ends
  std::vector<const GiftTreasureEntry*> shown;  // the current set
  ListView<ItemRender> drawn;
  float height = 0;  // of the roll area
  float row = 0;
  // The roll.
  int drawn_id = 1;
  // Position in Durations(), from 1. Each landed row adds one, so a step can advance it by up to
  // six.
  int j = 1;
  // Rows landed since the roll began; a multiple of kRows means that the whole reel is at rest.
  int moves = 0;
  // Set by the first Step of a roll and kept to its end, so OnRowMoved may read it whenever
  // `rolling` is true.
  std::optional<double> start;
  bool inserted = false;
  bool rolling = false;
};

GiftTreasureView::GiftTreasureView() : BaseView(ViewDef("GiftTreasure")) {
  config_tab_ = {{"gift_treasure_ui_cfg", 1}};
  texture_path_list_ = {ResPath::GetGiftTreasure.Atlas()};
  SetModal(true);
  SetBackRenderTexture(true);
}

GiftTreasureView::~GiftTreasureView() = default;

void GiftTreasureView::LoadCallBack() {
  ResetRoll();
  const Placeholder& area = Ph("ph_roll");
  // The clip hides the row below the area and the one entering from above. The placeholder gives
  // its centre, hence the half sizes.
  const auto clip = XUI::CreateLayout({area.x - area.w / 2, area.y - area.h / 2}, {area.w, area.h});
  clip->setAnchorPoint({0, 0});
  clip->setPosition({area.x - area.w / 2, area.y - area.h / 2});
  clip->setClippingEnabled(true);
  area.parent->addChild(clip, area.zorder);
  AddName("layout_roll", clip);
  ui_->height = area.h;
  // With an area 500 high a row is 100, and the six rows start at 400, 300, 200, 100, 0 and -100.
  ui_->row = area.h / kSlots;
  const LayoutPtr& item = Ph("ph_roll_item").record;
  for (int k = 0; k < kRows; ++k) {
    auto render = std::make_unique<ItemRender>();
    render->SetUiConfig(item, true);
    render->SetIndex(k);
    render->SetIsUseStepCalc(false);
    clip->addChild(render->GetView());
    // Five slots from the top down, the sixth one slot below the area.
    render->SetPosition({0, ui_->height - ui_->row * static_cast<float>(k + 1)});
    ui_->ends.push_back(render->GetView()->getPosition().y);
    ui_->reel.push_back(std::move(render));
  }
  ui_->drawn.Create(Ph("ph_drawn_list"), {.row = Ph("ph_roll_item").record, .interval = 3});
  ui_->drawn.SetEmptyText(Language::GiftTreasure::NoneDrawn);
  // Goes through the numbered buttons up to the first number that the layout lacks; only 1 and 2
  // get an action.
  for (int k = 1; FindNode(Format("layout_btn_%d", k)); ++k) {
    const std::string name = Format("layout_btn_%d", k);
    if (k == 1) OnClick(name, [] { ViewDef("ZsVip#Recharge").Open(); });
    if (k == 2) {
      const auto button = Get<XLayout>(name);
      button->setTouchEnabled(true);
      OnClick(name, [this] { PressDraw(); });
    }
  }
  OnClick("btn_tips", [] { DescTip::Instance().SetContent(GT::Rules, GT::RulesTitle); });
  AddEvent(GiftTreasureData::Instance(), GiftTreasureData::DATA_CHANGE, [this] { OnDataChange(); });
}

void GiftTreasureView::OpenCallBack() { PlayOpenClose(); }

// Closing may cut a step short, so each row is put where its move would have ended. Left between
// two slots, the rows would miss the slot test in OnRowMoved in later rolls, and the reel could
// not stop.
void GiftTreasureView::CloseCallBack() {
  PlayOpenClose();
  for (size_t k = 0; k < ui_->reel.size(); ++k) {
    ui_->reel[k]->GetView()->stopAllActions();
    ui_->reel[k]->SetPosition({0, ui_->ends[k]});
  }
  ResetRoll();
}

void GiftTreasureView::ResetRoll() {
  ui_->drawn_id = 1;
  ui_->j = 1;
  ui_->moves = 0;
  ui_->start.reset();
  ui_->inserted = false;
  ui_->rolling = false;
}

// Lays the day's set out from the first row down and takes away the frame left by an earlier roll.
// Entries past the sixth are not shown here; rows past the end of the set are emptied.
void GiftTreasureView::ShowIndexCallBack(int) {
  ui_->shown = GiftTreasureData::ShownSet(OtherData::GetOpenServerDays());
  for (int k = 0; k < kRows; ++k) {
    ItemRender& render = *ui_->reel[static_cast<size_t>(k)];
    if (k < std::ssize(ui_->shown)) {
      render.SetData(*ui_->shown[static_cast<size_t>(k)]);
    } else {
      render.ClearData();
    }
    render.SetSelect(false);
  }
  Flush();
}

// Taking the added entry clears it in the data, so a later change that adds nothing does not roll
// for it again. With the window closed the entry is taken too, and the next opening shows it
// without a roll.
void GiftTreasureView::OnDataChange() {
  GiftTreasureData& data = GiftTreasureData::Instance();
  const int added = data.TakeAddIndex();
  if (added > 0 && IsOpen() && IsLoaded() && !ui_->rolling) {
    // An id that no pool row has would never stop the reel: the list refreshes without it.
    if (!GiftTreasureData::EntryByIndx(added)) {
      Log("gift treasure: the drawn entry {} is in no row of the pool", added);
    } else {
      // The window shows the new entry and counts when the roll stops on it.
      ui_->drawn_id = added;
      ui_->rolling = true;
      return Step();
    }
  }
  if (IsOpen()) Flush();
}

// Moves the whole reel down by one slot. The row below the area is first put one slot above it, so
// that it slides in at the top with its new entry.
void GiftTreasureView::Step() {
  if (!ui_->start) ui_->start = NOW_TIME;
  const std::vector<double> durations = Durations();
  const double seconds = ui_->j <= std::ssize(durations) ? durations[static_cast<size_t>(ui_->j - 1)] : kMissingStep;
  const double elapsed = NOW_TIME - *ui_->start;
  for (auto& render : ui_->reel) {
    render->SetSelect(false);
    const float y = render->GetView()->getPosition().y;
    // The 1 is slack for float positions: with rows of 100 the limit is -99, so the row at -100
    // goes back on top and the one at 0 stays.
    if (y >= 1 - ui_->row) continue;
    // The row under the area comes back on top with the next entry.
    render->SetPosition({0, ui_->height});
    std::optional<GiftTreasureEntry> next;
    // The rows stand one slot apart, so one of them wraps in each step, and the first to wrap
    // after the wait carries the drawn entry. `inserted` keeps later ones on the normal sequence.
    if (!ui_->inserted && elapsed > kInsertAfter) {
      if (const GiftTreasureEntry* won = GiftTreasureData::EntryByIndx(ui_->drawn_id)) next = *won;
      ui_->inserted = true;
    } else {
      // The row reads on in the pool six places further: one holding indx 3 asks for position 9.
      // Past the end of the pool it returns to its own place in the day's set, and if the set is
      // shorter than that, to the set's first entry.
      const int indx = render->GetData() ? render->GetData()->indx : 0;
      const int row = render->GetIndex() + 1;
      if (const GiftTreasureEntry* after = GiftTreasureData::Entry(indx + kRows)) {
        next = *after;
      } else if (row <= std::ssize(ui_->shown)) {
        next = *ui_->shown[static_cast<size_t>(row - 1)];
      } else if (!ui_->shown.empty()) {
        next = *ui_->shown.front();
      }
    }
    render->SetData(next);
  }
  // The callback may run after the window object is gone, so it tests this before it touches
  // `this`.
  const Lifetime alive = GetLifetime();
  for (size_t k = 0; k < ui_->reel.size(); ++k) {
    ItemRender* render = ui_->reel[k].get();
    const Vec2 to = render->GetView()->getPosition() - Vec2{0, ui_->row};
    ui_->ends[k] = to.y;
    render->GetView()->runAction(Sequence(MoveTo(seconds, to), Call([this, alive] {
                                            if (!alive.expired()) OnRowMoved();
                                          })));
  }
}

// Runs once for each row, so six times a step; only the sixth call decides how the roll goes on.
// Calls that come after a close or a stop are dropped.
void GiftTreasureView::OnRowMoved() {
  if (!IsOpen() || !IsLoaded() || !ui_->rolling) return;
  // With ten durations the steps use the 1st, the 7th and then the 10th; with seven or fewer, the
  // last one from the second step on.
  ui_->j = std::min<int>(ui_->j + 1, static_cast<int>(Durations().size()));
  if (++ui_->moves % kRows != 0) return;
  if (NOW_TIME - *ui_->start <= kInsertAfter) return Step();
  // Looks for the drawn entry in the three upper slots. Put in on top, it lands in slot 1, and two
  // more steps bring it to slot 3, the middle of the five. Found lower down or not at all, it
  // leaves the reel rolling.
  for (auto& render : ui_->reel) {
    if (!render->GetData() || render->GetData()->indx != ui_->drawn_id) continue;
    const float y = render->GetView()->getPosition().y;
    for (int slot = 1; slot <= 3; ++slot) {
      if (std::abs(y - (ui_->height - ui_->row * static_cast<float>(slot))) > 1) continue;
      if (slot == 3) {
        render->SetSelect(true);
        ResetRoll();
        return Flush();
      }
      // The last two steps have durations of their own: the third one from slot 1 to 2, the first
      // one from slot 2 to 3.
      ui_->j = slot == 1 ? 3 : 1;
      return Step();
    }
  }
  Step();
}

// The button stays locked until the next OnFlush, which for a draw that rolls comes when the reel
// stops. A press that gets here while it is locked sends nothing.
void GiftTreasureView::PressDraw() {
  const auto button = Get<XLayout>("layout_btn_2");
  if (!button->isTouchEnabled()) return SysMsgCtrl::FloatingLabel(GT::Drawing);
  XUI::SetLayoutImgsGrey(button, true);
  button->setTouchEnabled(false);
  GiftTreasureCtrl::SendGiftTreasureReq();
}

void GiftTreasureView::OnFlush(const FlushParams&) {
  const GiftTreasureData& data = GiftTreasureData::Instance();
  const double rate = ChongzhiData::GetRechargeRate();
  // Gold to money: at a rate of 10, 500 gold shows as 50. Without a usable rate it shows 0 instead
  // of dividing by zero.
  const auto money = [rate](int64_t gold) { return rate > 0 ? static_cast<double>(gold) / rate : 0.0; };
  const auto& list = data.GetAttrList();
  const size_t drawn = list ? list->size() : 0;
  std::string heading = Format("{image;%s}", ResPath::GetGiftTreasure("gift_treasure_3"));
  // One image for each digit: 12 drawn entries give the images for 1 and 2.
  for (const char digit : std::to_string(drawn)) {
    heading += Format("{image;%s}", ResPath::GetGiftTreasure("gift_treasure_num_" + std::string(1, digit)));
  }
  heading += Format("{image;%s}", ResPath::GetGiftTreasure("gift_treasure_4"));
  SetRichText("rich_heading", heading);
  const std::string orn = Format("{image;%s}", ResPath::GetCommon("orn_100"));
  const OtherData* other = OtherData::Find();
  SetRichText("rich_desc",
              Format(GT::PerDraw, orn, COLORSTR::GREEN, money(Pool().payMoney)) +
                  Format(GT::Charged, orn, COLORSTR::GREEN, money(other ? other->GetChargeGoldSum() : 0)) +
                  Format(GT::TimesLeft, orn, COLORSTR::GREEN, data.GetTimes()),
              22, COLOR3B::OLIVE);
  std::vector<GiftTreasureEntry> rows;
  if (list) {
    // An id without a pool entry gets no row, yet the number in the heading counts it.
    for (const int id : *list) {
      if (const GiftTreasureEntry* entry = GiftTreasureData::Entry(id)) rows.push_back(*entry);
    }
  }
  ui_->drawn.SetDataList(std::move(rows));
  const auto button = Get<XLayout>("layout_btn_2");
  // This also releases the lock that PressDraw set, provided a draw is still possible.
  const bool can = data.CanDraw();
  XUI::SetLayoutImgsGrey(button, !can);
  button->setTouchEnabled(can);
}

}  // namespace tavo
