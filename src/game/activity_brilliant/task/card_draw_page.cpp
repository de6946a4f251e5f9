/*
 * Shows the draws of one card type: its daily allowance, the prizes on show and two draw buttons
 * with their costs. ShowIndexView takes the type from the chosen tab and stores it in card_type_,
 * which the other steps read, so it must be set first. FlushRich then draws what depends on the
 * configuration alone, while RefreshView draws the prizes and the draws left. A button press goes
 * through OnBtn, which checks the cost before it sends the request.
 */
#include "game/activity_brilliant/task/card_draw_page.h"

#include <algorithm>

#include "base/format.h"
#include "base/time_util.h"
#include "engine/widgets/x_rich_text.h"
#include "game/activity_brilliant/act_id.h"
#include "game/activity_brilliant/act_query_kit.h"
#include "game/activity_brilliant/activity_brilliant_ctrl.h"
#include "game/activity_brilliant/activity_brilliant_data.h"
#include "game/activity_brilliant/activity_brilliant_views.h"
#include "game/activity_brilliant/charge/activity_charge_queries.h"
#include "game/activity_brilliant/task/task_pages_strings.h"
#include "game/bag/bag_consumes.h"
#include "game/common/color.h"
#include "game/common/common_data_manager.h"
#include "game/common/res_path.h"
#include "game/item/base_cell.h"
#include "game/item/item_data.h"
#include "game/privilege/privilege_data.h"
#include "game/time/time_ctrl.h"
#include "gameui/widgets/grid_scroll.h"
#include "gameui/xui.h"

