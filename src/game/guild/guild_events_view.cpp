// The events page: the guild's event log, newest first, each row with its text and its date.
#include "base/clock.h"
#include "base/format.h"
#include "game/guild/guild_ctrl.h"
#include "game/guild/guild_strings.h"
#include "game/guild/guild_views.h"
#include "game/widgets/list_kit.h"
#include "gameui/tools/rich_text_util.h"
#include "gameui/widgets/list_view.h"
#include "gameui/xui.h"

namespace tavo {
namespace {

// Empty rows keep the stripes down to the list's foot.
class EventsListItem : public Render<std::optional<GuildEventRecord>> {
  void OnFlush(const std::optional<GuildEventRecord>& event) override {
    Get("img9_bg")->setColor(StripeColor(GetIndex() + 1));
    // The server writes the event's text as markup.
    SetRichText("rich_content", event ? event->content : "", 22, COLOR3B::WHITE);
    SetRichText("rich_time", event ? GuildEventTime(event->time) : "", 22, COLOR3B::WHITE);
    XUI::RichTextSetCenter(Get<XRichText>("rich_time"));
  }
};

}  // namespace

std::string GuildEventTime(int64_t time) {
  const Date date = ToDate(time);
  return Format(Language::Guild::EventsTime, date.year, Format("%02d", date.month), Format("%02d", date.day),
                Format("%02d", date.hour), Format("%02d", date.min));
}

struct GuildEventsView::Ui {
  ListView<EventsListItem> list;
};

GuildEventsView::GuildEventsView() : SubView(ViewDef("Guild#GuildView#GuildEvents")) {
  config_tab_ = {{"guild_ui_cfg", 15}};
  texture_path_list_ = {"res/xui/guild.png"};
}

GuildEventsView::~GuildEventsView() = default;

void GuildEventsView::LoadCallBack() {
  ui_->list.Create(Ph("ph_events_list"), {.row = Ph("ph_events_item").record, .interval = 1, .margin = 1});
  AddEvent(GuildData::Instance(), GuildData::EventListChange, [this] {
    if (IsOpen()) Flush();
  });
}

void GuildEventsView::ShowIndexCallBack(int) {
  Flush();
  GuildCtrl::GetAllGuildInfo();
}

void GuildEventsView::OnFlush(const FlushParams&) {
  ui_->list.SetDataList(
      FilledRows(GuildData::Instance().GetEventsList(), Ph("ph_events_list"), Ph("ph_events_item"), 1));
  ui_->list.JumpToTop();
}

}  // namespace tavo
