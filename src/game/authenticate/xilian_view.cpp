// The re-roll window of one appraised line.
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
#include "game/equip/equip_data.h"
#include "game/item/base_cell.h"
#include "game/role/role_data.h"
#include "game/sysmsg/sys_msg_ctrl.h"
#include "gameui/tools/rich_text_util.h"
#include "gameui/widgets/list_view.h"
#include "gameui/widgets/number_bar.h"
#include "gameui/xui.h"
#include "manager/audio_manager.h"

namespace tavo {
namespace {

const ResPath::Folder kAppraisal{"appraisal"};
const ResPath::Folder kEquipment{"equipment"};
constexpr int kTop = AuthenticateData::MAX_START;
constexpr int kDown = 220, kSame = 219, kUp = 218;

// The text of a line's attribute at a tier and star: "name：value(tier star)".
std::string AttrText(int tier, int attr_type, int star) {
  // A missing table, row or formatted attribute ends in an empty string, so callers can show the
  // result as it is. Only the first formatted attribute is used. Tiers count from 1 and the star
  // texts from 0, hence tier - 1; with no star text the brackets stay empty.
  const AuthenticateData* data = AuthenticateData::Find();
  const AppraisalRow* row = data ? data->GetOneAttrCfg(tier, attr_type, star) : nullptr;
  const std::vector<AttrRow> texts = row ? RoleData::FormatRoleAttrStr(row->attrs) : std::vector<AttrRow>{};
  if (texts.empty()) return "";
  const auto* stars = FindAt(Language::Authenticate::JianDingStarTxt, tier - 1);
  return Format("%s：%s(%s)", texts.front().type_str, texts.front().value_str, stars ? Format(*stars, star) : "");
}

// The requirement is spelled with kind - 1 letters S between the two phrases: kind 1 gives none,
// kind 3 gives "SS". The max keeps the count from going below zero.
std::string NeedText(int kind) {
  return Language::Authenticate::NeedsFirst + std::string(std::max(kind - 1, 0), 'S') +
         Language::Authenticate::NeedsStars;
}

// One row of the list: the line from 1, the attribute to show and the window's kind, which the row
// needs to work out the next step.
struct XlLine {
  int line = 0;
  AppraisalLine attr;
  int kind = 1;
};

}  // namespace

// Here star is the line's present star, not the one aimed at. Below the top star, tier 1 gets the
// requirement text in any kind, while higher tiers show star + 1 whatever the kind. At the top
// star the kind decides: tier 2 gives tier 3 star 1 in kind 2, "reached top" in kind 1 and the
// requirement in kind 3.
std::string XilianView::NextText(int tier, int star, int attr_type, int kind) {
  if (tier == 1) {
    if (star < kTop) return NeedText(kind);
    return kind == 1 ? AttrText(2, attr_type, 1) : NeedText(kind);
  }
  if (star < kTop) return AttrText(tier, attr_type, star + 1);
  if (kind < tier) return Language::Authenticate::ReachedTop;
  if (kind == tier) return AttrText(tier + 1, attr_type, 1);
  return NeedText(kind);
}

// Kind 2, for example, raises a tier 2 line standing at kTop and a tier 3 line still below it. A
// tier 3 line at kTop is then left to kind 3.
bool XilianView::KindRaises(int kind, int tier, int star) {
  return (tier == kind && star >= kTop) || (tier == kind + 1 && star < kTop);
}

class XilianView::XlianRender : public Render<XlLine> {
  NodePtr CreateSelectEffect() override { return nullptr; }
  void CreateChildCallBack() override {
    // The click hands over the line number and leaves the tick's image alone; img_hook is drawn
    // from the hook state in OnFlush.
    OnClick("btn_nohint_checkbox", [this] {
      if (GetData()) AuthenticateData::Instance().GetAttrCheck(GetData()->line);
    });
  }
  void OnFlush(const XlLine& row) override {
    const AppraisalLine& a = row.attr;
    // A jd_type of 0 marks a line without an appraisal. It is tested before the tier is used, so
    // tier 0 never reaches AttrText or NextText from here. The field attr_index holds the star.
    const std::string own =
        a.jd_type == 0 ? Language::Authenticate::EmptyLine : AttrText(a.jd_type, a.attr_type, a.attr_index);
    const std::string next = a.jd_type == 0 ? "" : NextText(a.jd_type, a.attr_index, a.attr_type, row.kind);
    // A line never appraised has no step to show.
    const std::string text = a.jd_type == 0 ? own : Format("%s{image;%s;}%s", own, kAppraisal("img_up"), next);
    // A blank line is grey, as on the appraisal page.
    const Color3B color = a.jd_type == 0 ? COLOR3B::GRAY : AuthenticateData::GetAttrColor(a.jd_type, a.attr_index);
    SetRichText("lbl_attr_name", text, 20, color);
    const bool raises = a.jd_type != 0 && KindRaises(row.kind, a.jd_type, a.attr_index);
    SetShown("layout_book", raises);
    const auto [ticks, selected] = AuthenticateData::Instance().GetHookState();
    SetShown("img_hook", ticks[row.line - 1] == 1);
  }

