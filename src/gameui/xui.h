// Makes widgets with the client's defaults, and does the small things that every screen does to them.
#pragma once

#include "engine/sprite.h"
#include "engine/widgets/x_check_box.h"
#include "engine/widgets/x_edit_box.h"
#include "engine/widgets/x_joystick.h"
#include "engine/widgets/x_list_view.h"
#include "engine/widgets/x_loading_bar.h"
#include "engine/widgets/x_page_view.h"
#include "engine/widgets/x_slider.h"
#include "game/common/color.h"
#include "gameui/ui_nodes.h"

namespace tavo::XUI {

// Anchor points, for Align.
inline constexpr Vec2 CENTER = {0.5, 0.5};
inline constexpr Vec2 LEFT_TOP = {0, 1};
inline constexpr Vec2 CENTER_TOP = {0.5, 1};
inline constexpr Vec2 RIGHT_TOP = {1, 1};
inline constexpr Vec2 LEFT_CENTER = {0, 0.5};
inline constexpr Vec2 RIGHT_CENTER = {1, 0.5};
inline constexpr Vec2 LEFT_BOTTOM = {0, 0};
inline constexpr Vec2 CENTER_BOTTOM = {0.5, 0};
inline constexpr Vec2 RIGHT_BOTTOM = {1, 0};
inline constexpr Vec2 TOP_LEFT = LEFT_TOP;
inline constexpr Vec2 TOP_CENTER = CENTER_TOP;
inline constexpr Vec2 TOP_RIGHT = RIGHT_TOP;
inline constexpr Vec2 CENTER_LEFT = LEFT_CENTER;
inline constexpr Vec2 CENTER_RIGHT = RIGHT_CENTER;
inline constexpr Vec2 BOTTOM_LEFT = LEFT_BOTTOM;
inline constexpr Vec2 BOTTOM_CENTER = CENTER_BOTTOM;
inline constexpr Vec2 BOTTOM_RIGHT = RIGHT_BOTTOM;

// The alignment codes of data, 1 to 9, and their anchors.
inline constexpr int kCenter = 1;
inline constexpr Vec2 ANCHOR_POINTS[] = {CENTER,      CENTER,       LEFT_TOP,    CENTER_TOP,   RIGHT_TOP,
                                         LEFT_CENTER, RIGHT_CENTER, LEFT_BOTTOM, RIGHT_BOTTOM, CENTER_BOTTOM};

inline constexpr int kFontSize = 20;
inline constexpr double kClickInterval = 0.2;

// --- Making widgets. Each is centred on `at`. A button or bar that is given a size is nine-sliced to it.

std::shared_ptr<XLayout> CreateLayout(Vec2 at, Size size = {});
std::shared_ptr<XButton> CreateButton(Vec2 at, const std::string& normal, const std::string& selected = {},
                                      const std::string& disabled = {}, std::optional<Size> size = {});
std::shared_ptr<XButton> CreateToggleButton(Vec2 at, const std::string& normal, const std::string& selected,
                                            const std::string& disabled = {}, std::optional<Size> size = {});
std::shared_ptr<XCheckBox> CreateCheckBox(Vec2 at, const CheckBoxPictures& pictures);
std::shared_ptr<XScrollView> CreateScrollView(Vec2 at, Size size, ScrollDir direction = ScrollDir::Vertical);
std::shared_ptr<XListView> CreateListView(Vec2 at, Size size, ScrollDir direction = ScrollDir::Vertical);
std::shared_ptr<XPageView> CreatePageView(Vec2 at, Size size, ScrollDir direction = ScrollDir::Horizontal);
std::shared_ptr<XImage> CreateImageView(Vec2 at, const std::string& path = {});
// For a large picture: shown at once when it is loaded already, else once it has loaded in the background, so that
// reading or drawing it does not hold up the frame.
std::shared_ptr<XImage> CreateImageViewLater(Vec2 at, const std::string& path);
std::shared_ptr<XImage> CreateImageViewScale9(Vec2 at, Size size, const std::string& path, Rect cap_insets = {});
std::shared_ptr<XLoadingBar> CreateLoadingBar(Vec2 at, const std::string& bar, const std::string& background = {},
                                              std::optional<Size> size = {}, Rect cap_insets = {});
std::shared_ptr<XSlider> CreateSlider(Vec2 at, const std::string& ball, const std::string& progress,
                                      const std::string& bar);
std::shared_ptr<XText> CreateText(Vec2 at, Size box, TextHAlignment align, std::string text, int font_size = kFontSize,
                                  std::optional<Color3B> color = {}, TextVAlignment vertical = TextVAlignment::Top);
// One of the five preset styles; null for any other.
std::shared_ptr<XText> CreateTextByType(Vec2 at, Size box, std::string text, int style);
std::shared_ptr<XRichText> CreateRichText(Vec2 at = {}, Size box = {}, bool ignore_size = false);
std::shared_ptr<XEditBox> CreateEditBox(Vec2 at, Size size, const std::string& background, Rect cap_insets = {},
                                        EditBoxInputFlag flag = EditBoxInputFlag::InitialCapsAllCharacters);
std::shared_ptr<XJoystick> CreateJoystick(Vec2 at, const std::string& ring, const std::string& ball);
// A plain sprite of a picture or of a loaded atlas's frame, at the origin; empty when there is no such picture.
std::shared_ptr<Sprite> CreateSprite(const std::string& path);
// The frame of that name from the engine's frame cache; an empty frame when there is none.
SpriteFrame GetSpriteFrame(const std::string& name);
// The widget of one record, without its children. Null for a placeholder.
NodePtr CreateControl(const LayoutRecord& record);

// --- Behaviour and look

// Turns touch on. A click that comes within `interval` of the last one accepted is dropped.
void AddClickEventListener(const std::shared_ptr<Widget>& widget, std::function<void()> handler,
                           std::optional<bool> hit_scale = {}, double interval = kClickInterval);
// Off, every click calls its handler whatever interval was asked for: the desktop tool's debug mode.
void SetClickDebounce(bool on);
void Align(const NodePtr& node, Vec2 anchor, std::optional<Vec2> at = {});
// By an alignment code; an unknown one is logged and centres.
void Align(const NodePtr& node, int code, std::optional<Vec2> at = {});
// Greys the layout's children. With `also_touch` it takes touches exactly while it is not grey.
void SetLayoutImgsGrey(const NodePtr& layout, bool grey, bool also_touch = false);
// A screen-sized layer behind the node's children that swallows touches. A click on it calls `on_click`, if any.
void AddModelAndAnyClose(const NodePtr& node, bool dark, std::function<void()> on_click = {});
// Shows the picture once it has loaded in the background, then calls back. A later call replaces an earlier one.
void AsyncLoadTexture(const std::shared_ptr<XImage>& image, const std::string& path, std::function<void()> loaded = {});
// For a large picture on an image that is shown already: at once when it is loaded, else as AsyncLoadTexture. Either
// way it replaces what an earlier call still loads.
void LoadTextureLater(const std::shared_ptr<XImage>& image, const std::string& path);

struct RedDotOptions {
  std::function<bool()> check;   // asked by UpdateReimd when its flag is false
  std::optional<Vec2> position;  // the top right corner when absent
  int zorder = 300;
  int effect_id = 0;
  std::optional<Vec2> effect_position;
};

// Gives the node a hidden red dot. A second call only replaces the check.
void AddRemingTip(const NodePtr& node, RedDotOptions options = {});
// Shows or hides the node's red dot, and makes the default one if it has none.
void UpdateReimd(const NodePtr& node, bool shown = false);

// --- Rich text

void SetRichTextVerticalSpace(const std::shared_ptr<XRichText>& rich, float space);
// These three also stop the lines from wrapping.
void RichTextSetLeft(const std::shared_ptr<XRichText>& rich);
void RichTextSetCenter(const std::shared_ptr<XRichText>& rich);
void RichTextSetRight(const std::shared_ptr<XRichText>& rich);
// These append, and answer false when there is nothing to append.
bool RichTextAddText(const std::shared_ptr<XRichText>& rich, std::string text, int font_size = kFontSize,
                     Color3B color = COLOR3B::WHITE, int opacity = 255, int outline = 0);
bool RichTextAddImage(const std::shared_ptr<XRichText>& rich, const std::string& path);
bool RichTextAddImageScale9(const std::shared_ptr<XRichText>& rich, const std::string& path, Size size,
                            Rect cap_insets = {});
bool RichTextAddElement(const std::shared_ptr<XRichText>& rich, NodePtr node);
// Makes the rich text a row of these pictures.
void RichTextFlushImage(const std::shared_ptr<XRichText>& rich, const std::vector<std::string>& paths);
// Strikes the present content through.
void RichAddDelLine(const std::shared_ptr<XRichText>& rich, Color4B color = {255, 0, 0, 255}, float thickness = 1,
                    int zorder = 999);

}  // namespace tavo::XUI
