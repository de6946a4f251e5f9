// The map window and its map page.
#include "base/lookup.h"
#include "base/timer_quest.h"
#include "config/client_global_cfg.h"
#include "config/npc_cfg.h"
#include "core/render_unit.h"
#include "engine/draw_node.h"
#include "game/bag/bag_ctrl.h"
#include "game/boss/boss_data.h"
#include "game/common/auto_play.h"
#include "game/common/color.h"
#include "game/common/common_strings.h"
#include "game/common/events/object_event_type.h"
#include "game/common/events/scene_event_type.h"
#include "game/common/res_path.h"
#include "game/common/scene_requests.h"
#include "game/common/view_def.h"
#include "game/map/map_data.h"
#include "game/map/map_strings.h"
#include "game/map/map_views.h"
#include "game/role/role_data.h"
#include "game/scene/main_role.h"
#include "game/scene/monster.h"
#include "game/scene/scene.h"
#include "game/tip/tip_ctrl.h"
#include "gameui/tools/rich_text_util.h"
#include "gameui/view/alert.h"
#include "gameui/widgets/base_render.h"
#include "gameui/xui.h"
#include "manager/audio_manager.h"
#include "manager/config_manager.h"
#include "platform/platform.h"

namespace tavo {
namespace {

// Draws the current scene's small map with marks for NPCs, doors, monsters, bosses and guild
// enemies, and shows the role's position and path. A full flush loads the picture asynchronously;
// once it is there, OnPictureLoaded sets the scales on which the conversions between tiles and
// points depend, then places the marks. Each kind of mark goes as MarkRecords through SetItemList
// into renders that are reused, after which SpreadNames separates the names. While the window is
// open, a timer repeats this for what can change, and role events move the marker and redraw the
// path.
constexpr float kNameHeight = 20;  // above the mark; a door's name sits one point higher
constexpr int kNameFontSize = 18;
constexpr uint32_t kGuildEnemyColor = 0xFFFF6400;
constexpr Color4B kPathColor{228, 189, 35, 255};
constexpr double kRefreshSeconds = 0.5;
constexpr int kDeliveryLevel = 60;
constexpr float kMaskMargin = 10;  // by which the mask's frame is larger than the map
constexpr float kNameInside = 3;   // between a name and the map's top edge, under the frame's border

// These values are drawing orders and also the keys of Ui::marks. SpreadNames walks that map in
// ascending order, so a lower value also lets a kind of mark claim room for its names earlier.
enum ZOrder : int {
  kPicture = 1,
  kMask = 2,
  kMonsters = 30,
  kNpcs = 31,
  kGuildEnemies = 32,
  kDoors = 34,
  kBosses = 35,
  kPath = 98,
  kArrow = 99,
  kMarker = 100,
};

// What a mark stands for, and where.
struct MarkRecord {
  Tile tile;
  std::string name;
  Color3B color = COLOR3B::WHITE;
  // SetItemList overwrites this from the checkbox state, so code that fills records leaves it
  // alone.
  bool name_visible = false;
  bool waiting = false;  // a boss that is not back yet
};

// A picture on the map with a name above it.
class MapMarkRender : public Render<MarkRecord> {
 public:
  // The page is kept by reference and asked for positions at each flush, so it must outlive its
  // marks.
  MapMarkRender(const MapView& page, std::string image, float name_height = kNameHeight, float name_width = 200)
      : page_(page), image_(std::move(image)), name_height_(name_height), name_width_(name_width) {}

 protected:
  void CreateChildCallBack() override {
    icon_ = GetView()->addChild(XUI::CreateImageView({}, ResPath::GetMap(image_)));
    // The text is anchored at its middle, so half the font size is added: with the default height
    // of 20 the middle is at 20 + 9 = 29.
    name_ = GetView()->addChild(XUI::CreateText({0, name_height_ + kNameFontSize / 2.0f}, {name_width_, 24},
                                                TextHAlignment::Center, "", kNameFontSize, {}, TextVAlignment::Center));
    name_->setAnchorPoint(XUI::CENTER);
  }

