/*
 * These helpers read the bag, the hunt table, ExploreData and the device clock, and write the
 * results into widgets that belong to their callers. None of them keeps state between calls:
 * FlushPrompts leaves its memory of the last count in the caller's `written`. FlipCell is the one
 * that works over time, since its steps run as actions of the cell's view after the call has
 * returned.
 */
#include "game/explore/explore_hunt_parts.h"

#include <algorithm>

#include "base/format.h"
#include "base/time_util.h"
#include "engine/action.h"
#include "game/bag/bag_data.h"
#include "game/common/color.h"
#include "game/explore/explore_data.h"
#include "game/explore/explore_views.h"
#include "game/item/base_cell.h"
#include "game/other/other_data.h"
#include "game/widgets/countdown_label.h"
#include "gameui/ui_nodes.h"
#include "gameui/widgets/list_view.h"

namespace tavo::ExploreHunt {

constexpr double kIconFadeOut = 0.7;
constexpr double kIconFadeIn = 0.6;

int64_t MapsInBag(const DmkjTable* table) {
  const HuntTier* first = table ? table->Tier(1) : nullptr;
  // A missing table, a missing first tier and a bag that does not exist yet all count as 0 maps.
  return first && BagData::Find() ? static_cast<int64_t>(BagData::Instance().GetItemNumInBagById(first->item.id)) : 0;
}

std::optional<OBJ_ATTR> CurrencyAttr(const DmkjTable* table) {
  return table && table->moneys ? RewardRypeAttrName(table->moneys->type) : std::nullopt;
}

void FlushPrompts(const UiNodes& page, const DmkjTable* table, std::optional<int64_t>& written) {
  if (!table || !table->Tier(1) || !table->Tier(2) || !table->Tier(3)) {
    for (int tier = 1; tier <= 3; ++tier) page.SetRichText(Format("rich_xb_%d", tier), "");
    // Forgetting the count makes the next complete table write again. With 5 maps before and after
    // the gap, 5 == 5 would otherwise leave the prompts empty.
    written.reset();
    return;
  }
  const int64_t maps = MapsInBag(table);
  if (written == maps) return;
  written = maps;
  for (int tier = 1; tier <= 3; ++tier) {
    page.SetRichText(Format("rich_xb_%d", tier), ExploreXunbaoView::PromptText(tier, maps, *table), 20, COLOR3B::GOLD);
  }
}

void FillRecords(ListView<WorldRecordRender>& world, ListView<WorldRecordRender>& own) {
  const ExploreData& data = ExploreData::Instance();
  const auto& world_list = data.GetXunBaoRecord().world_record_list;
  const auto& own_list = data.GetOwnRewardList();
  world.SetDataList(std::vector<HuntRecord>(world_list.begin(), world_list.end()));
  own.SetDataList(std::vector<HuntRecord>(own_list.begin(), own_list.end()));
}

void FlipCell(BaseCell& cell, std::optional<ItemDataWrapper> item, std::function<void()> on_done) {
  const NodePtr view = cell.GetView();
  // The old item's icon fades out over 0.7 s as the cell starts to turn; the new one fades in as it turns back.
  if (const auto icon = cell.GetItemIcon()) icon->runAction(FadeOut(kIconFadeOut));
  // A flip still under way is dropped here together with its `on_done`, which then does not run.
  view->stopAllActions();
  // The cell is held by reference, so it must outlive the whole turn: 0.5 s to edge-on, then the
  // longer of 0.6 s and 0.5 s, so `on_done` comes after 1.1 s.
  view->runAction(Sequence(ScaleTo(0.5, 0, 1), Call([&cell, item = std::move(item)] {
                             cell.SetData(item);
                             if (const auto icon = cell.GetItemIcon()) {
                               // The fade out lasts 0.7 s but the turn reaches this point after
                               // 0.5 s, so an icon node that is kept would still be fading for 0.2
                               // s against the new fade in.
                               icon->stopAllActions();
                               icon->setOpacity(0);
                               icon->runAction(FadeIn(kIconFadeIn));
                             }
                           }),
                           // The turn back and the icon's fade in end together with the later of the two.
                           Spawn(Delay(kIconFadeIn), ScaleTo(0.5, 1, 1)), Call([on_done = std::move(on_done)] {
                             if (on_done) on_done();
                           })));
}

int64_t RarePeriodLeftNow() {
  constexpr int64_t kDay = 86400;
  constexpr int64_t kNearMidnight = 30;
  const auto now = static_cast<int64_t>(CountdownLabel::Now(CountdownClock::Device));
  const int64_t to_midnight = TimeUtil::NowDayTimeEnd(now) - now;
  // Both sides of midnight count: 23:59:40 leaves 20 s, and 00:00:10 leaves 86390 s, which is
  // above 86370.
  if (to_midnight < kNearMidnight || to_midnight > kDay - kNearMidnight) {
    if (OtherData* other = OtherData::Find()) other->PassDay();
  }
  const int64_t end_day = ExploreData::Find() ? ExploreData::Instance().GetRareTreasureData().end_time : 0;
  if (end_day <= 0) return 0;
  // A period that is already over gives 0, not a negative time.
  return std::max<int64_t>(ExploreData::RarePeriodLeft(now, end_day, OtherData::GetOpenServerDays()), 0);
}

}  // namespace tavo::ExploreHunt
