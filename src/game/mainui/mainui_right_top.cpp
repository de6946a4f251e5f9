#include "game/mainui/mainui_right_top.h"

#include "engine/text/text_layout.h"
#include "engine/widgets/x_text.h"
#include "game/common/color.h"
#include "game/common/events/object_event_type.h"
#include "game/common/events/scene_event_type.h"
#include "game/common/res_path.h"
#include "game/common/view_def.h"
#include "game/mainui/mainui_view.h"
#include "game/scene/scene.h"
#include "game/scene/scene_area.h"
#include "gameui/xui.h"

namespace tavo {
namespace {

constexpr float kMapNameWidth = 170;
// A long name steps down until it keeps clear of the frame's rim, which runs a few pixels outside the box.
constexpr float kMapNameFit = 154;
constexpr int kMapNameFontSize = 24;
constexpr float kPosWidth = 60;
constexpr int kPosFontSize = 20;
// A text too long for its box steps down to this size at most before it may wrap.
constexpr int kMinFontSize = 14;

// The frame holds one line of each: a long scene name, such as a dungeon floor with its rule in brackets, or a
// position on a large map is drawn smaller rather than wrapped over the frame's edges.
void SetOneLine(XText& label, const std::string& text, float width, int font_size) {
  while (font_size > kMinFontSize && TextLayout(text, TextStyle{.size = font_size}).size().width > width) --font_size;
  label.setFontSize(font_size);
  label.setString(text);
}

}  // namespace

MainuiRightTop::MainuiRightTop(MainuiView& view) {
  const MainuiMultiLayout& part = view.GetPartLayout(LAYOUT_PART::RIGHT_TOP);
  const Size size = part.getContentSize();
  mt_layout_right_top_ = MainuiMultiLayout::CreateMultiLayout({size.width, size.height}, XUI::RIGHT_TOP, size, part, 1);
  const float w = size.width;
  const float h = size.height;

  auto frame = XUI::CreateImageView({}, ResPath::GetMainui("map_normal"));
  frame->setName("map_normal");
  XUI::Align(frame, XUI::RIGHT_TOP, Vec2(w, h));
  mt_layout_right_top_.TextureLayout()->addChild(frame, 1);
  XUI::AddClickEventListener(
      frame, [] { ViewDef("MainMap").Open(); }, false);

  const auto text_layer = mt_layout_right_top_.TextLayout();
  label_map_name_ =
      text_layer->addChild(XUI::CreateText({w - 90, h - 20}, {kMapNameWidth, 25}, TextHAlignment::Center, "",
                                           kMapNameFontSize, COLOR3B::YELLOW, TextVAlignment::Center));
  label_map_name_->setName("label_map_name");
  label_mainrole_pos_ = text_layer->addChild(XUI::CreateText({w - 50, h - 62}, {kPosWidth, 25}, TextHAlignment::Center,
                                                             "", kPosFontSize, COLOR3B::OLIVE, TextVAlignment::Center));
  label_mainrole_pos_->setName("label_mainrole_pos");
  label_mainrole_area_ = text_layer->addChild(XUI::CreateText({w - 130, h - 62}, {100, 25}, TextHAlignment::Center, "",
                                                              20, COLOR3B::OLIVE, TextVAlignment::Center));
  label_mainrole_area_->setName("label_mainrole_area");

  Bind(SceneEventType::SCENE_CHANGE_COMPLETE, [this](int, int) { OnSceneChangeComplete(); });
  Bind(SceneEventType::SCENE_AREA_ATTR_CHANGE, [this] { FlushSceneAreaInfo(); });
  Bind(ObjectEventType::MAIN_ROLE_POS_CHANGE, [this](int x, int y) { OnMainRolePosChange(x, y); });
}

void MainuiRightTop::OnSceneChangeComplete() {
  SetOneLine(*label_map_name_.get(), Scene::Instance().GetSceneName(), kMapNameFit, kMapNameFontSize);
}

void MainuiRightTop::FlushSceneAreaInfo() {
  const CurAreaInfo& area = Scene::Instance().GetCurAreaInfo();
  label_mainrole_area_->setString(area.area_name);
  label_mainrole_area_->setColor(area.is_danger ? COLOR3B::RED : COLOR3B::GREEN);
}

void MainuiRightTop::OnMainRolePosChange(int x, int y) {
  SetOneLine(*label_mainrole_pos_.get(), std::to_string(x) + "," + std::to_string(y), kPosWidth, kPosFontSize);
}

}  // namespace tavo