  void OnFlush(const MarkRecord& mark) override {
    CreateChild();
    SetPosition(page_.PositionChangeToLittle(mark.tile.x, mark.tile.y));
    // A name (with what stands over it) that would reach the map's top edge, where the frame's border runs, comes
    // down inside the map, or below its mark when the mark stands too near the edge for the name to fit between them.
    const float half = kNameFontSize / 2.0f;
    // Asked through a virtual method, so a boss's area line counts as part of the name's height.
    const float over = RoomOverName();
    float name_y = name_height_ + half;
    if (const std::optional<float> top = page_.PictureTop()) {
      // Measured from the mark. With the map's top at 500, a mark at 465 and an icon 20 high, edge
      // is 32; the name's top at 29 + 9 = 38 passes it, so its middle drops to 23. Its bottom, 14,
      // still clears the icon's 11. A mark at 480 has edge 17, the middle would be 8 and the
      // bottom -1, so the name goes below, to -11 - 9 = -20.
      const float edge = *top - GetView()->getPositionY() - kNameInside;
      const float above_mark = icon_->getContentSize().height / 2 + 1;
      if (name_y + half + over > edge) {
        name_y = edge - half - over;
        if (name_y - half < above_mark) name_y = -above_mark - half - over;
      }
    }
    name_->setPositionY(name_y);
    name_->setString(mark.name);
    name_->setColor(mark.color);
    name_->setVisible(mark.name_visible && !mark.name.empty());
    // The name's own place and visibility are remembered apart from the text node, because
    // PlaceName later changes the node and the next spreading must start from these values.
    name_y_ = name_y;
    name_shown_ = name_->isVisible();
  }

 public:
  // The shown name's box, in the render's parent, at the height `y` above the mark (its own place when absent).
  std::optional<Rect> NameBox(std::optional<float> y = std::nullopt) const {
    // Spare renders that SetItemList has hidden, and names that are switched off or empty, take up
    // no room.
    if (!name_shown_ || !GetView()->isVisible()) return std::nullopt;
    const Size text = name_->getTextSize();
    const Vec2 middle = GetView()->getPosition() + Vec2(0, y.value_or(name_y_));
    // The box starts at the text's lower edge and grows upward by the room over the name, so that
    // an area line is covered as well.
    return Rect(middle.x - text.width / 2, middle.y - text.height / 2, text.width, text.height + RoomOverName());
  }
  // The heights that the name may take, its own first: below the mark, then a line higher or lower, and so on.
  std::vector<float> NamePlaces() const {
    // With an icon 20 high and the name's own place at 29, line is 20 and below is -10 - 1 - 9 =
    // -20, so the places tried are 29, -20, 49, -40, 69 and -60.
    const float line = kNameFontSize + 2;
    const float below = -icon_->getContentSize().height / 2 - 1 - kNameFontSize / 2.0f - RoomOverName();
    return {name_y_, below, name_y_ + line, below - line, name_y_ + 2 * line, below - 2 * line};
  }
  // Puts the name at `y`, or hides it when it has no clear place.
  void PlaceName(std::optional<float> y) {
    // name_shown_ stays true when a name is hidden for lack of room, so the next spreading tries
    // to place it again.
    if (!name_shown_) return;
    name_->setVisible(y.has_value());
    if (y) name_->setPositionY(*y);
  }
  // A name with an area line over it keeps its place. A boss without such a line is spread like
  // the other marks.
  bool Movable() const { return RoomOverName() == 0; }

 protected:
  // The height of what stands over the name.
  virtual float RoomOverName() const { return 0; }

  const MapView& page_;
  std::string image_;
  float name_height_;
  float name_width_;
  NodeRef<XImage> icon_;
  NodeRef<XText> name_;
  float name_y_ = 0;
  bool name_shown_ = false;
};

// A boss: an area line over its name, grey while it waits to come back.
class MapBossRender : public MapMarkRender {
 public:
  explicit MapBossRender(const MapView& page) : MapMarkRender(page, "icon_die", kNameHeight, 400) {}

 private:
  void CreateChildCallBack() override {
    MapMarkRender::CreateChildCallBack();
    area_ =
        GetView()->addChild(XUI::CreateRichText({0, name_height_ + kNameFontSize / 2.0f + kAreaOverName}, {400, 24}));
    area_->setAnchorPoint(XUI::CENTER);
    XUI::RichTextSetCenter(area_.get());
  }

  // Splits the label at its first closing brace: "{color;fada59;North}Wolf" gives the area
  // "{color;fada59;North}" and the name "Wolf". A further closing brace ends the name. Without a
  // pair of braces the whole label is the name and the area line stays hidden.
  void OnFlush(const MarkRecord& mark) override {
    std::string name = mark.name;
    std::string area;
    if (const size_t open = name.find('{'); open != std::string::npos) {
      const size_t close = name.find('}');
      if (close != std::string::npos) {
        area = name.substr(0, close + 1);
        const std::string rest = name.substr(close + 1);
        name = rest.substr(0, rest.find('}'));
      }
    }
    // Set before the base flush, which calls RoomOverName to keep both lines below the map's top
    // edge.
    has_area_ = !area.empty();
    MapMarkRender::OnFlush(mark);
    icon_->setGrey(mark.waiting);
    // The base flush has just written the unsplit label into the text, so the bare name must be
    // set after it.
    name_->setString(name);
    RichTextUtil::ParseRichText(area_.get(), area, kNameFontSize);
    // Taken from the name's final height, as the base flush may have moved the name down or below
    // the mark.
    area_->setPositionY(name_->getPositionY() + kAreaOverName);
    area_->setVisible(mark.name_visible && has_area_);
  }

