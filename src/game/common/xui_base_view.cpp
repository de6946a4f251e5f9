/*
 * Runs the opening, page change and closing of stand-alone views, and the dark layers that cover
 * pages whose function is not open yet. OpenOnly shows the page first and only then makes the view
 * visible and calls OpenCallBack. The page's callbacks may destroy or reopen the view, so a
 * Lifetime token is checked after them before a member is touched. The covers are kept by page
 * index, and ShowBlockLayers matches them to show_index_ when a page or a cover changes.
 */
#include "game/common/xui_base_view.h"

#include "base/text.h"
#include "core/render_unit.h"
#include "gameui/xui.h"

namespace tavo {
namespace {

constexpr int kNoIndex = -1;

// Its x and y are the offset of its centre from the screen's.
Rect BlockedArea(std::string_view other_param) {
  constexpr Rect kDefault = {0, -26, 953, 594};
  const auto after_key = Split(other_param, "xywh=");
  if (after_key.size() < 2 || !Contains(after_key[1], "#")) return kDefault;
  std::vector<int> numbers;
  // A field that is no integer is dropped, so "xywh=10,x,300,200#" leaves three numbers and gets
  // the default area, as does text without the key or the closing "#".
  for (const std::string& field : Split(Split(after_key[1], "#")[0], ",")) {
    if (const auto number = ToInt(field)) numbers.push_back(*number);
  }
  return numbers.size() == 4 ? Rect(numbers[0], numbers[1], numbers[2], numbers[3]) : kDefault;
}

// "Opens when the role reaches circle C, level L", in word pictures.
void AddOpeningNotice(Node& layer, const FunOpenRecord& record) {
  std::vector<std::string> pictures = {ResPath::GetWord("word_rwdd")};
  for (const auto& [number, unit] : {std::pair(record.circle, "word_zhuan"), std::pair(record.level, "word_ji")}) {
    // A part of 0 is left out with its unit: circle 0 and level 80 give the pictures for 8, 0 and
    // word_ji between the two framing words.
    if (number <= 0) continue;
    for (const char digit : std::to_string(number))
      pictures.push_back(ResPath::GetCommon(std::string("num_117_") + digit));
    pictures.push_back(ResPath::GetWord(unit));
  }
  pictures.push_back(ResPath::GetWord("word_kqggn"));

  layer.addChild(XUI::CreateImageView(layer.getContentCenter(), ResPath::GetCommon("bg_156")));
  const auto rich = layer.addChild(XUI::CreateRichText(layer.getContentCenter(), {100, 30}));
  XUI::RichTextSetCenter(rich);
  rich->setVerticalAlignment(RichVAlignment::VA_CENTER);
  XUI::RichTextFlushImage(rich, pictures);
}

}  // namespace

struct XuiBaseView::Extras {
  std::map<int, NodePtr> funopen_modal_list;
  NodePtr def_close_btn;
};

XuiBaseView::XuiBaseView(std::string view_name) : view_name_(std::move(view_name)) {
  background_opacity_ = 180;
  view_cache_time_ = IsDevChannel() ? 2 : ViewCacheTime::NORMAL;
  show_index_ = kNoIndex;
}

void XuiBaseView::Open(std::optional<int> index) {
  open_mode_ == OpenMode::OpenToggle ? OpenToggle(index) : OpenOnly(index);
}

void XuiBaseView::OpenToggle(std::optional<int> index) { IsOpen() ? Close() : OpenOnly(index); }

void XuiBaseView::OpenOnly(std::optional<int> index) {
  CancelRelease();
  if (!Prepare()) return;
  const Lifetime lifetime = GetLifetime();
  BringToFront();
  if (IsOpen()) return ChangeToIndex(index.value_or(def_index_));

  ShowIndex(index.value_or(def_index_));
  // A callback that ran inside ShowIndex may already have opened the view; going on would run
  // OpenCallBack a second time.
  if (lifetime.expired() || IsOpen()) return;
  ShowBlockLayers();
  SetVisible(true);
  OpenCallBack();
}

void XuiBaseView::ChangeToIndex(int index) {
  if (!IsOpen() || index == show_index_) return;
  const Lifetime lifetime = GetLifetime();
  ShowIndex(index);
  if (!lifetime.expired()) ShowBlockLayers();
}

void XuiBaseView::OnIndexShown(int index, bool after_build) {
  const Lifetime lifetime = GetLifetime();
  ShowIndexCallBack(index);
  if (lifetime.expired()) return;
  // A page that its build has just made gets what waited for it, and for the whole view, at once.
  after_build ? DeliverFlushes(index) : DeliverFlush(index);
}

void XuiBaseView::CloseVisible() {
  show_index_ = kNoIndex;
  SetVisible(false);
  CancelFlush();
}

void XuiBaseView::FlushNow(int index, const std::string& key, const Value& params) {
  Flush(index, key, params);
  // The request is queued first, then its scheduled delivery is dropped so that it does not come
  // twice. Delivery is for the page on show, whatever `index` names.
  CancelFlush();
  DeliverFlushes(show_index_);
}

void XuiBaseView::SetFunOpenBlockLayer(int index, bool enable, const FunOpenRecord& record) {
  const auto root = GetRootNode();
  // Before the view has a root the request is not kept, so it must be made again once the view is
  // built.
  if (!root) return;
  auto& layers = extras_->funopen_modal_list;
  if (!enable) {
    if (const auto gone = layers.extract(index)) gone.mapped()->removeFromParent();
  } else if (!layers.contains(index)) {
    // A cover is made once per page; enabling it again keeps the old one and ignores the new
    // record. The default origin (0, -26) puts the centre 26 below the screen's, converted to the
    // root's space because the layer is its child.
    const Rect area = BlockedArea(record.other_param);
    const Vec2 center = root->convertToNodeSpace(HandleRenderUnit().GetSize().Center() + area.Origin());
    const auto layer = root->addChild(XUI::CreateLayout(center, area.Extent()), 999);
    layer->setName("layout_block");
    layer->setBackGroundColor(COLOR3B::BLACK);
    layer->setBackGroundColorOpacity(180);
    layer->setTouchEnabled(true);
    if (record.is_up_level) AddOpeningNotice(*layer, record);
    layers[index] = layer;
  }
  ShowBlockLayers();
}

void XuiBaseView::ShowBlockLayers() {
  for (const auto& [index, layer] : extras_->funopen_modal_list) layer->setVisible(index == show_index_);
}

void XuiBaseView::CreateDefCloseBtn() {
  const auto outermost = GetRealRootNode();
  if (!outermost || extras_->def_close_btn) return;
  const Size screen = HandleRenderUnit().GetSize();
  // On a screen 1000 wide and 600 high, the button is placed at (950, 558) before the conversion.
  const Vec2 corner = outermost->convertToNodeSpace({screen.width - 50, screen.height - 42});
  const auto button = outermost->addChild(XUI::CreateButton(corner, ResPath::GetCommon("btn_106")), 9999);
  button->setName("def_close_btn");
  XUI::AddClickEventListener(button, [this] { Close(); });
  extras_->def_close_btn = button;
}

void XuiBaseView::CreateTopTitle(const std::string& path, std::optional<Vec2> position, const NodePtr& parent) {
  const Size size = GetRootNode() ? GetRootNode()->getContentSize() : Size();
  ShowTitleImage(path, position.value_or(Vec2(size.width / 2, size.height - 50)), parent);
}

}  // namespace tavo
