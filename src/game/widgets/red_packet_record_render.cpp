#include "game/widgets/red_packet_record_render.h"

#include <algorithm>

#include "base/format.h"
#include "engine/widgets/x_rich_text.h"
#include "game/common/common_strings.h"
#include "game/widgets/widgets_strings.h"
#include "gameui/tools/rich_text_util.h"

namespace tavo {

std::string RedPacketRecordRender::LineOf(const RedPacketRecord& record) {
  using namespace Language::Widgets;
  const std::string flag =
      record.flag >= 0 && record.flag < std::ssize(FlagTypeGroup) ? FlagTypeGroup[record.flag] : "";
  const std::string what = record.flag == 1 ? record.red_name : record.gold + Language::Common::Diamond;
  return Format(RedPacketRecordStr, RichTextUtil::Plain(record.name), flag, RichTextUtil::Plain(what));
}

void RedPacketRecordRender::OnFlush(const RedPacketRecord& record) {
  SetRichText("rich_record", LineOf(record), 18);
  const auto rich = FindNode<XRichText>("rich_record");
  if (!rich) return;
  // A line longer than the row wraps: the row grows to the text and the list lays its rows out again.
  rich->refreshView();
  const Size row = GetView()->getContentSize();
  const float height = rich->getInnerContainerSize().height;
  if (height <= row.height + 0.5f) return;
  SetContentSize({row.width, height});
  rich->setPositionY(height);
}

}  // namespace tavo
