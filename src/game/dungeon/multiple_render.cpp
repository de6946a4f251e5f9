/*
 * Draws one multiple of a run's reward and hands a press of its button to the window's callback;
 * what the run earned and how it is collected come from the shared context.
 */
#include "game/dungeon/multiple_render.h"

#include "base/format.h"
#include "game/common/res_path.h"
#include "game/dungeon/dungeon_strings.h"
#include "game/item/item_data.h"
#include "gameui/xui.h"

namespace tavo {

void MultipleRender::CreateChildCallBack() {
  cell_.PlaceAt(Ph("ph_cell"));
  cell_.SetScale(0.88f);
  cell_.SetPosition(cell_.GetView()->getPosition() - Vec2(0, 5));
  OnClick("btn_get", [this] {
    if (GetData()) context_.on_get(GetIndex(), *GetData());
  });
}

void MultipleRender::OnFlush(const FubenMultiple& row) {
  SetRichText("text_consume", row.consume.empty() ? ""
                                                  : Format(Language::Dungeon::LianyuConsume, context_.price_icon,
                                                           "20,20", context_.price_scale, "0", "0", "00ff00",
                                                           row.consume.front().count.value_or(0)));
  XUI::RichTextSetCenter(Get<XRichText>("text_consume"));
  const std::optional<Award> reward = context_.reward();
  if (reward) {
    // An award that is no item is drawn through the virtual item of its type, or with id 0 when
    // the type has none.
    const int id = reward->IsItem() ? reward->id : ItemData::GetVirtualItemId(reward->type).value_or(0);
    cell_.SetData(ItemDataWrapper{.item_id = id, .num = 1, .is_bind = 0});
  } else {
    cell_.ClearData();
  }
  SetImage("img_level", ResPath::Folder{"fuben_cl"}("times" + std::to_string(row.times)));
  // The amount is the base count times the multiple: 200 at multiple 3 reads 600.
  SetText("text_num", reward ? Format(Language::Dungeon::LianyuTimes, std::to_string(reward->count * row.times)) : "");
}

}  // namespace tavo
