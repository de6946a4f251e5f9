// The appraisal page of the equipment window, the quality tip and the preview tip.
#include <cmath>

#include "base/format.h"
#include "base/lookup.h"
#include "core/render_unit.h"
#include "engine/action.h"
#include "engine/widgets/x_image.h"
#include "engine/widgets/x_rich_text.h"
#include "game/authenticate/authenticate_ctrl.h"
#include "game/authenticate/authenticate_strings.h"
#include "game/authenticate/authenticate_views.h"
#include "game/bag/bag_data.h"
#include "game/common/color.h"
#include "game/common/common_strings.h"
#include "game/common/res_path.h"
#include "game/common/tip_openers.h"
#include "game/equip/equip_data.h"
#include "game/item/base_cell.h"
#include "game/item/item_data.h"
#include "game/role/role_data.h"
#include "game/sysmsg/sys_msg_ctrl.h"
#include "gameui/tools/rich_text_util.h"
#include "gameui/view/desc_tip.h"
#include "gameui/widgets/fight_power_view.h"
#include "gameui/widgets/list_view.h"
#include "gameui/xui.h"
#include "manager/audio_manager.h"

namespace tavo {
namespace {

const ResPath::Folder kAppraisal{"appraisal"};
constexpr int kLoopEffect = 2109;
constexpr int kResultEffect = 218;
constexpr int kMostLocks = 4;

// Builds rich text from image tags: family num_22_ and score 42.7 give the num_22_score heading
// image, then num_22_4 and num_22_2. A negative score shows as 0.
std::string ScoreImages(const std::string& family, double score) {
  std::string text = Format("{image;%s;}", ResPath::GetCommon(family + "score"));
  for (const char digit : std::to_string(static_cast<int64_t>(std::floor(std::max(score, 0.0))))) {
    text += Format("{image;%s;}", ResPath::GetCommon(family + digit));
  }
  return text;
}

std::string StarText(int tier, int star) {
  const auto* format = FindAt(Language::Authenticate::JianDingStarTxt, tier - 1);
  return format && star > 0 ? Format(*format, star) : "";
}

// The text of a line row in its colour, or the grey blank.
void ShowLineText(BaseRender& row, const AuthenticateLineRow& line) {
  // A line without type_str is blank, whether it is unset, has no table row or has no printable
  // attributes.
  if (!line.type_str) {
    row.SetRichText("rich_attr", RichTextUtil::Colored(Language::Authenticate::EmptyLine, COLOR3B::GRAY), 20);
    row.SetText("lbl_star", "");
    return;
  }
  const Color3B color = AuthenticateData::GetAttrColor(line.pz, line.star);
  row.SetRichText("rich_attr", RichTextUtil::Colored(*line.type_str + "：" + line.value_str.value_or(""), color), 20);
  row.SetText("lbl_star", line.pz != 0 && line.star != 0 ? StarText(line.pz, line.star) : "", color);
}

}  // namespace

void FlashRow(BaseRender& row) {
  const Size size = row.GetView()->getContentSize();
  auto flash = XUI::CreateImageViewScale9({size.width / 2, size.height / 2}, size, ResPath::GetCommon("img9_292"));
  row.GetView()->addChild(flash, 5);
  flash->setOpacity(0);
  // RemoveSelf has to end the sequence; without it each flash would leave an invisible image on
  // the row.
  flash->runAction(Sequence(FadeTo(0.2, 140), FadeTo(0.3, 80), FadeTo(0.2, 140), FadeTo(0.2, 0), RemoveSelf()));
}

// Names the re-roll step a line is in, from 1 to 4. A full tier already belongs to the next step:
// tier 2 star 14 gives 1, while tier 2 star 15 and tier 3 star 14 give 2. Tier 5 stays at 4, and
// tier 1 below star 15 falls through to 1, where the row hides the badge.
int RerollTier(int tier, int star) {
  const int top = AuthenticateData::MAX_START;
  if ((tier == 1 && star >= top) || (tier == 2 && star < top)) return 1;
  if ((tier == 2 && star >= top) || (tier == 3 && star < top)) return 2;
  if ((tier == 3 && star >= top) || (tier == 4 && star < top)) return 3;
  if ((tier == 4 && star >= top) || tier == 5) return 4;
  return 1;
}

const char* RerollBadge(int tier, int star) {
  constexpr const char* kBadges[] = {"img_jing", "img_zhuo", "img_wan", "img_chuan"};
  return kBadges[RerollTier(tier, star) - 1];
}

std::vector<AuthenticateLineRow> FormatLines(const std::vector<AppraisalLine>& lines, int equip_index) {
  const AuthenticateData* data = AuthenticateData::Find();
  std::vector<AuthenticateLineRow> rows;
  // Makes kAppraisalLines rows whatever comes in, so a missing line becomes a blank row that still
  // has its index and piece.
  for (int i = 1; i <= kAppraisalLines; ++i) {
    AuthenticateLineRow row{.index = i, .equ_index = equip_index};
    if (const AppraisalLine* line = FindAt(lines, i - 1)) {
      row.pz = line->jd_type;
      row.star = line->attr_index;
      row.one_attr = *line;
      const AppraisalRow* config = data && line->attr_type != 0 && line->attr_index != 0
                                       ? data->GetOneAttrCfg(line->jd_type, line->attr_type, line->attr_index)
                                       : nullptr;
      const std::vector<AttrRow> texts = config ? RoleData::FormatRoleAttrStr(config->attrs) : std::vector<AttrRow>{};
      // Only the first attribute is shown. With none, type_str stays empty and the row counts as
      // blank.
      if (!texts.empty()) {
        row.type_str = texts.front().type_str;
        row.value_str = texts.front().value_str;
      }
    }
    rows.push_back(std::move(row));
  }
  return rows;
}

// --- The renders

// A worn piece of the list, with its position in the ten-slot table: position p holds base slot p - 1.
struct AuthEquipRow {
  ItemDataWrapper item;
  int auth_slot = 0;
};

// A row of the worn-piece list. The star count and score come from AuthenticateData by index, not
// from the piece, and the dot follows CheckOneSlot.
class AuthenticateView::EquipItem : public Render<AuthEquipRow> {
  void CreateChildCallBack() override {
    cell_.PlaceAt(Ph("ph_cell"));
    cell_.SetIsShowTips(false);
    cell_.SetEventEnabled(false);
    // Inside the row's top right corner, where the list does not clip it.
    const Size size = GetView()->getContentSize();
    XUI::AddRemingTip(GetView(), {.position = Vec2{size.width - 20, size.height - 15}});
  }
  void OnFlush(const AuthEquipRow& row) override {
    const ItemDataWrapper& item = row.item;
    const AuthenticateData& data = AuthenticateData::Instance();
    const int index = row.auth_slot;
    cell_.SetData(item);
    cell_.SetBindIconVisible(false);
    cell_.SetRightTopNumText(std::to_string(data.GetOneEquipStar(index)) + Language::Common::Xing, COLOR3B::BLUE);
    const ItemConfig& config = ItemData::GetItemConfig(item.item_id);
    SetText("lbl_equip_name", config.name, Rgb(config.color & 0xffffff));
    SetRichText("rich_score", ScoreImages("num_22_", data.GetTotalOneSlotScore(index)));
    const std::vector<AuthenticateLine>* lines = data.GetLines(index);
    XUI::UpdateReimd(GetView(), lines && data.CheckOneSlot(*lines));
  }