 public:
  void Flash() { FlashRow(*this); }
};

class XilianView::XlItemRender : public Render<AppraisalConsume> {
  NodePtr CreateSelectEffect() override { return nullptr; }
  void CreateChildCallBack() override {
    cell_.PlaceAt(Ph("ph_item"));
    cell_.SetCellBg(ResPath::GetCommon("cell_100"));
  }
  void OnFlush(const AppraisalConsume& option) override {
    cell_.SetItem(option.id, 1);
    const auto* name = FindAt(Language::Authenticate::JdItemPro, GetIndex());
    SetText("lbl_jilv", name ? *name : "");
    const int64_t held = BagData::GetConsumesCount(option);
    // An option without a count needs 0, so it shows green even with nothing held.
    const int64_t need = option.count.value_or(0);
    SetText("lbl_item_num", Format("%d/%d", held, need), held >= need ? COLOR3B::GREEN : COLOR3B::RED);
    // The check image is set here as well as in OnSelectChange, so a row filled again with new
    // data still shows its present selection.
    SetImage("img_check", kAppraisal(IsSelect() ? "img_cheack" : "img_normal"));
  }
  void OnSelectChange(bool selected) override {
    SetImage("img_check", kAppraisal(selected ? "img_cheack" : "img_normal"));
  }

