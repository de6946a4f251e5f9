#include "game/mainui/mainui_right_top.h"

#include "engine/text/text_layout.h"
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
constexpr int kMapNameFontSize = 24;
// A long scene name steps down to this size at most before it may wrap.
constexpr int kMapNameMinFontSize = 16;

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
  label_mainrole_pos_ = text_layer->addChild(XUI::CreateText({w - 50, h - 62}, {60, 25}, TextHAlignment::Center, "", 20,
                                                             COLOR3B::OLIVE, TextVAlignment::Center));
  label_mainrole_pos_->setName("label_mainrole_pos");
  label_mainrole_area_ = text_layer->addChild(XUI::CreateText({w - 130, h - 62}, {100, 25}, TextHAlignment::Center, "",
                                                              20, COLOR3B::OLIVE, TextVAlignment::Center));
  label_mainrole_area_->setName("label_mainrole_area");

  Bind(SceneEventType::SCENE_CHANGE_COMPLETE, [this](int, int) { OnSceneChangeComplete(); });
  Bind(SceneEventType::SCENE_AREA_ATTR_CHANGE, [this] { FlushSceneAreaInfo(); });
  Bind(ObjectEventType::MAIN_ROLE_POS_CHANGE, [this](int x, int y) { OnMainRolePosChange(x, y); });
}

// The frame holds one line: a name too long for it, such as a dungeon floor with its rule in brackets, is drawn
// smaller rather than wrapped over the frame's top.
void MainuiRightTop::OnSceneChangeComplete() {
  const std::string name = Scene::Instance().GetSceneName();
  int size = kMapNameFontSize;
  while (size > kMapNameMinFontSize && TextLayout(name, TextStyle{.size = size}).size().width > kMapNameWidth) --size;
  label_map_name_->setFontSize(size);
  label_map_name_->setString(name);
}

void MainuiRightTop::FlushSceneAreaInfo() {
  const CurAreaInfo& area = Scene::Instance().GetCurAreaInfo();
  label_mainrole_area_->setString(area.area_name);
  label_mainrole_area_->setColor(area.is_danger ? COLOR3B::RED : COLOR3B::GREEN);
}

void MainuiRightTop::OnMainRolePosChange(int x, int y) {
  label_mainrole_pos_->setString(std::to_string(x) + "," + std::to_string(y));
}

}  // namespace tavo