  BaseCell cell_;
};

// A current line with its lock and its re-roll badge. Neither changes the row itself: the lock
// goes to AuthenticateData, whose event makes the page redraw the lines, and the badge opens the
// Refine window.
class AuthenticateView::AttrTextRender : public Render<AuthenticateLineRow> {
  void CreateChildCallBack() override {
    // Frees the locks without an event. It runs for each row created, so building a row also
    // clears locks set on the others.
    AuthenticateData::Instance().InitCheck();
    // The badge's red dot is drawn at half size.
    const auto badge = Get("img_badge");
    XUI::AddRemingTip(badge);
    if (const auto dot = badge->findByName("remind_img")) dot->setScale(0.5f);
    OnClick("img_lock", [this] { OnLock(); });
    OnClick("img_badge", [this] { OnBadge(); });
  }
  NodePtr CreateSelectEffect() override { return nullptr; }
  void OnFlush(const AuthenticateLineRow& line) override {
    ShowLineText(*this, line);
    // A row can be flushed again with other data, so a blank one must hide what an earlier line
    // showed.
    if (!line.type_str) {
      SetShown("img_badge", false);
      SetShown("img_lock", false);
      SetRedDot("img_badge", false);
      return;
    }
    const bool locked = AuthenticateData::Instance().LockState()[line.index - 1] == 1;
    SetShown("img_lock", true);
    SetImage("img_lock", kAppraisal(locked ? "img_sou_1" : "img_sou_2"));
    SetImage("img_badge", kAppraisal(RerollBadge(line.pz, line.star)));
    // Tier 1 below star 15 cannot be re-rolled yet, so its badge is hidden; from tier 1 star 15 up
    // it shows.
    SetShown("img_badge", !(line.pz == 1 && line.star < AuthenticateData::MAX_START));
    SetRedDot("img_badge", AuthenticateData::Instance().CheckOneAttr(line.one_attr));
  }
  void OnLock() {
    if (!GetData() || !GetData()->type_str) return;
    AuthenticateData& data = AuthenticateData::Instance();
    const int line = GetData()->index;
    const bool locked = data.LockState()[line - 1] == 1;
    // Checked only when locking, so the limit never blocks freeing a line. With kMostLocks at 4,
    // one of the five lines stays free for the take-over.
    if (!locked && data.GetLockNum() >= kMostLocks) {
      return SysMsgCtrl::FloatingTopRightText(Language::Authenticate::JianDingLock);
    }
    data.GetIsLock(line, locked ? 1 : 2);
  }
  void OnBadge() {
    if (!GetData() || !GetData()->type_str) return;
    const AuthenticateLineRow& line = *GetData();
    AuthenticateCtrl::OpenXilian(RerollTier(line.pz, line.star), line.equ_index, line.index);
    AuthenticateData::Instance().GetAttrCheck(line.index);
  }