  BaseCell cell_;
};

// shown_options is the window's own copy of the options on display. The select callback, OnFlush
// and OnSend all index it with check_item_ - 1, so it must change together with the options list.
struct XilianView::Ui {
  ListView<XlianRender> lines;
  ListView<XlItemRender> options;
  NumberBar rate;
  BaseCell cell;
  std::shared_ptr<XImage> top;
  std::vector<AppraisalConsume> shown_options;
};

XilianView::XilianView() : BaseView(ViewDef("Refine")) {
  config_tab_ = {{"equipment_ui_cfg", 8}};
  texture_path_list_ = {kAppraisal.Atlas()};
  is_modal_ = true;
  is_any_click_close_ = true;
}

XilianView::~XilianView() = default;

// This only stores the target; the next flush draws it. The clamp keeps xl_index_ - 1 within the
// four entries of kKindNames. The piece is kept as base slot + 1 and turned back with - 1 wherever
// a slot is needed.
void XilianView::SetData(int kind, int equip_index, int line) {
  xl_index_ = std::clamp(kind, 1, 4);
  equip_index_ = equip_index;
  attr_index_ = line;
}

void XilianView::LoadCallBack() {
  ui_->lines.Create(Ph("ph_xilian_list"), {.row = Ph("ph_xilian_item").record});
  ui_->lines.SetIsUseStepCalc(false);
  ui_->options.Create(
      Ph("ph_xlitem_list"),
      {.row = Ph("ph_xlitem_item").record, .direction = ScrollDir::Horizontal, .interval = 5, .margin = 5});
  ui_->options.SetIsUseStepCalc(false);
  // The list counts from 0, while check_item_ counts from 1, the form in which it is also sent.
  // The flush then redraws the rate for the new choice, and is skipped when the index has no
  // option behind it.
  ui_->options.SetSelectCallBack([this](XlItemRender*, int index) {
    check_item_ = index + 1;
    if (FindAt(ui_->shown_options, index)) Flush();
  });
  const Placeholder& rate = Ph("ph_jilv_num");
  constexpr Size kRateBox{120, 40};
  // The offset comes to (-45, -20): half of the 120 by 40 box is taken off a point 15 to the right
  // of the placeholder.
  ui_->rate.Create(rate.Position() + Vec2{15 - kRateBox.width / 2, -kRateBox.height / 2}, kRateBox,
                   kAppraisal("jv_num_"));
  ui_->rate.SetGravity(NumberBarGravity::Center);
  rate.parent->addChild(ui_->rate.GetView(), 5);
  ui_->rate.SetNumber(0);
  ui_->cell.PlaceAt(Ph("ph_cell"));
  ui_->cell.SetCellBg(ResPath::GetCommon("cell_100"));
  OnClick("btn_xl", [this] { OnSend(); });

  AuthenticateData& data = AuthenticateData::Instance();
  // The ticked line is remembered in attr_index_, which OnResult later uses to find the line to
  // compare and the row to flash.
  AddEvent(data, AuthenticateData::HOOK_CHEAK, [this](int line) {
    attr_index_ = line;
    Flush();
  });
  AddEvent(data, AuthenticateData::AUTHENTICATE_DATA_CHANGE, [this] {
    if (IsOpen() && IsLoaded()) Flush();
  });
  AddEvent(BagData::Instance(), BagData::BAG_ITEM_CHANGE, [this] {
    if (IsOpen() && IsLoaded()) Flush();
  });
  AddEvent(data, AuthenticateData::RESULT, [this](const std::vector<AuthenticateLine>& lines) {
    if (IsOpen() && IsLoaded()) OnResult(lines);
  });
}

void XilianView::ShowIndexCallBack(int) {
  // Each showing starts from the first option, whatever was picked before.
  check_item_ = 1;
  Flush();
}

void XilianView::OnFlush(const FlushParams&) {
  const AuthenticateData& data = AuthenticateData::Instance();
  ui_->cell.SetData(EquipData::Instance().GetEquipDataBySolt(equip_index_ - 1));
  ui_->cell.SetBindIconVisible(false);
  ui_->cell.SetRightTopNumText(std::to_string(data.GetOneEquipStar(equip_index_)) + Language::Common::Xing,
                               COLOR3B::BLUE);
  const char* name = kKindNames[xl_index_ - 1];
  SetText("title_name", name);
  Get<XButton>("btn_xl")->setTitleText(name);

  const std::vector<AuthenticateLine>* lines = data.GetLines(equip_index_);
  std::vector<XlLine> rows;
  for (int i = 0; lines && i < std::ssize(*lines); ++i) rows.push_back({i + 1, CurrentOf((*lines)[i]), xl_index_});
  ui_->lines.SetDataList(rows);

  const int selected = data.GetHookState().second;
  // The ticked line wins; with none ticked (0), the line given by SetData or by the last tick is
  // used.
  const int target = selected != 0 ? selected : attr_index_;
  // This snapshot is the "before" side of OnResult. A flush that already sees the new lines
  // replaces it, and a result handled after that would find both sides equal and play kSame.
  old_attr_ = lines ? *lines : std::vector<AuthenticateLine>{};
  ui_->shown_options.clear();
  const AuthenticateLine* line = lines ? FindAt(*lines, target - 1) : nullptr;
  // Only an appraised line can have reached the top; one never appraised has nothing to re-roll.
  const bool at_top = line && line->jd_type > 0;
  if (line) {
    // The options are stored with the step being aimed at, not with the present one. Tier 2 at
    // star 3 reads the row of tier 2 star 4; tier 2 at kTop reads tier 3 star 1. Past
    // kAppraisalTiers there is no lookup, so the options stay empty and the button is hidden
    // below.
    int tier = line->jd_type, star = line->attr_index + 1;
    if (star > kTop) ++tier, star = 1;
    const AppraisalRow* next = tier <= kAppraisalTiers ? data.GetOneAttrCfg(tier, line->attr_type, star) : nullptr;
    if (next) ui_->shown_options = next->consumes;
  }
  ui_->options.SetDataList(ui_->shown_options);
  const bool with_options = !ui_->shown_options.empty();
  // The options differ between steps, so the remembered choice may lie past the end: choice 3 with
  // two options selects index 1. The empty case must be kept out, as std::clamp needs an upper
  // bound not below 1.
  if (with_options)
    ui_->options.SelectIndex(std::clamp(check_item_, 1, static_cast<int>(ui_->shown_options.size())) - 1);
  const AppraisalConsume* chosen = FindAt(ui_->shown_options, check_item_ - 1);
  // Whole-number division drops the remainder: a rate of 2550 shows as 25.
  ui_->rate.SetNumber(chosen ? chosen->rate / 100 : 0);
  ui_->rate.SetVisible(with_options);
  for (const char* node : {"img_1", "img_2", "btn_xl"}) SetShown(node, with_options);
  // The top mark is built once, when first needed, on the button's parent, since the button itself
  // is hidden then. Later flushes just switch its visibility.
  if (!ui_->top && !with_options && at_top) {
    const auto button = Get("btn_xl");
    ui_->top = XUI::CreateImageView(button->getPosition() + Vec2{0, 32}, kEquipment("img_1"));
    ui_->top->setName("img_top");
    button->getParent()->addChild(ui_->top, 10);
  }
  if (ui_->top) ui_->top->setVisible(!with_options && at_top);
}

void XilianView::OnSend() {
  const AuthenticateData& data = AuthenticateData::Instance();
  // Sending needs a ticked line; unlike OnFlush, it does not fall back to attr_index_.
  const int line = data.GetHookState().second;
  if (line == 0) return SysMsgCtrl::FloatingTopRightText(Language::Authenticate::NoLinePicked);
  const AppraisalConsume* chosen = FindAt(ui_->shown_options, check_item_ - 1);
  const AppraisalConsume* first = FindAt(ui_->shown_options, 0);
  // The first option stands in when the choice has none, which tells two cases apart: no options,
  // or an option with id 0, means the top is reached, while options without a valid choice lead to
  // the message about picking a rate.
  if ((chosen ? chosen : first) == nullptr || (chosen ? chosen : first)->id == 0) {
    return SysMsgCtrl::FloatingTopRightText(Language::Common::AtTop);
  }
  if (!chosen) return SysMsgCtrl::FloatingTopRightText(Language::Authenticate::NoRatePicked);
  const Consume cost = *chosen;
  if (!BagData::CheckConsumesCount2(std::span(&cost, 1), true)) return;
  // The slot goes out from 0, the line and option from 1, and the kind as kind + 1, so kind 1 is
  // sent as 2.
  AuthenticateCtrl::SendAuthenticateReq(1, equip_index_ - 1, xl_index_ + 1, line, check_item_, std::nullopt);
}

// The tier is compared before the star, so going from tier 2 at kTop to tier 3 star 1 counts as up
// although the star fell. An unchanged line plays kSame without a flash. If either side lacks the
// line, nothing is played.
void XilianView::OnResult(const std::vector<AuthenticateLine>& lines) {
  const AuthenticateLine* before = FindAt(old_attr_, attr_index_ - 1);
  const AuthenticateLine* after = FindAt(lines, attr_index_ - 1);
  if (!before || !after) return;
  int effect = kSame;
  bool flash = false;
  if (after->jd_type == before->jd_type) {
    if (after->attr_index != before->attr_index) {
      effect = after->attr_index < before->attr_index ? kDown : kUp;
      flash = true;
    }
  } else {
    effect = after->jd_type < before->jd_type ? kDown : kUp;
    flash = true;
  }
  // The hook state is reset when this result brings the line to the top star, not when the star
  // was there before.
  if (after->attr_index != before->attr_index && after->attr_index == kTop) {
    AuthenticateData::Instance().SetHookInit();
  }
  if (flash) {
    if (auto* row = ui_->lines.GetItemAt(attr_index_ - 1)) row->Flash();
  }
  const Placeholder& spot = Ph("ph_result_eff");
  RenderUnit::PlayEffectOnce(effect, spot.parent.get(), {.position = spot.Position(), .loops = 1});
}

void XilianView::OpenCallBack() { AudioManager::Instance().PlayOpenCloseUiEffect(); }

void XilianView::CloseCallBack() { AudioManager::Instance().PlayOpenCloseUiEffect(); }

void XilianView::ReleaseCallBack() {
  // OnFlush builds the top mark only while this pointer is null, so keeping it would leave the
  // next load without a mark of its own.
  ui_->top.reset();
  xl_index_ = equip_index_ = check_item_ = 1;
  old_attr_.clear();
}

}  // namespace tavo