  float RoomOverName() const override { return has_area_ ? kAreaOverName : 0; }

  // 18 * 1.5 = 27 points; the same distance serves as the room reserved over the name.
  static constexpr float kAreaOverName = kNameFontSize * 1.5f;  // from the name's middle to the area line's
  bool has_area_ = false;

  NodeRef<XRichText> area_;
};

class MapNpcRender : public MapMarkRender {
 public:
  explicit MapNpcRender(const MapView& page) : MapMarkRender(page, "npc") {}
};

class MapDoorRender : public MapMarkRender {
 public:
  explicit MapDoorRender(const MapView& page) : MapMarkRender(page, "door", kNameHeight + 1) {}
};

class MapMonsterRender : public MapMarkRender {
 public:
  explicit MapMonsterRender(const MapView& page) : MapMarkRender(page, "monster") {}
};

class MapGuildEnemyRender : public MapMarkRender {
 public:
  explicit MapGuildEnemyRender(const MapView& page) : MapMarkRender(page, "guild_enemy") {}
};

// The renders of one kind of mark, reused from one refresh to the next.
struct MarkList {
  // Grows to the largest number of marks needed so far and does not shrink; the surplus is hidden.
  std::vector<std::unique_ptr<MapMarkRender>> renders;
};

}  // namespace

struct MapView::Ui {
  std::shared_ptr<XLayout> area;  // clips the map to the placeholder, or to the map where it is smaller
  std::shared_ptr<XLayout> backdrop;
  std::shared_ptr<XImage> picture;
  std::shared_ptr<XImage> mask;
  std::shared_ptr<XImage> marker;
  std::shared_ptr<XImage> arrow;
  std::shared_ptr<DrawNode> path;
  Size picture_size;  // unscaled; empty until it has loaded
  // Fits the whole picture into the default map size; the same factor serves both directions.
  float map_scale = 1;
  // The share of the picture's width that the scene covers: 1 when the picture is its own, less
  // when it is part of a larger one. It is 0 until the picture has loaded, which
  // PositionChangeToScene takes as not ready.
  float scale_x = 0;
  float scale_y = 0;
  std::map<ZOrder, MarkList> marks;
  std::unique_ptr<Alert> alert;
  Handle refresh;
  // Written by the area's touch listener and read by its click listener, which is not given a
  // point itself.
  Vec2 touch_end;
};

MapView::MapView() : SubView(ViewDef("MainMap#Map")) {
  texture_path_list_ = {ResPath::GetMap.Atlas()};
  config_tab_ = {{"map_ui_cfg", 1}};
}

MapView::~MapView() = default;

bool MapView::IsChecked(MapViewCheckKey key) const { return checked_.at(key); }

std::optional<float> MapView::PictureTop() const {
  // Without a texture there is no edge to keep names under, and the marks use their normal name
  // height.
  if (!ui_->picture || !ui_->picture->hasTexture()) return std::nullopt;
  return ui_->picture->getBoundingBox().Top();
}

// Turns a tile into a point inside the map area. With a picture 1000 wide, a scene 200 tiles wide,
// map_scale 0.5 and scale_x 1, tile 50 gives 50 * 1000 / 200 * 0.5 = 125. Returns (-1, -1) when
// there is no picture node or the scene has no size; before the picture has loaded, the scales of
// zero give (0, 0).
Vec2 MapView::PositionChangeToLittle(float x, float y) const {
  const RenderUnit& unit = HandleRenderUnit();
  const float width = unit.GetLogicWidth(), height = unit.GetLogicHeight();
  if (!ui_->picture || width <= 0 || height <= 0) return {-1, -1};
  const Size size = ui_->picture_size;
  return {x * size.width / width * ui_->map_scale * ui_->scale_x,
          y * size.height / height * ui_->map_scale * ui_->scale_y};
}

// The inverse of PositionChangeToLittle, rounded to the nearest tile: 125 * 200 / 1000 / 0.5 = 50
// with the same numbers. All divisors are checked first, and (-1, -1) tells LayoutOnClick that
// there is no tile to walk to.
Tile MapView::PositionChangeToScene(float x, float y) const {
  const RenderUnit& unit = HandleRenderUnit();
  const Size size = ui_->picture_size;
  const float scale = ui_->map_scale;
  if (size.width <= 0 || size.height <= 0 || scale <= 0 || ui_->scale_x <= 0 || ui_->scale_y <= 0) return {-1, -1};
  return {static_cast<int>(std::lround(x * unit.GetLogicWidth() / size.width / scale / ui_->scale_x)),
          static_cast<int>(std::lround(y * unit.GetLogicHeight() / size.height / scale / ui_->scale_y))};
}

void MapView::LoadCallBack() {
  Bind(SceneEventType::SCENE_LOADING_STATE_QUIT, [this] { Flush(0, "all"); });
  // The path is redrawn at each step because it starts at the role's tile and leaves out the
  // points already passed.
  Bind(ObjectEventType::MAIN_ROLE_POS_CHANGE, [this](int, int) {
    SetMapMainRoleImg();
    FlushPath();
  });
  Bind(ObjectEventType::MAIN_ROLE_MOVE_END, [this] { ui_->path->clear(); });
  AddEvent(BagData::Instance(), BagData::BAG_ITEM_CHANGE, [this] { FlushStoneTexts(); });

  OnClick("btn_delivery", [this] { OnClickDeliver(kNpcDelivery); });
  OnClick("btn_recycle", [this] { OnClickDeliver(kNpcRecycle); });
  OnClick("btn_storage", [this] { OnClickDeliver(kNpcStorage); });
  // The order of this list matters: entry 0 is the stone of the back-city button and entry 1 that
  // of the random one. FlushStoneTexts reads it the same way.
  const auto& stones = Config(CLIENT_GAME_GLOBAL_CFG).mainui_stone;
  OnClick("btn_back_city", [this, stone = stones[0]] { CheckUseStone(stone); });
  OnClick("btn_rand_deliver", [this, stone = stones[1]] { CheckUseStone(stone); });

  CreateCheckBox("layout_box_show_npc", MapViewCheckKey::Npc);
  CreateCheckBox("layout_box_show_other", MapViewCheckKey::Other);
  // The map's nodes have to exist before the full flush, since FlushAll returns at once without an
  // area.
  CreateMapLayout();
  FlushCrossServer();
  Flush(0, "all");
}

void MapView::CreateCheckBox(const char* layout, MapViewCheckKey key) {
  const auto box = Get<XLayout>(layout);
  const Size size = box->getContentSize();
  const auto hook = box->addChild(
      XUI::CreateImageView({size.height / 2, size.height / 2}, ResPath::GetCommon("bg_checkbox_hook")), 2);
  box->addChild(XUI::CreateImageView(hook->getPosition(), ResPath::GetCommon("part_104")), 1);
  AddName(std::string(layout) + "_hook", hook);
  hook->setVisible(IsChecked(key));
  // The listener holds the hook weakly and so does not keep it alive once the box has let it go.
  XUI::AddClickEventListener(box, [this, key, hook = std::weak_ptr(hook)] {
    checked_[key] = !checked_[key];
    if (const auto shown = hook.lock()) shown->setVisible(checked_[key]);
    // The key's number, written as text, is the flush parameter that OnFlush looks for, so only
    // the marks under this checkbox are rebuilt.
    Flush(0, std::to_string(static_cast<int>(key)));
  });
}

void MapView::CreateMapLayout() {
  const Placeholder& spot = Ph("ph_map");
  const Size size = spot.Extent();
  ui_->backdrop = spot.Add(XUI::CreateLayout({}, size), 1);
  ui_->backdrop->setBackGroundColor(COLOR3B::BLACK);
  AddName("layout_map_backdrop", ui_->backdrop);
  ui_->area = spot.Add(XUI::CreateLayout({}, size), 2);
  ui_->area->setName("layout_map");
  AddName("layout_map", ui_->area);
  ui_->area->setClippingEnabled(true);
  ui_->area->setTouchEnabled(true);
  // A click is a touch that ends inside without dragging; its end point is the one to walk to.
  ui_->area->addTouchEventListener([this](Widget&, XuiTouchEventType phase, const Touch& touch) {
    if (phase == XuiTouchEventType::Ended) ui_->touch_end = touch.getLocation();
  });
  ui_->area->addClickEventListener([this] { LayoutOnClick(ui_->touch_end); });

  ui_->picture = ui_->area->addChild(XImage::create(), kPicture);
  // Anchored at the lower left, where the scene's tile (0, 0) lies, so that the offset for a
  // shared picture can be applied directly as a position.
  ui_->picture->setAnchorPoint(XUI::LEFT_BOTTOM);
  AddName("img_small_map", ui_->picture);
  // A nine-part image, so OnPictureLoaded can resize the frame to the map without stretching its
  // corners.
  ui_->mask = ui_->area->addChild(
      XUI::CreateImageViewScale9({}, size, ResPath::GetMap("img9_map_mask"), Rect{80, 103, 102, 96}), kMask);
  ui_->mask->setAnchorPoint(XUI::LEFT_BOTTOM);
  AddName("img_map_mask", ui_->mask);
  ui_->path = ui_->area->addChild(DrawNode::create(), kPath);
  ui_->arrow = ui_->area->addChild(XUI::CreateImageView({}, ResPath::GetMap("role_dir")), kArrow);
  // The anchor is also the point about which the arrow turns; it keeps that point of the image on
  // the role's position in every direction.
  ui_->arrow->setAnchorPoint({0.51f, 0.276f});
  ui_->marker = ui_->area->addChild(XUI::CreateImageView({}, ResPath::GetMap("main_role")), kMarker);
  AddName("img_main_role", ui_->marker);
}

void MapView::OpenCallBack() {
  // A timer that is still running is kept, so opening again does not start a second one.
  // CloseCallBack cancels it, and the marks are not refreshed while the window is closed.
  if (!ui_->refresh) ui_->refresh = GlobalTimerQuest().AddRunQuest([this] { OnFlushMapMark(); }, kRefreshSeconds);
  Flush(0, "open");
}

void MapView::ShowIndexCallBack(int) { FlushStoneTexts(); }

void MapView::CloseCallBack() { ui_->refresh.Cancel(); }

void MapView::OnFlush(const FlushParams& params) {
  // A full flush replaces the other parameters, because it ends in OnPictureLoaded, which rebuilds
  // every kind of mark.
  if (params.Has("all")) return FlushAll();
  if (params.Has("open")) FlushOpen();
  if (params.Has(std::to_string(static_cast<int>(MapViewCheckKey::Other)))) {
    // Doors come first: FlushDoorMarks does not spread names itself and relies on the
    // OnFlushMapMark after it to do so. The other callers keep the same order.
    FlushDoorMarks();
    OnFlushMapMark();
  }
  if (params.Has(std::to_string(static_cast<int>(MapViewCheckKey::Npc)))) FlushNpcMarks();
}

void MapView::FlushAll() {
  const int scene_id = Scene::Instance().GetSceneId();
  const auto scene = ConfigManager::Instance().GetSceneConfig(scene_id);
  if (!ui_->area || !scene) return;
  SetRichText("rich_map_name", Format("{color;fada59;%s}", scene->name), 20);
  ui_->path->clear();
  const SceneListEntry* entry = FindIn(Config(Config_scenelist), scene_id);
  // Several scenes may share one picture. A scene whose list entry names another res_id loads that
  // one's picture; without an entry or a res_id, its own number is used.
  const int res_id = entry && entry->res_id ? *entry->res_id : scene_id;
  XUI::AsyncLoadTexture(ui_->picture, ResPath::GetGameSmallMapPath(res_id), [this, scene_id] {
    // Loading may finish after the role has moved to another scene; the late picture must not set
    // the scales for the new one.
    if (Scene::Instance().GetSceneId() == scene_id) OnPictureLoaded();
  });
}

void MapView::OnPictureLoaded() {
  const auto& picture = ui_->picture;
  const Size size = picture ? picture->getContentSize() : Size{};
  if (size.width <= 0 || size.height <= 0) return;
  const int scene_id = Scene::Instance().GetSceneId();
  const SceneListEntry* entry = FindIn(Config(Config_scenelist), scene_id);
  const int res_id = entry && entry->res_id ? *entry->res_id : scene_id;

  ui_->picture_size = size;
  // The smaller ratio wins, so the picture fits in both directions and keeps its shape.
  ui_->map_scale = std::min(DEF_WIDTH / size.width, DEF_HEIGHT / size.height);
  ui_->scale_x = ui_->scale_y = 1;
  Vec2 offset;
  if (res_id != scene_id) {
    const MapXmlConfig& own = MapData::GetMapXmlConfig(scene_id);
    const MapXmlConfig& shared = MapData::GetMapXmlConfig(res_id);
    // For a scene 100 tiles wide in a shared map of 400, scale_x is 0.25. If a width is missing
    // from either description, it stays 1.
    if (own.logic_width && shared.logic_width.value_or(0) > 0)
      ui_->scale_x = 1.0f * *own.logic_width / *shared.logic_width;
    if (own.logic_height && shared.logic_height.value_or(0) > 0)
      ui_->scale_y = 1.0f * *own.logic_height / *shared.logic_height;
    // Must come after the scales, which the conversion uses. With a picture 800 wide, map_scale
    // 0.5, scale_x 0.25 and a scene of 100 tiles, res_x 120 gives 120 * 800 / 100 * 0.5 * 0.25 =
    // 120 points.
    offset = PositionChangeToLittle(own.res_x.value_or(0), own.res_y.value_or(0));
  }
  picture->setScale(ui_->map_scale);
  // Shifts the shared picture left and down until the scene's own part begins at the area's
  // corner; clipping hides what falls outside.
  picture->setPosition({-offset.x, -offset.y});
  ui_->mask->setPosition({-offset.x, -offset.y});
  const Size scene{size.width * ui_->map_scale * ui_->scale_x, size.height * ui_->map_scale * ui_->scale_y};
  ui_->mask->setContentSize({scene.width + kMaskMargin, scene.height + kMaskMargin});
  // A map of another shape than the placeholder's stands in its middle, with no black band beside it; the area's
  // lower left corner stays the scene's tile (0, 0). The area holds the mask's frame too, which stands past the map's
  // right and top edges. The map itself, not the map with the frame's room, is centred, as far as the placeholder
  // holds the room above it.
  const Placeholder& spot = Ph("ph_map");
  // Take a placeholder of 600 by 400 and a map of 500 by 400. The frame gets right = 10 and above
  // = 0, so the area is 510 by 400 and lift is (min(10, 90) / 2, 0) = (5, 0). The backdrop,
  // without the frame's room, moves back by 5 and ends at the placeholder's own position.
  const Size shown{std::min(spot.w, scene.width), std::min(spot.h, scene.height)};
  const float right = std::min(kMaskMargin, spot.w - shown.width);
  const float above = std::min(kMaskMargin, spot.h - shown.height);
  const Vec2 lift{std::min(right, spot.w - shown.width - right) / 2,
                  std::min(above, spot.h - shown.height - above) / 2};
  ui_->area->setContentSize({shown.width + right, shown.height + above});
  ui_->area->setPosition(spot.Position() + lift);
  ui_->backdrop->setContentSize(shown);
  ui_->backdrop->setPosition(spot.Position() + lift - Vec2(right / 2, above / 2));
  // Everything placed earlier used the old scales, so the marker and all marks are put in place
  // again.
  SetMapMainRoleImg();
  FlushNpcMarks();
  FlushDoorMarks();
  OnFlushMapMark();
}

void MapView::FlushOpen() {
  SetMapMainRoleImg();
  FlushNpcMarks();
  FlushDoorMarks();
  OnFlushMapMark();
}

namespace {

// Hides every render of the list, then shows one for each record, making those that are missing.
template <class MakeRender>
void SetItemList(const std::shared_ptr<XLayout>& area, MarkList& list, std::vector<MarkRecord> records,
                 std::optional<bool> check, ZOrder zorder, MakeRender make) {
  if (!area) return;
  // With five renders and three records, the first three are shown again with new data and two
  // stay hidden. A sixth record would add a render, which is created once and then kept.
  for (const auto& render : list.renders) render->SetVisible(false);
  for (size_t index = 0; index < records.size(); ++index) {
    if (index >= list.renders.size()) {
      auto& render = list.renders.emplace_back(make());
      area->addChild(render->GetView(), zorder);
    }
    // An absent check means that this kind of mark has no names to show, as with monsters.
    records[index].name_visible = check.value_or(false);
    // Shown before the data is set and before names are spread, because NameBox ignores hidden
    // renders.
    list.renders[index]->SetVisible(true);
    list.renders[index]->SetData(std::move(records[index]));
  }
}

}  // namespace

void MapView::FlushNpcMarks() {
  std::vector<MarkRecord> records;
  for (const auto& npc : MapData::GetNpcList(Scene::Instance().GetSceneId())) {
    const NpcConfig* config = FindIn(Config(StdNpc), npc.id);
    // An NPC without an entry in the table still gets its mark, with an empty name that is not
    // displayed.
    records.push_back({.tile = {npc.posx, npc.posy}, .name = config ? config->name : "", .color = COLOR3B::GREEN});
  }
  SetItemList(ui_->area, ui_->marks[kNpcs], std::move(records), IsChecked(MapViewCheckKey::Npc), kNpcs,
              [this] { return std::make_unique<MapNpcRender>(*this); });
  SpreadNames();
}

void MapView::FlushDoorMarks() {
  std::vector<MarkRecord> records;
  for (const auto& door : MapData::GetDoorList(Scene::Instance().GetSceneId()))
    records.push_back({.tile = {door.posx, door.posy}, .name = door.name, .color = COLOR3B::BLUE});
  SetItemList(ui_->area, ui_->marks[kDoors], std::move(records), IsChecked(MapViewCheckKey::Other), kDoors,
              [this] { return std::make_unique<MapDoorRender>(*this); });
}

void MapView::OnFlushMapMark() {
  if (!ui_->area) return;
  Scene& scene = Scene::Instance();
  const bool other = IsChecked(MapViewCheckKey::Other);

  std::vector<MarkRecord> enemies;
  for (const Role* role : scene.GetRoleList()) {
    const uint32_t color = role->GetVo().name_color;
    // A guild enemy is recognised by the exact colour of the name, including its alpha byte; other
    // roles get no mark.
    if (color == kGuildEnemyColor)
      enemies.push_back({.tile = role->GetLogicPos(), .name = role->GetName(), .color = UInt2C3b(color)});
  }
  SetItemList(ui_->area, ui_->marks[kGuildEnemies], std::move(enemies), other, kGuildEnemies,
              [this] { return std::make_unique<MapGuildEnemyRender>(*this); });

  std::vector<MarkRecord> monsters;
  for (const Monster* monster : scene.GetMonsterList()) monsters.push_back({.tile = monster->GetLogicPos()});
  SetItemList(ui_->area, ui_->marks[kMonsters], std::move(monsters), std::nullopt, kMonsters,
              [this] { return std::make_unique<MapMonsterRender>(*this); });

  const int scene_id = scene.GetSceneId();
  const auto& labels = MapData::GetMapBossList(scene_id);
  for (const auto& [boss_id, boss] : BossData::GetSceneBossListBySceneId(scene_id)) {
    for (size_t index = 0; index < labels.size(); ++index) {
      if (labels[index].BossId != boss_id) continue;
      // Keyed by the label's index, not by the boss's id, and only the first label with that id is
      // updated. The value is the time left: a refresh_time of 1000 at time 970 stores 30, so the
      // boss counts as waiting; zero or less means that it is back.
      boss_refresh_[static_cast<int>(index)] = boss.refresh_time - NOW_TIME;
      break;
    }
  }
  std::vector<MarkRecord> bosses;
  for (size_t index = 0; index < labels.size(); ++index) {
    const BossLabel& label = labels[index];
    const double* refresh = FindIn(boss_refresh_, static_cast<int>(index));
    // A label for which no time is stored counts as a boss that is present.
    const bool waiting = refresh && *refresh > 0;
    bosses.push_back({.tile = {label.x, label.y},
                      .name = label.name,
                      .color = waiting ? COLOR3B::G_W : label.color.value_or(COLOR3B::RED),
                      .waiting = waiting});
  }
  SetItemList(ui_->area, ui_->marks[kBosses], std::move(bosses), other, kBosses,
              [this] { return std::make_unique<MapBossRender>(*this); });
  SpreadNames();
}

// Names that would run into one another on the small map: the bosses', with their area lines, keep their places; every
// other name keeps its own when it is clear, else takes the first clear one below its mark or a line or two higher or
// lower, and a name with no clear place is not shown.
void MapView::SpreadNames() {
  // Two passes are needed: bosses come last in the map's order, so their fixed boxes must all be
  // known before the first movable name is placed.
  std::vector<Rect> taken;
  std::vector<MapMarkRender*> movable;
  for (auto& [order, list] : ui_->marks) {
    for (auto& render : list.renders) {
      if (!render->Movable()) {
        if (const auto box = render->NameBox()) taken.push_back(*box);
      } else {
        movable.push_back(render.get());
      }
    }
  }
  for (MapMarkRender* render : movable) {
    // Hidden names are skipped here. The check does not depend on the height, so NameBox(y) below
    // has a value for every place tried.
    if (!render->NameBox()) continue;
    std::optional<float> place;
    for (const float y : render->NamePlaces()) {
      const Rect box = *render->NameBox(y);
      if (std::none_of(taken.begin(), taken.end(), [&](const Rect& other) { return other.Intersects(box); })) {
        place = y;
        // A placed name blocks those after it, so the result depends on the order of the marks: an
        // NPC's name is placed before a door's.
        taken.push_back(box);
        break;
      }
    }
    // An empty place hides the name but leaves its mark on the map.
    render->PlaceName(place);
  }
}

void MapView::SetMapMainRoleImg() {
  if (!ui_->area || !Scene::Instance().IsCreateMainRole()) return;
  const MainRole& role = Scene::Instance().GetMainRole();
  const Tile tile = role.GetLogicPos();
  const Vec2 at = PositionChangeToLittle(tile.x, tile.y);
  ui_->marker->setPosition(at);
  ui_->arrow->setPosition(at);
  // Directions are eighths of a turn: direction 2 turns the arrow by 90 degrees.
  ui_->arrow->setRotation(role.GetDirNumber() * 45.0f);
  SetRichText("rich_coor", Format("{color;fada59;" + std::string(Language::Map::Coord) + "}", tile.x, tile.y), 20);
}

void MapView::FlushPath() {
  if (!ui_->area || !Scene::Instance().IsCreateMainRole()) return;
  // Segments add up in the node, so the old path is removed first, even when there is no new one
  // to draw.
  ui_->path->clear();
  const MainRole& role = Scene::Instance().GetMainRole();
  const std::vector<Tile>& path = role.GetPathPosList();
  if (path.empty()) return;
  const Tile start = role.GetLogicPos();
  Vec2 from = PositionChangeToLittle(start.x, start.y);
  // Begins at the next point to reach. With 5 points and index 3, two segments are drawn: from the
  // role to point 3 and from there to point 4.
  for (size_t index = role.GetPathPosIndex(); index < path.size(); ++index) {
    const Vec2 to = PositionChangeToLittle(path[index].x, path[index].y);
    ui_->path->drawSegment(from, to, 1, kPathColor);
    from = to;
  }
}

void MapView::LayoutOnClick(Vec2 world_point) {
  // Whatever automatic action is under way is dropped before the target is known, so even a click
  // that yields no tile ends it.
  AutoPlay::DropAll();
  const Vec2 point = ui_->area->convertToNodeSpace(world_point);
  const Tile tile = PositionChangeToScene(point.x, point.y);
  if (tile.x < 0 || tile.y < 0) return;
  AutoPlay::WalkOnMap(Scene::Instance().GetSceneId(), tile.x, tile.y);
}

void MapView::OnClickDeliver(int npc_id) {
  // One alert is made on first use and shared by the three buttons, so its text and its action
  // have to be set again on every click.
  if (!ui_->alert) {
    ui_->alert = std::make_unique<Alert>();
    ui_->alert->SetShowCheckBox(true);
    ui_->alert->SetCheckBoxText(Language::Common::DontTip);
    ui_->alert->SetAutoDoFunc(true);
  }
  // The limit is inclusive: a role of level 60 may go, one of level 59 only sees the notice.
  const bool can_deliver = RoleData::Instance().GetAttr(OBJ_ATTR::CREATURE_LEVEL) >= kDeliveryLevel;
  const char* text = !can_deliver             ? Language::Map::RecycleNpcTips2
                     : npc_id == kNpcDelivery ? Language::Map::DeliveryNpcTips
                     : npc_id == kNpcRecycle  ? Language::Map::RecycleNpcTips
                                              : Language::Map::StorageNpcTips;
  ui_->alert->SetLableString(text);
  // Below the limit an empty action replaces the one from an earlier click, so confirming the
  // notice sends nothing.
  ui_->alert->SetOkFunc(can_deliver ? DialogAction([npc_id] {
    ViewDef("MainMap").Close();
    SceneRequests::SendQuicklyTransportReqByNpcId(npc_id);
  })
                                    : DialogAction());
  ui_->alert->Open();
}

void MapView::CheckUseStone(int item_id) {
  // Uses one stone if the bag holds any; otherwise the quick purchase for that item opens.
  if (const auto series = BagData::Instance().GetItemSeriesInBagById(item_id)) {
    BagCtrl::Instance().SendUseItem(*series, 1);
  } else {
    TipCtrl::OpenQuickBuyItem(item_id);
  }
}

void MapView::FlushStoneTexts() {
  const auto& stones = Config(CLIENT_GAME_GLOBAL_CFG).mainui_stone;
  const BagData& bag = BagData::Instance();
  const auto count = [&](int item_id) { return static_cast<int64_t>(bag.GetItemNumInBagById(item_id)); };
  // In the light colour of a button's caption: the grey of plain texts reads faintly on the gold plate.
  SetRichText("btn_back_city/rich_btn_text", Format(Language::Map::BackCityStone, count(stones[0])), 20, COLOR3B::G_W2);
  SetRichText("btn_rand_deliver/rich_btn_text", Format(Language::Map::RandomStone, count(stones[1])), 20,
              COLOR3B::G_W2);
}

void MapView::FlushCrossServer() {
  if (!IS_ON_CROSSSERVER) return;
  // On a cross server only the random stone remains of these buttons, and it moves up or down to
  // the height of the hidden delivery button.
  for (const char* name : {"btn_delivery", "btn_recycle", "btn_storage", "btn_back_city"}) SetShown(name, false);
  const auto random = Get<XButton>("btn_rand_deliver");
  random->setPositionY(Get<XButton>("btn_delivery")->getPositionY());
}

MainMapView::MainMapView() : BaseView(ViewDef("MainMap")) {
  // The tab names match the parts after # in the sub-views' definitions, MainMap#Map and
  // MainMap#Delivery.
  UseCommonFrame(ResPath::GetWord("word_map"), {"Map", "Delivery"});
}

void MainMapView::OpenCallBack() { AudioManager::Instance().PlayOpenCloseUiEffect(); }

void MainMapView::CloseCallBack() { AudioManager::Instance().PlayOpenCloseUiEffect(); }

}  // namespace tavo
