// What the handler of a mark works with, and how a feature adds a mark of its own.
#pragma once

#include "engine/widgets/x_rich_text.h"
#include "gameui/tools/rich_text_util.h"

namespace tavo {

// Appends to a rich text in the size, colour and style that its markup was given with.
struct MarkWriter {
  using Click = std::function<void()>;

  MarkWriter In(Color3B other) const { return {rich, size, other, style}; }

  void Text(std::string_view text) const;
  // Without `on_click` it only looks like a link.
  void Link(std::string_view text, Click on_click, bool underline = true) const;
  // It takes no touches in an inert text.
  void Button(std::string_view text, Click on_click = {}) const;
  void Image(const std::string& path) const;
  // An empty element to put things in.
  NodePtr Box(Size extent) const;
  // The picture of a mark whose first fields are a path, "width,height" and a scale, in a box of that size.
  // Null for a path that leaves the game's folders.
  std::shared_ptr<Widget> BoxedImage(const Mark& mark, float x_offset = 0) const;

  const std::shared_ptr<XRichText>& rich;
  int size;
  Color3B color;
  RichTextStyle style;
};

struct MarkRule {
  std::string_view name;
  size_t min_fields;  // The name included. A mark with fewer shows nothing.
  void (*show)(const MarkWriter& out, const Mark& mark);
};

namespace RichTextUtil {

// The mark is understood until the handle is dropped. Its name must outlive that.
Handle RegisterMark(const MarkRule& rule);
// Null for a mark that is not understood.
const MarkRule* FindMarkRule(std::string_view name);

}  // namespace RichTextUtil
}  // namespace tavo