namespace tavo {
namespace {

namespace Text = Language::ActivityBrilliant::TaskPages;

constexpr int kOptions = 2;

const Value& Config() { return ActQuery::ConfigOf(ActNum(ACT_ID::ACT_106)); }

// A table keyed by card type, which may also come as a list from 1.
const Value& ByCard(const Value& table, int card_type) {
  // For type 2 the key "2" is tried first; if it is null, the second entry of the list is used.
  const Value& keyed = table[std::to_string(card_type)];
  return keyed.IsNull() ? ActQuery::At(table, card_type) : keyed;
}

std::vector<std::string> Digits(int64_t number) {
  return CommonDataManager::GetPathList(std::to_string(number),
                                        {.prefix = "act_106_num_", .folder = "activity_brilliant"});
}

// The icon of a consume: an item's own, a currency's virtual item.
std::string ConsumeIcon(const Consume& consume) {
  const std::optional<int> id = consume.IsItem() ? std::optional(consume.id) : ItemData::GetVirtualItemId(consume.type);
  // A currency without a virtual item gives an empty path.
  return id ? ItemData::GetItemIconPath(*id) : std::string();
}

// Options count from 1, like the buttons.
std::vector<Consume> OptionConsumes(int card_type, int option) {
  return ActQuery::ActConsumes(ActQuery::At(Act_106_View::CardOf(card_type)["continuetms"], option)["consumes"]);
}

}  // namespace

struct Act_106_View::Ui {
  GridScroll<ActBaseCell> awards;
};

Act_106_View::Act_106_View(ActivityBrilliantView& window, NodePtr panel, int act_id)
    : ActBaseView(window, std::move(panel), act_id), ui_(std::make_unique<Ui>()) {
  LoadView();
}

Act_106_View::~Act_106_View() = default;

const Value& Act_106_View::CardOf(int card_type) { return ByCard(Config(), card_type); }

// The first entry whose cardname equals the tab's name wins; a name that matches none falls back
// to type 1.
int Act_106_View::CardTypeOf(std::string_view tab_name) {
  for (const Value* entry : ActQuery::EntriesOf(Config())) {
    if ((*entry)["cardname"].AsString() == tab_name) return (*entry)["cardtype"].AsInt();
  }
  return 1;
}

int64_t Act_106_View::DrawsLeft(int card_type, bool holder) {
  const Value& made = ByCard(ActivityBrilliantData::GetActData(ActNum(ACT_ID::ACT_106)), card_type);
  const Value& card = CardOf(card_type);
  const int64_t allowed = card["daymaxtms"].AsInt64() + (holder ? card["cardAddtms"].AsInt64() : 0);
  // With daymaxtms 10, cardAddtms 5 and 12 draws made, a holder has 3 left; without the card the
  // result would be -2 and is raised to 0. A missing record counts as 9999 draws made, so that no
  // draws are offered before it is there.
  return std::max<int64_t>(allowed - (made.IsNull() ? 9999 : made.AsInt64()), 0);
}

// The order of the paths is the order in the line: the opening picture, the digits of daymaxtms, a
// joining picture, the one for the card type and the closing one.
std::vector<std::string> Act_106_View::AllowancePictures(int card_type) {
  const auto picture = [](const std::string& name) { return ResPath::GetActivityBrilliant(name); };
  std::vector<std::string> paths{picture("act_106_1")};
  for (std::string& digit : Digits(CardOf(card_type)["daymaxtms"].AsInt64())) paths.push_back(std::move(digit));
  paths.push_back(picture("act_106_2"));
  paths.push_back(picture("act_106_type_" + std::to_string(card_type)));
  paths.push_back(picture("act_106_3"));
  return paths;
}

void Act_106_View::CreateAwardList() {
  if (const Placeholder* spot = FindPh("ph_award_list")) {
    ui_->awards.Create(*spot, {.line_dis = BaseCell::SIZE + 5, .direction = ScrollDir::Horizontal, .zorder = 99});
  }
}

void Act_106_View::InitView() {
  CreateAwardList();
  for (int i = 1; i <= 5; ++i) {
    if (const auto rich = FindNode<XRichText>("rich_" + std::to_string(i))) XUI::RichTextSetCenter(rich);
  }
  for (int i = 1; i <= kOptions; ++i) OnClick("btn_" + std::to_string(i), [this, i] { OnBtn(i); });
}

void Act_106_View::ShowIndexView() {
  card_type_ = 1;
  // The chosen tab may belong to another act; its name is then ignored and type 1 stays.
  if (const std::optional<ActTab> tab = Window().ChosenTab(); tab && tab->act_id == ActId()) {
    card_type_ = CardTypeOf(tab->name);
  }
  FlushRich();
  RefreshView({});
}

void Act_106_View::FlushRich() {
  const Value& card = CardOf(card_type_);
  if (const auto rich = FindNode<XRichText>("rich_1")) XUI::RichTextFlushImage(rich, AllowancePictures(card_type_));
  if (const auto rich = FindNode<XRichText>("rich_2")) {
    std::vector<std::string> paths{ResPath::GetActivityBrilliant("act_106_4")};
    for (std::string& digit : Digits(card["cardAddtms"].AsInt64())) paths.push_back(std::move(digit));
    paths.push_back(ResPath::GetActivityBrilliant("act_106_5"));
    XUI::RichTextFlushImage(rich, paths);
  }
  int i = 0;
  for (const Value* option : ActQuery::EntriesOf(card["continuetms"])) {
    // The page has two buttons, so further options are ignored. Option 1 uses btn_1 and rich_4,
    // option 2 uses btn_2 and rich_5.
    if (++i > kOptions) break;
    if (!(*option)["tms"].IsNull())
      SetText("btn_" + std::to_string(i), Format(Text::Draws, (*option)["tms"].AsInt64()));
    // The label shows the first consume of the option, while OnBtn checks the whole list.
    const std::vector<Consume> consumes = ActQuery::ActConsumes((*option)["consumes"]);
    if (consumes.empty() || !FindNode("rich_" + std::to_string(i + 3))) continue;
    SetRichText("rich_" + std::to_string(i + 3), Format(Text::CostMark, ConsumeIcon(consumes.front()), COLORSTR::GREEN,
                                                        consumes.front().count.value_or(0)));
  }
}

void Act_106_View::RefreshView(const Value&) {
  std::vector<ItemDataWrapper> prizes;
  for (const Value* pool : ActQuery::EntriesOf(CardOf(card_type_)["pools"])) {
    const Value& show = (*pool)["show"];
    // The flag may be a boolean or a number; for a number, anything but 0 puts the prize on show.
    if (!show.AsBool(show.AsInt() != 0)) continue;
    // ActAwards reads a list, so the pool's single award is wrapped in one.
    for (const Award& award : ActAwards(Value::Array({(*pool)["award"]}))) {
      if (auto item = ItemData::InitItemDataByCfg(award)) prizes.push_back(std::move(*item));
    }
  }
  if (ui_->awards.IsCreated()) {
    ui_->awards.SetDataList(std::move(prizes));
    ui_->awards.SetCenter();
  }
  // Holding the privilege of this card type adds the cardAddtms draws to the allowance.
  const int64_t left = DrawsLeft(card_type_, PrivilegeData::IsTeQuan(card_type_));
  SetRichText("rich_3", Format(Text::DrawsLeft, left), 20, COLOR3B::GREEN);
}

void Act_106_View::OnBtn(int option) {
  const std::vector<Consume> consumes = OptionConsumes(card_type_, option);
  // An option without a configured cost sends nothing.
  if (consumes.empty()) return;
  // A short consume opens the tip of how to get it.
  if (!BagConsumes::CheckConsumesCount2(consumes)) return;
  ActivityBrilliantCtrl::ActivityReq(4, ACT_ID::ACT_106, card_type_, option);
}

// Writes the time from the server's present to end_time: an end of 1000 at server time 940 leaves
// 60 seconds. The result is true in every case.
bool Act_106_View::UpdateSpareTime(int64_t end_time) {
  SetText("lbl_1",
          Text::ActTime + TimeUtil::FormatSecond2Str(static_cast<double>(end_time) - TimeCtrl::GetServerTime()));
  return true;
}

}  // namespace tavo