 public:
  // Public so that OnResult can flash the rows from the page.
  void Flash() { FlashRow(*this); }
};

// A pending line, for reading only: it has no lock and no badge.
class AuthenticateView::NewAttrRender : public Render<AuthenticateLineRow> {
  NodePtr CreateSelectEffect() override { return nullptr; }
  void OnFlush(const AuthenticateLineRow& line) override { ShowLineText(*this, line); }
};

// --- The page

struct AuthenticateView::Ui {
  ListView<EquipItem> equips;
  ListView<AttrTextRender> current;
  ListView<NewAttrRender> pending;
  BaseCell selected;
  BaseCell consume_1;
  BaseCell consume_2;
  FightPowerView score;
  std::shared_ptr<AnimateSprite> loop;
  // Kept in list order; the select callback uses it to turn a list index into an equipment index.
  std::vector<AuthEquipRow> rows;
};

AuthenticateView::AuthenticateView() : SubView(ViewDef("Equipment#AuthenticateMain#Authenticate")) {
  config_tab_ = {{"equipment_ui_cfg", 7}};
  texture_path_list_ = {kAppraisal.Atlas(), "res/xui/equipment.png"};
}

AuthenticateView::~AuthenticateView() = default;

void AuthenticateView::LoadCallBack() {
  ui_->consume_1.PlaceAt(Ph("ph_consume_1"));
  ui_->consume_2.PlaceAt(Ph("ph_consume_2"));
  const Placeholder& list_spot = Ph("ph_equip_list");
  const Placeholder& row = Ph("ph_equip_item");
  ui_->equips.Create(list_spot, {.row = row.record, .interval = 3});
  // List indices count from 0, SelectRow's rows from 1. The equipment index comes from the row,
  // because empty slots are left out: if slot 0 is empty, the first row may be index 2.
  ui_->equips.SetSelectCallBack([this](EquipItem*, int index) {
    if (const AuthEquipRow* row = FindAt(ui_->rows, index)) SelectRow(index + 1, row->auth_slot);
  });
  ui_->current.Create(Ph("ph_attr_list"), {.row = Ph("ph_attr_item").record, .interval = 4, .margin = 2});
  ui_->pending.Create(Ph("ph_new_attr_list"), {.row = Ph("ph_new_attr_item").record, .interval = 4, .margin = 2});
  ui_->current.SetIsUseStepCalc(false);
  ui_->pending.SetIsUseStepCalc(false);
  ui_->selected.PlaceAt(Ph("ph_sel_cell"));
  ui_->score.Create(Ph("ph_score"), {.show_frame = false,
                                     .word = ResPath::GetCommon("num_21_score"),
                                     .digits = ResPath::GetCommon("num_21_"),
                                     .zorder = 30});
  ui_->score.SetEffectVisible(false);
  ui_->score.SetNumber(AuthenticateData::GetTotalScore());
  const Placeholder& effect = Ph("ph_effect");
  ui_->loop = RenderUnit::CreateEffect(kLoopEffect, effect.parent.get(), {.position = effect.Position(), .zorder = 1});

  OnClick("btn_xilian", [this] { OnAction(1); });
  OnClick("btn_tihuan", [this] { OnAction(2); });
  OnClick("btn_equjd_ques", [] {
    DescTip::Instance().SetContent(Language::Authenticate::DescTip::MeridiansContent,
                                   Language::Authenticate::DescTip::MeridiansTitle);
  });
  OnClick("btn_suit_tip", [] {
    ViewDef("EquipmentSuitAttr").Open();
    ViewDef("EquipmentSuitAttr").Flush(0, "suit_type", Value(3));
  });
  OnClick("btn_attr", [] { ViewDef("PreViewTip").Open(); });

  AuthenticateData& data = AuthenticateData::Instance();
  // Shared by data and bag changes, since either can move stars, costs or red dots.
  // FlushEquipList(false) reselects the row without jumping to the top, and Flush then updates
  // costs and score.
  const auto refresh = [this] {
    if (!IsOpen()) return;
    FlushEquipList(false);
    Flush();
  };
  AddEvent(data, AuthenticateData::AUTHENTICATE_DATA_CHANGE, refresh);
  AddEvent(BagData::Instance(), BagData::BAG_ITEM_CHANGE, refresh);
  AddEvent(data, AuthenticateData::RESULT, [this](const std::vector<AuthenticateLine>&) { OnResult(); });
  // A lock changes the take-over cost and the lock icons, but not the equipment list, which is
  // left alone.
  AddEvent(data, AuthenticateData::AUTHENTICATE_LOCK, [this] {
    if (!IsOpen()) return;
    FlushConsumes();
    ui_->score.SetNumber(AuthenticateData::GetTotalScore(), true);
    FlushLines();
  });
}

void AuthenticateView::ShowIndexCallBack(int) {
  FlushEquipList(true);
  Flush();
}

void AuthenticateView::OnFlush(const FlushParams&) {
  FlushConsumes();
  ui_->score.SetNumber(AuthenticateData::GetTotalScore(), true);
}

// Puts the selection back to the first row with no piece chosen, so that slot 0 stops OnAction
// until a row is selected again.
void AuthenticateView::ReleaseCallBack() {
  select_equip_index_ = 1;
  select_equip_slot_ = 0;
  is_tihuan_ = 0;
}

// Rebuilds the rows from what is worn, skipping empty slots, then restores the selection by row
// number.
void AuthenticateView::FlushEquipList(bool to_top) {
  ui_->rows.clear();
  const EquipData& equip = EquipData::Instance();
  for (const BaseEquipCell& cell : kBaseEquipCells) {
    if (const ItemRef worn = equip.GetEquipDataBySolt(cell.equip_slot)) {
      ui_->rows.push_back({.item = *worn, .auth_slot = cell.cell_pos});
    }
  }
  ui_->equips.SetDataList(ui_->rows);
  if (to_top) ui_->equips.JumpToTop();
  if (select_equip_index_ <= std::ssize(ui_->rows)) {
    ui_->equips.SelectIndex(select_equip_index_ - 1);
  } else if (ui_->rows.empty()) {
    ui_->selected.ClearData();
    FlushLines();
  }
}

// Makes a row the shown piece. row is its place in the list and equip_index the key of its lines;
// the two can differ once a slot is empty.
void AuthenticateView::SelectRow(int row, int equip_index) {
  AuthenticateData& data = AuthenticateData::Instance();
  if (row != select_equip_index_) {
    // Locks belong to line numbers, not to a piece, so they are freed on a change of row. Each
    // call dispatches AUTHENTICATE_LOCK, whose handler redraws from select_equip_slot_, still the
    // previous piece here; the FlushLines at the end draws the new one.
    for (int line = 1; line <= kAppraisalLines; ++line) data.GetIsLock(line, 1);
  }
  select_equip_index_ = row;
  select_equip_slot_ = equip_index;
  ui_->selected.SetData(EquipData::Instance().GetEquipDataBySolt(equip_index - 1));
  ui_->selected.SetBindIconVisible(false);
  ui_->selected.SetRightTopNumText(std::to_string(data.GetOneEquipStar(equip_index)) + Language::Common::Xing,
                                   COLOR3B::BLUE);
  FlushLines();
}

void AuthenticateView::FlushLines() {
  const AuthenticateData& data = AuthenticateData::Instance();
  // Slot 0 means no piece is chosen; the null then gives empty lists and FormatLines fills both
  // sides with blank rows.
  const std::vector<AuthenticateLine>* lines = select_equip_slot_ ? data.GetLines(select_equip_slot_) : nullptr;
  const auto [current, pending] = AuthenticateData::GetDothData(lines ? *lines : std::vector<AuthenticateLine>{});
  ui_->current.SetDataList(FormatLines(current, select_equip_slot_));
  ui_->pending.SetDataList(FormatLines(pending, select_equip_slot_));
  // Summed like GetTotalOneSlotScore, which reads only current lines and so cannot serve the
  // pending side. Lines without stars are left out, because GetTotalOneArrtScore would read their
  // zero fields as 1.
  const auto score = [&data](const std::vector<AppraisalLine>& side) {
    double sum = 0;
    for (const AppraisalLine& line : side) {
      if (AuthenticateData::GetOneAttrStar(line) > 0) sum += data.GetTotalOneArrtScore(line);
    }
    return sum;
  };
  SetRichText("rich_score_left", ScoreImages("num_22_", score(current)));
  SetRichText("rich_score_right", ScoreImages("num_22_", score(pending)));
  XUI::RichTextSetCenter(Get<XRichText>("rich_score_left"));
  XUI::RichTextSetCenter(Get<XRichText>("rich_score_right"));
}

void AuthenticateView::FlushConsumes() {
  const BagData& bag = BagData::Instance();
  // Shows held against needed, green from the exact amount up: 2/2 is green, 1/2 red.
  const auto held_needed = [&bag](BaseCell& cell, int id, int64_t need) {
    const auto held = static_cast<int64_t>(bag.GetItemNumInBagById(id));
    cell.SetItem(id, 1);
    cell.SetBindIconVisible(false);
    cell.SetRightBottomText(Format("%d/%d", held, need), held >= need ? COLOR3B::GREEN : COLOR3B::RED);
  };
  held_needed(ui_->consume_1, AuthenticateData::CONSUME_ID, kAppraisalItemCount);
  const int locks = std::min(AuthenticateData::Instance().GetLockNum(), kMostLocks);
  // No cost is found for 0 locks, so the second cell is emptied and shows the lock icon instead.
  const auto cost = AuthenticateData::GetConsumesByLockNum(locks);
  if (cost && !cost->empty()) {
    held_needed(ui_->consume_2, cost->front().id, cost->front().count.value_or(0));
    ui_->consume_2.SetLockIconVisible(false);
  } else {
    ui_->consume_2.ClearData();
    ui_->consume_2.SetLockIconVisible(true);
  }
}

// Action 1 asks for a new appraisal, action 2 takes over the pending lines. Both check the cost
// here first and stop with the tip for the missing amount.
void AuthenticateView::OnAction(int action) {
  if (select_equip_slot_ == 0) return;  // nothing worn to appraise
  // OnResult reads this when the answer comes, to tell a take-over from an appraisal.
  is_tihuan_ = action;
  AuthenticateData& data = AuthenticateData::Instance();
  const int locks = std::min(data.GetLockNum(), kMostLocks);
  std::optional<std::pair<int, int64_t>> need;
  if (action == 1) {
    need = {AuthenticateData::CONSUME_ID, kAppraisalItemCount};
  } else if (const auto cost = AuthenticateData::GetConsumesByLockNum(locks); cost && !cost->empty()) {
    need = {cost->front().id, cost->front().count.value_or(0)};
  }
  if (need) {
    const auto held = static_cast<int64_t>(BagData::Instance().GetItemNumInBagById(need->first));
    // Asks for the shortfall only: 3 held of 5 needed gives 2.
    if (held < need->second) return Tips::OpenGetNewStuffTip(need->first, need->second - held);
  }
  // The request wants the base slot, so index 1 goes out as 0.
  const int slot = select_equip_slot_ - 1;
  // Holds the slot by value and reads the locks when it runs, because the alert may call it after
  // this method has returned and the selection or the locks have moved on.
  const auto send = [slot] {
    const auto& locks_now = AuthenticateData::Instance().LockState();
    AuthenticateCtrl::SendAuthenticateReq(2, slot, 1, std::nullopt, std::nullopt,
                                          std::vector<int>(locks_now.begin(), locks_now.end()));
  };
  if (action == 1) {
    const auto& flags = data.LockState();
    return AuthenticateCtrl::SendAuthenticateReq(1, slot, 1, std::nullopt, std::nullopt,
                                                 std::vector<int>(flags.begin(), flags.end()));
  }
  const std::vector<AuthenticateLine>* lines = data.GetLines(select_equip_slot_);
  const auto [current, pending] = AuthenticateData::GetDothData(lines ? *lines : std::vector<AuthenticateLine>{});
  const std::vector<AuthenticateLineRow> rows = FormatLines(pending, select_equip_slot_);
  // Formatted rather than just counted, since pending records can exist with their fields at 0 or
  // without a table row.
  if (std::ranges::none_of(rows, [](const AuthenticateLineRow& row) { return row.type_str.has_value(); })) {
    return SysMsgCtrl::FloatingTopRightText(Language::Authenticate::NothingToTake);
  }
  bool loses_good_line = false;
  for (int i = 0; i < std::ssize(current); ++i) {
    // A line is worth the warning when it is unlocked and has at least 15 stars, so tier 1 star 15
    // is and tier 1 star 14 is not.
    if (i < kAppraisalLines && data.LockState()[i] == 0 &&
        AuthenticateData::GetOneAttrStar(current[i]) >= AuthenticateData::MAX_START) {
      loses_good_line = true;
    }
  }
  if (!loses_good_line) return send();
  Tips::OpenAlert(Language::Authenticate::Text_3, send, {}, Language::Common::Confirm, Language::Common::Cancel);
}

void AuthenticateView::OnResult() {
  // The handler can still be registered while the page is closed, so it checks before touching its
  // rows.
  if (!IsOpen() || !IsLoaded()) return;
  if (is_tihuan_ == 2) {
    for (int i = 0; i < ui_->current.GetCount(); ++i) {
      if (auto* row = ui_->current.GetItemAt(i)) row->Flash();
    }
    return;
  }
  // A result that arrives while the re-roll window is open plays no appraisal effect on the page.
  if (ViewDef("Refine").IsOpen()) return;
  const Placeholder& spot = Ph("ph_effect");
  RenderUnit::PlayEffectOnce(kResultEffect, spot.parent.get(), {.position = spot.Position(), .loops = 1});
}

// --- The quality tip

struct AuthenticateTipView::Ui {
  BaseCell cell;
};

AuthenticateTipView::AuthenticateTipView() {
  config_tab_ = {{"equipment_ui_cfg", 13}};
  is_modal_ = true;
  is_any_click_close_ = true;
}

// Must run before Open, since ShowIndexCallBack draws from equip_.
void AuthenticateTipView::SetData(const ItemDataWrapper& equip) { equip_ = equip; }

void AuthenticateTipView::LoadCallBack() { ui_->cell.PlaceAt(Ph("ph_cell")); }

void AuthenticateTipView::ShowIndexCallBack(int) {
  ui_->cell.SetData(equip_);
  // The piece's quality is that of its best line.
  int quality = 0;
  for (const AppraisalLine& line : equip_ ? equip_->jian_ding : std::vector<AppraisalLine>{}) {
    quality = std::max(quality, line.jd_type);
  }
  // Quality starts with the name for tier 0, so the tier indexes it without the - 1 used for
  // JianDingStarTxt.
  const auto* name = FindAt(Language::Authenticate::Quality, quality);
  SetText("lbl_quality", Format(Language::Authenticate::QualityMark, name ? *name : ""), COLOR3B::RED);
}

void AuthenticateTipView::OpenCallBack() { AudioManager::Instance().PlayOpenCloseUiEffect(); }

void AuthenticateTipView::CloseCallBack() {
  AudioManager::Instance().PlayOpenCloseUiEffect();
  if (IsLoaded()) SetText("lbl_quality", "");
  // Drops the piece so that a later opening without SetData does not show it.
  equip_.reset();
}

// --- The preview tip

class PreviewAttrTip::AttrItem : public Render<AppraisalPreview> {
  NodePtr CreateSelectEffect() override { return nullptr; }
  void OnFlush(const AppraisalPreview& row) override {
    SetText("lbl_name", row.arrt_name, COLOR3B::RED);
    SetText("lbl_value", row.arrt_value, COLOR3B::RED);
    // Greys the odd indices and passes false for the even ones, so a row flushed again at another
    // index loses the grey.
    Get("img9_bg")->setGrey(GetIndex() % 2 == 1);
  }
};

struct PreviewAttrTip::Ui {
  ListView<AttrItem> list;
};

// Built under the name PreViewTip, which the page's btn_attr opens, so the two must match.
PreviewAttrTip::PreviewAttrTip() : BaseView(ViewDef("PreViewTip")) {
  config_tab_ = {{"itemtip_ui_cfg", 27}};
  is_modal_ = true;
  is_any_click_close_ = true;
}

void PreviewAttrTip::LoadCallBack() { ui_->list.Create(Ph("ph_list"), {.row = Ph("ph_item").record}); }

void PreviewAttrTip::ShowIndexCallBack(int) {
  // Filled on each showing, with the list put back at the top so an earlier scroll position is not
  // kept.
  ui_->list.SetDataList(AuthenticateData::GetAttrList());
  ui_->list.JumpToTop();
}

void PreviewAttrTip::OpenCallBack() { AudioManager::Instance().PlayOpenCloseUiEffect(); }

void PreviewAttrTip::CloseCallBack() { AudioManager::Instance().PlayOpenCloseUiEffect(); }

}  // namespace tavo
